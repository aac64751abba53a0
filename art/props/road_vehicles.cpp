/*
 * Builds the road vehicles from two shared bodies: AddSaloon for the cars and AddCoach for the bus
 * and ambulance, with the scooter modelled by itself. The body helpers add straight to the prop,
 * and the recipe then lays on wheels, signs and lamps placed to match the body's measurements.
 * AddSaloon also fits the collider, whereas AddCoach leaves that to its caller, which knows how
 * far the nose sticks out. Details sit a centimetre or so proud of the panel behind them, so that
 * the two surfaces don't coincide and flicker.
 */
#include "props/recipes.h"

namespace art::props {
namespace {

// Opaque paint: the saloon's windows are one solid block of this colour, unlike the coach's real
// glass.
constexpr Color kWindow = Rgb(0x6fb0dc);

/// Centred on its axle, which is x, with the hub cap towards +x.
Shape Wheel(float radius, float width) {
    // The parts are turned on a lathe about y, and the final turn lays that axis along x, which
    // takes the cap from +y to +x.
    const float half = width / 2;
    const Shape tyre =
        Lathe({{0, -half}, {radius, -half}, {radius, half * 0.6f}, {radius * 0.86f, half}, {radius * 0.56f, half}}, 12);
    // Starts at the point where the tyre's outline stops, closing the hole left there. The two
    // must change together.
    const Shape cap = Lathe({{radius * 0.56f, half}, {radius * 0.4f, half * 1.2f}, {0, half * 1.25f}}, 12);
    // At 1.26 of the half width these lie just above the cap's peak of 1.25, so none of them sinks
    // into it.
    const Shape slots =
        Quad(Vec2(0.14f, 0.2f) * radius).Turn({-90, 0, 0}).Move({0, half * 1.26f, radius * 0.27f}).Around(4);
    return (tyre.Paint(kInk) + cap.Paint(kWhite) + slots.Paint(kSlate)).Turn({0, 0, -90});
}

Shape Wheels(float radius, float x, float frontZ, float backZ) {
    // Raising the wheel by its radius stands it on y = 0. The back wheel is repeated forwards by
    // the distance between the axles, and the pair is then mirrored, which keeps the hub caps
    // outward on both sides.
    return Wheel(radius, radius * 0.75f).Move({x, radius, backZ}).Repeat(2, {0, 0, frontZ - backZ}).BothSides();
}

/// Lamps, grille, bumpers and number plates, for a body between `-back` and `front`.
void AddEnds(Prop& prop, float halfWidth, float front, float back, float lampY) {
    prop.AddLamp(Disc(0.15f, 0.12f, 10).Move({halfWidth - 0.3f, lampY, front}).BothSides().Paint(kLamplight));
    prop.AddLamp(Box({0.26f, 0.15f, 0.1f}).Move({halfWidth - 0.28f, lampY, -back}).BothSides().Paint(kRed));
    prop.Add(
        Box({halfWidth * 0.8f, 0.03f, 0.08f}).Move({0, lampY - 0.07f, front}).Repeat(3, {0, 0.06f, 0}).Paint(kSlate));
    for (const float z : {front, -back}) {
        // The bumper is 0.24 deep and the plate below 0.27, so the plate shows 0.015 in front of
        // it at either end.
        prop.Add(RoundedBox({halfWidth * 2, 0.17f, 0.24f}, 0.07f).Move({0, lampY - 0.27f, z}).Paint(kSteel));
        prop.Add(Box({0.36f, 0.15f, 0.27f}).Move({0, lampY - 0.26f, z}).Paint(kYellow));
    }
}

/// Its roof is flat from z = -0.9 to 0.4, at `groundY` + 1.3: the rider stands there.
void AddSaloon(Prop& prop, float groundY, Color body, Color cabin) {
    const Outline hull =
        RoundCorners({{-1.75f, 0.24f}, {1.8f, 0.24f}, {1.8f, 0.74f}, {0.9f, 0.84f}, {-1.75f, 0.84f}}, 0.18f);
    Shape shell = Profile(hull, 1.66f, 0.1f).Paint(body);
    // Starts at 0.8, below the hull's top of 0.84, so there is no gap between body and windows.
    shell += Profile({{-1.35f, 0.8f}, {0.95f, 0.8f}, {0.42f, 1.24f}, {-0.98f, 1.24f}}, 1.38f).Paint(kWindow);
    shell += Slab({-0.74f, 1.2f, -1.06f}, {0.74f, 1.3f, 0.5f}, 0.05f).Paint(cabin);
    // The sloping rods follow the ends of the window block, from z = 0.95 up to 0.42 in front and
    // -1.35 up to -0.98 behind. Reshape the block and these must move with it.
    shell += (Rod({0.68f, 0.8f, 0.93f}, {0.68f, 1.24f, 0.42f}, 0.055f, 5) +
              Rod({0.68f, 0.8f, -0.25f}, {0.68f, 1.24f, -0.25f}, 0.055f, 5) +
              Rod({0.68f, 0.8f, -1.33f}, {0.68f, 1.24f, -0.98f}, 0.07f, 5) +
              RoundedBox({0.18f, 0.12f, 0.08f}, 0.03f).Move({0.86f, 0.9f, 0.66f}))
                 .BothSides()
                 .Paint(cabin);
    shell += Box({0.04f, 0.035f, 0.16f}).Move({0.83f, 0.72f, -0.72f}).Repeat(2, {0, 0, 0.7f}).BothSides().Paint(kSteel);
    prop.Add(shell.Move({0, groundY, 0}));
    AddEnds(prop, 0.83f, 1.77f, 1.73f, groundY + 0.58f);
    // Reaches just past the bumpers, which end at 1.89 and -1.85, and its top is level with the
    // roof so that the rider's feet meet it.
    prop.FitBox({-0.85f, groundY, -1.85f}, {0.85f, groundY + 1.3f, 1.9f});
}

/// A cabin that can be seen into, because the rider stands inside, on a floor at 0.95.
void AddCoach(Prop& prop, float halfWidth, float back, float front, int windows, Color paint) {
    // The window opening lies between these heights; the body below and the roof above are
    // separate slabs.
    constexpr float kSill = 1.65f, kEaves = 2.55f;
    const Vec3 low(-halfWidth, 0.42f, -back), high(halfWidth, kSill, front);
    prop.Add(Slab(low, high, 0.12f).Paint(paint));
    prop.Add(Slab({low.x, kEaves, low.z}, {high.x, 2.92f, high.z}, 0.18f, 2).Paint(paint));
    // Overshoots the sill by 0.1 and the eaves by 0.16, so that both ends are buried in the slabs.
    const Shape pillar = BoxBetween({halfWidth - 0.15f, kSill - 0.1f, 0}, {halfWidth - 0.015f, kEaves + 0.16f, 0.16f});
    // One more pillar than windows, with equal margins of 0.05 at the ends. For the bus the step
    // is (3 + 2.1 - 0.26) / 5 = 0.968, so the pillars start at -2.95 and the last one ends at
    // 2.05. `windows` must not be zero.
    prop.Add(pillar.Move({0, 0, 0.05f - back})
                 .Repeat(windows + 1, {0, 0, (back + front - 0.26f) / windows})
                 .BothSides()
                 .Paint(paint));
    // Covers the painted top of the lower body, which would otherwise show through the glass.
    prop.Add(BoxBetween(Vec3(low.x + 0.15f, kSill, low.z + 0.15f), high + Vec3(-0.15f, 0.012f, -0.15f)).Paint(kSlate));
    // Lies within the thickness of the pillars and runs into both slabs, so no edge of the glass
    // is exposed.
    prop.AddGlass(
        BoxBetween({low.x + 0.06f, kSill - 0.05f, low.z + 0.1f}, {high.x - 0.06f, kEaves + 0.1f, high.z - 0.1f}));
    prop.Add(Box({0.14f, 0.3f, 0.06f}).Move({halfWidth + 0.1f, 1.95f, front - 0.1f}).BothSides().Paint(kInk));
}

}  // namespace

void Car(Prop& prop) {
    // This car's origin is 0.37 above the ground, unlike PoliceCar's, which is at ground level;
    // heights here are measured from it.
    constexpr float kGroundY = -0.37f, kRadius = 0.34f;
    AddSaloon(prop, kGroundY, kRed, kWhite);
    const int body = prop.AddChild("Body");
    // The signs pick the side and the end: {-1, 1} puts a wheel at (-0.75, -0.03, 1.1).
    const std::pair<const char*, Vec2> wheels[] = {{"Wheel_Left_Back", {-1, -1}},
                                                   {"Wheel_Left_Font", {-1, 1}},
                                                   {"Wheel_Right_Back", {1, -1}},
                                                   {"Wheel_Right_Front", {1, 1}}};
    for (const auto& [name, corner] : wheels) {
        const int wheel = prop.AddChild(name, {corner.x * 0.75f, kGroundY + kRadius, corner.y * 1.1f}, body);
        // The wheel is modelled round its own node's origin, so turning the node spins it on its
        // axle. A scale of -1 mirrors the left wheels to bring their hub caps outwards.
        prop.Add(Wheel(kRadius, 0.26f).Scale({corner.x, 1, 1}), wheel);
    }
    // Kinematic, so the physics engine doesn't push it about as it does the loose vehicles.
    AddRigidBody(prop.Root(), {.mass = 20, .kinematic = true});
}

void PoliceCar(Prop& prop) {
    AddSaloon(prop, 0, kInk, kWhite);
    prop.Add(Wheels(0.34f, 0.75f, 1.1f, -1.1f));
    prop.Add(Profile({{-1.66f, 0.8f}, {1.6f, 0.72f}, {1.6f, 0.785f}, {0.9f, 0.86f}, {-1.66f, 0.86f}}, 1.44f, 0.02f)
                 .Paint(kWhite));
    prop.Add(Box({1.1f, 0.05f, 0.2f}).Move({0, 1.32f, 0.36f}).Paint(kSteel));
    prop.AddLamp(Slab({0.08f, 1.34f, 0.26f}, {0.55f, 1.48f, 0.46f}, 0.05f).BothSides().Paint(Rgb(0xff3b3b)));
    // Turned 10 degrees short of flat, so that it leans forward with the bonnet.
    prop.Add(Extrude(Star(5, 0.13f, 0.06f), 0.03f).Turn({-80, 0, 0}).Move({0, 0.83f, 1.3f}).Paint(kYellow));
    prop.AddSign("POLICE 警察", {1.4f, 0.3f}, kWhite, kInk,
                 [](const Shape& sign) { return OnFlanks(sign, 0.84f, 0.52f, 0); });
    prop.MakeLoose(20);
}

void Bus(Prop& prop) {
    constexpr float kHalfWidth = 1.15f, kBack = 3, kFront = 2.1f, kNose = 3.2f;
    AddCoach(prop, kHalfWidth, kBack, kFront, 5, kYellow);
    // Its top, at 1.55, stays below the coach's sill of 1.65 and so leaves the front window clear.
    prop.Add(Slab({-1.02f, 0.45f, 1.8f}, {1.02f, 1.55f, kNose}, 0.2f, 2).Paint(kYellow));
    // The bands cover 1.05 to 1.11 and 1.47 to 1.53. The flank sign below fits between them, from
    // 1.13 to 1.45.
    prop.Add(BoxBetween({-1.165f, 1.05f, -2.88f}, {1.165f, 1.11f, 1.98f}).Repeat(2, {0, 0.42f, 0}).Paint(kInk));
    // Four rows a metre apart, starting just under the sill so that they can be seen through the
    // glass.
    prop.Add(Slab({0.35f, 1.6f, -2.5f}, {0.98f, 1.95f, -2.36f}, 0.06f).Repeat(4, {0, 0, 1}).BothSides().Paint(kTeal));
    prop.Add(Wheels(0.5f, 1.02f, 2.45f, -1.8f));
    AddEnds(prop, 1.05f, kNose - 0.02f, kBack, 0.9f);
    for (const float z : {kFront - 0.03f, 0.03f - kBack}) {
        prop.AddLamp(Disc(0.09f, 0.12f, 8).Move({0.85f, 2.73f, z}).BothSides().Paint(kOrange));
    }
    prop.AddSign("SCHOOL BUS  スクールバス", {3.2f, 0.32f}, kYellow, kInk,
                 [](const Shape& sign) { return OnFlanks(sign, kHalfWidth + 0.012f, 1.29f, -0.4f); });
    prop.AddSign("SCHOOL BUS", {1.3f, 0.24f}, kInk, kYellow, [](const Shape& sign) {
        // The body isn't centred on the origin, so the sign is set at half the body's length,
        // copied by a half turn, and only then shifted to the body's middle: 2.565 - 0.45 = 2.115
        // in front and -2.565 - 0.45 = -3.015 behind.
        return sign.Move({0, 2.73f, (kFront + kBack) / 2 + 0.015f}).Around(2).Move({0, 0, (kFront - kBack) / 2});
    });
    prop.FitBox({-kHalfWidth, 0, -kBack - 0.1f}, {kHalfWidth, 2.92f, kNose + 0.1f});
    prop.MakeLoose(40);
}

void Ambulance(Prop& prop) {
    constexpr float kHalfWidth = 1.05f, kBack = 2.3f, kFront = 1.5f, kNose = 2.45f;
    AddCoach(prop, kHalfWidth, kBack, kFront, 3, kWhite);
    prop.Add(Profile(RoundCorners({{1.2f, 0.42f}, {kNose, 0.42f}, {kNose, 1.25f}, {1.2f, 1.72f}}, 0.2f), 2.04f, 0.1f)
                 .Paint(kWhite));
    prop.Add(BoxBetween({-1.065f, 1.3f, -kBack - 0.015f}, {1.065f, 1.5f, 1.5f}).Paint(kRed));
    // Blanks off the rear side windows, standing outside the glass, and gives the cross a solid
    // ground.
    prop.Add(BoxBetween({0.95f, 1.6f, -2.2f}, {1.04f, 2.62f, -0.95f}).BothSides().Paint(kWhite));
    const Shape cross = Polygon(Oval(Vec2(0.42f), 16)).Paint(kGreen) +
                        (Quad({0.54f, 0.18f}) + Quad({0.18f, 0.54f})).Move({0, 0, 0.01f}).Paint(kWhite);
    // The roof copy is 1.6 times as large, turned to face up and laid 0.01 above the roof's 2.92.
    prop.Add(OnFlanks(cross, kHalfWidth, 2.1f, -1.58f) + cross.Scale(1.6f).Turn({-90, 0, 0}).Move({0, 2.93f, -0.6f}));
    prop.AddLamp((Slab({-0.7f, 2.88f, 0.95f}, {0.7f, 3.1f, 1.25f}, 0.08f) +
                  Slab({0.55f, 2.88f, -2.15f}, {0.85f, 3.06f, -1.9f}, 0.07f).BothSides())
                     .Paint(Rgb(0xff3b3b)));
    prop.Add(Wheels(0.44f, 0.94f, 1.6f, -1.4f));
    AddEnds(prop, 1, kNose - 0.02f, kBack, 0.85f);
    prop.AddSign("AMBULANCE 救急", {2, 0.32f}, kWhite, kRed,
                 [](const Shape& sign) { return OnFlanks(sign, kHalfWidth + 0.012f, 1.06f, 0); });
    prop.FitBox({-kHalfWidth, 0, -kBack - 0.1f}, {kHalfWidth, 2.92f, kNose + 0.1f});
    prop.MakeLoose(30);
}

void Scooter(Prop& prop) {
    constexpr Color kPaint = Rgb(0x62cfc0);
    // Wheel has a cap on its +x side alone, so that half is kept and mirrored to show one on both
    // sides.
    const Shape wheel = Wheel(0.2f, 0.12f).Keep(Beyond(Vec3(0), {1, 0, 0})).BothSides();
    prop.Add(wheel.Move({0, 0.2f, -0.62f}) + wheel.Move({0, 0.2f, 0.68f}));
    prop.Add(Slab({-0.22f, 0.12f, -0.35f}, {0.22f, 0.2f, 0.38f}, 0.04f).Paint(kSlate));
    prop.Add(
        (Loft({{{0, 0.44f, -0.42f}, 0.2f, 0.22f}, {{0, 0.44f, -0.74f}, 0.23f, 0.2f}},
              {.sides = 10, .squareness = 0.2f}) +
         Loft({{{0, 0.19f, 0.36f}, 0.23f, 0.05f}, {{0, 0.5f, 0.5f}, 0.26f, 0.07f}, {{0, 0.88f, 0.47f}, 0.15f, 0.06f}},
              {.steps = 2}) +
         Ellipsoid({0.13f, 0.15f, 0.26f}, 10).Move({0, 0.35f, 0.68f}) +
         RoundedBox({0.3f, 0.15f, 0.18f}, 0.07f).Move({0, 1, 0.46f}))
            .Paint(kPaint));
    prop.Add(Slab({-0.16f, 0.14f, -0.45f}, {0.16f, 0.45f, -0.27f}, 0.05f).Paint(kPaint));
    prop.Add(Slab({-0.17f, 0.62f, -0.84f}, {0.17f, 0.75f, -0.26f}, 0.06f, 2).Paint(kWalnut));
    prop.Add(Tube({{0.1f, 1, 0.45f}, {0.36f, 1.02f, 0.38f}}, 0.028f, {.sides = 6}).BothSides().Paint(kInk));
    prop.Add(
        (Rod({0.17f, 1, 0.44f}, {0.28f, 1.22f, 0.44f}, 0.01f, 4) + Disc(0.06f, 0.02f, 8).Move({0.29f, 1.26f, 0.44f}))
            .BothSides()
            .Paint(kSteel));
    prop.Add(Tube({{0.17f, 0.2f, -0.5f}, {0.19f, 0.24f, -0.9f}}, 0.04f, {.sides = 6}).Paint(kSteel));
    prop.AddLamp(Disc(0.07f, 0.05f, 10).Move({0, 1, 0.55f}).Paint(kLamplight) +
                 Box({0.16f, 0.07f, 0.06f}).Move({0, 0.5f, -0.93f}).Paint(kRed));
    // Set by hand to leave out the mirrors and the ends of the handlebars.
    prop.FitBox({-0.28f, 0, -0.95f}, {0.28f, 1.05f, 0.92f});
    // With rotation frozen, a body this narrow stays upright when pushed.
    AddRigidBody(prop.Root(), {.mass = 6, .freeze = "rotation"});
}

}  // namespace art::props
