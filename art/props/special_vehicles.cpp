/*
 * Builds the tank and the helicopter, whose shapes are their own rather than shared with the road
 * vehicles. Each models one side or one blade and then mirrors or repeats it, and keeps to a
 * hand-set collider round the main body. The helicopter's rotors are child nodes, so they can turn
 * apart from the hull.
 */
#include "props/recipes.h"

namespace art::props {

void Tank(Prop& prop) {
    constexpr Color kArmour = Rgb(0x7fa052), kDark = Rgb(0x56733e);
    const Outline track = RoundCorners({{-1.55f, 0}, {1.5f, 0}, {2.1f, 0.78f}, {-2.05f, 0.78f}}, 0.35f, 3);
    const Shape roller = (Disc(0.27f, 0.1f, 10).Paint(kDark) + Disc(0.1f, 0.16f, 6).Paint(kSteel)).Turn({0, 90, 0});
    const Shape cleat = Box({0.58f, 0.06f, 0.1f}).Paint(kSlate);
    Shape side = Profile(track, 0.55f, 0.04f).Move({1, 0, 0}).Paint(kInk);
    // Five rollers from z = -1.24 to 1.24. The track's outer face is at 1.275, so the discs, which
    // reach 1.32, stand out from it.
    side += roller.Move({1.27f, 0.36f, -1.24f}).Repeat(5, {0, 0, 0.62f});
    // The steps in y and z carry the cleats up the slanting ends of the track.
    side += cleat.Move({1, 0.14f, 1.58f}).Repeat(3, {0, 0.19f, 0.14f}) +
            cleat.Move({1, 0.14f, -1.62f}).Repeat(3, {0, 0.19f, -0.12f});
    side += Slab({0.68f, 0.78f, -2}, {1.34f, 0.88f, 2}, 0.04f).Paint(kDark);
    side += Disc(0.17f, 0.6f, 10).Turn({0, 90, 0}).Move({0.42f, 1.05f, -1.85f}).Paint(kBrick);
    prop.Add(side.BothSides());
    prop.Add(
        Profile({{-1.6f, 0.3f}, {1.6f, 0.3f}, {1.95f, 0.7f}, {1.2f, 1.1f}, {-1.6f, 1.1f}, {-1.9f, 0.75f}}, 1.8f, 0.08f)
            .Paint(kArmour));
    prop.Add(Lathe({{0.85f, 1.08f}, {0.92f, 1.22f}, {0.82f, 1.46f}, {0.6f, 1.56f}, {0, 1.56f}}, 14)
                 .Scale({1, 1, 1.15f})
                 .Paint(kArmour));
    prop.Add((Cylinder(0.4f, 0.06f).Move({0, 1.54f, 0}) + RoundedBox({0.5f, 0.38f, 0.4f}, 0.1f).Move({0, 1.32f, 1}))
                 .Paint(kDark));
    const Shape barrel =
        Lathe({{0.13f, 0}, {0.11f, 1.4f}, {0.17f, 1.42f}, {0.17f, 1.7f}, {0.1f, 1.7f}}, 10).Paint(kArmour) +
        Lathe({{0.1f, 1.7f}, {0, 1.5f}}, 10).Paint(kInk);
    // 84 degrees, not 90, leaves the barrel raised by 6.
    prop.Add(barrel.Turn({84, 0, 0}).Move({0, 1.33f, 1.1f}));
    prop.Add(OnFlanks(Extrude(Star(5, 0.17f, 0.075f), 0.06f).Turn({-18, 0, 0}).Paint(kWhite), 0.86f, 1.33f, 0));
    prop.Add(Rod({-0.5f, 1.5f, -0.6f}, {-0.5f, 2.5f, -0.7f}, 0.015f, 4).Paint(kInk) +
             Profile({{-0.7f, 2.5f}, {-0.67f, 2.22f}, {-1.15f, 2.36f}}, 0.015f).Move({-0.5f, 0, 0}).Paint(kRed));
    prop.AddLamp(Disc(0.11f, 0.14f, 8).Move({1, 0.98f, 1.75f}).BothSides().Paint(kLamplight));
    // The barrel and the aerial stay outside the box.
    prop.FitBox({-1.34f, 0, -2}, {1.34f, 1.6f, 2});
    prop.MakeLoose(60);
    prop.Root().tag = "NotFusion";
}

void Helicopter(Prop& prop) {
    // The rider stands at (0, 0.81, -1.61), so the cabin is built round that spot.
    constexpr float kCabinZ = -1.4f;
    const Shape cabin = Ellipsoid({1.15f, 1.2f, 1.7f}, 16, 10).Move({0, 1.68f, kCabinZ}).Paint(kBlue);
    // Negative between the two heights, which is the part Keep retains: y = 2 gives -0.55, y = 3
    // gives 0.4. The same heights cut the painted parts, so the pieces meet without a gap.
    const Field glazed = [](Vec3 p) { return std::max(1.45f - p.y, p.y - 2.6f); };
    prop.Add(cabin.Keep(Below(1.45f)).Mark(Above(1.22f), kWhite) + cabin.Keep(Above(2.6f)));
    // Painted white again so that the cabin's blue isn't carried into the glass.
    prop.AddGlass(cabin.Keep(glazed).Paint(Color(1)));
    // This floor and the ceiling after it close the cut edges of the shell. Each is slightly
    // smaller than the ellipsoid at its height, so neither pokes through.
    prop.Add(Polygon(Oval({1.09f, 1.61f}, 16)).Turn({-90, 0, 0}).Move({0, 1.43f, kCabinZ}).Paint(kNavy));
    prop.Add(Polygon(Oval({0.72f, 1.06f}, 16)).Turn({90, 0, 0}).Move({0, 2.6f, kCabinZ}).Paint(kNavy));
    for (const float yawDeg : {45.0f, 135.0f}) {
        const Shape rib = Tube({{0, -0.23f, 1}, {0, 0.35f, 0.96f}, {0, 0.92f, 0.64f}}, 0.04f, {.sides = 4, .steps = 2});
        // Turned while still on a unit circle and stretched afterwards, so that each rib follows
        // the cabin's curve.
        prop.Add(rib.Turn({0, yawDeg, 0}).Scale({1.15f, 1, 1.7f}).Move({0, 1.68f, kCabinZ}).BothSides().Paint(kWhite));
    }
    prop.Add(
        Loft({{{0, 1.12f, -2.5f}, 0.42f, 0.34f}, {{0, 1.25f, -3.7f}, 0.2f}, {{0, 1.45f, -5}, 0.12f}}).Paint(kBlue));
    prop.Add((Profile({{-4.6f, 1.4f}, {-5.1f, 1.3f}, {-5.4f, 2.15f}, {-5.1f, 2.15f}}, 0.08f, 0.02f) +
              Slab({-0.6f, 1.34f, -4.6f}, {0.6f, 1.4f, -4.25f}, 0.03f))
                 .Paint(kOrange));
    const Shape skid = Tube({{0.9f, 0.06f, -2.6f}, {0.9f, 0.06f, -0.3f}, {0.9f, 0.26f, 0.1f}}, 0.06f, {.sides = 6}) +
                       Rod({0.9f, 0.06f, -2}, {0.55f, 0.8f, -2}, 0.045f).Repeat(2, {0, 0, 1.2f});
    prop.Add((skid.BothSides() + Cone(0.3f, 0.35f, 8, 0.1f).Move({0, 2.8f, kCabinZ})).Paint(kSteel));
    prop.AddLamp(Disc(0.13f, 0.2f, 8).Move({0, 1.12f, 0.05f}).Paint(kLamplight));

    const Shape blade = BoxBetween({-0.13f, -0.015f, 0}, {0.13f, 0.015f, 2.9f})
                            .Paint(kSlate)
                            .Mark(Beyond({0, 0, 2.5f}, {0, 0, 1}), kYellow);
    // Built round the hub, which is the child's origin, so turning the node spins the blades in
    // place.
    prop.Add(blade.Turn({0, 45, 0}).Around(4) + Sphere(0.17f, 8).Paint(kOrange),
             prop.AddChild("Rotor", {0, 3.18f, kCabinZ}));
    // The same blade cut down to 0.46 long. The ring is formed flat and then tipped up to face
    // sideways.
    prop.Add(blade.Scale({0.4f, 1, 0.16f}).Around(3).Turn({0, 0, 90}),
             prop.AddChild("TailRotor", {0.1f, 1.85f, -5.15f}));
    prop.FitBox({-1.1f, 0, -3.1f}, {1.1f, 2.9f, 0.3f});
    prop.MakeLoose(30);
}

}  // namespace art::props
