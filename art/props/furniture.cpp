/*
 * Builds the school's furniture out of simple painted solids, one function for each piece. A
 * function adds parts to the Prop it is given, fits the box round them and then sets how the prop
 * behaves when pushed. The order matters: what is added after FitBox, such as the book on the
 * teacher's desk or the food on the cafeteria table, does not enlarge the box. Most pieces are
 * modelled on one side of x = 0 and mirrored with BothSides, so any shift along x comes after the
 * mirroring.
 */
#include <cmath>

#include "props/recipes.h"

namespace art::props {
namespace {

/// Four of them, at the corners of a rectangle round `center`.
Shape Legs(Vec3 center, Vec2 half, float height, float radius) {
    // Leans inwards as it rises: with a half width of 0.35 the foot stands at x = 0.35 and the top
    // at 0.329. The repeat adds the leg at +half.y, and the mirror then makes four of the two.
    const Shape leg = Rod({half.x, 0, -half.y}, {half.x * 0.94f, height, -half.y}, radius, 4);
    return leg.Repeat(2, {0, 0, half.y * 2}).BothSides().Move(center);
}

// The tube's ends are left open, so the base has to lie inside the body that carries the handle.
// The satchel's sits at 0.33, under a flap that reaches 0.34.
Shape Handle(Vec3 base, float halfWidth, float height, float radius) {
    return Tube({{-halfWidth, 0, 0}, {-halfWidth * 0.6f, height, 0}, {halfWidth * 0.6f, height, 0}, {halfWidth, 0, 0}},
                radius, {.sides = 4, .start = Cap::Open, .end = Cap::Open})
        .Move(base);
}

// Sums a few sine waves over the direction from the globe's centre, then cuts the sum into sea,
// grass and sand by height. The direction (1, 0, 0) sums to about 0.03 and is sea. The poles are
// tested first, so everything beyond 0.92 up or down is white whatever the sum.
Color Continents(Vec3 direction) {
    const Vec3 d = direction * 3.2f;
    const float land = std::sin(d.x + 1.3f * std::sin(d.y * 1.4f)) + std::sin(d.z * 1.2f + std::sin(d.x * 2)) * 0.8f +
                       0.25f * std::sin(d.y * 4 + d.z * 3);
    if (std::abs(direction.y) > 0.92f) return kWhite;
    return land > 1.2f ? kSand : land > 0.45f ? kGrass : kBlue;
}

}  // namespace

// A pupil's desk and chair share one origin, under the seat, and face -z, where the blackboard is.
void SchoolDesk(Prop& prop) {
    // Puts the desk ahead of the shared origin. Its near edge is at -0.56 + 0.26 = -0.3 and the
    // seat's front edge at -0.21, which leaves a gap of 0.09 between them.
    constexpr float kZ = -0.56f;
    prop.Add(RoundedBox({0.78f, 0.05f, 0.52f}, 0.025f).Move({0, 0.735f, kZ}).Paint(kPine));
    prop.Add(Box({0.64f, 0.12f, 0.42f}).Move({0, 0.65f, kZ}).Paint(kSlate));
    // The dark opening of the drawer lies 0.005 in front of the box's face, on the pupil's side,
    // so the two surfaces do not coincide.
    prop.Add(Quad({0.58f, 0.08f}).Move({0, 0.655f, kZ + 0.215f}).Paint(kInk));
    prop.Add((Legs({0, 0, kZ}, {0.35f, 0.21f}, 0.72f, 0.026f) +
              Rod({0.345f, 0.16f, kZ - 0.21f}, {0.345f, 0.16f, kZ + 0.21f}, 0.02f, 4).BothSides())
                 .Paint(kSteel));
    prop.FitBox();
    prop.MakeLoose(2);
}

void SchoolChair(Prop& prop) {
    prop.Add(
        Extrude(RoundedRectangle({0.44f, 0.42f}, 0.05f, 1), 0.04f).Turn({90, 0, 0}).Move({0, 0.42f, 0}).Paint(kPine));
    prop.Add(Extrude(RoundedRectangle({0.44f, 0.2f}, 0.05f, 1), 0.035f).Move({0, 0.74f, 0.2f}).Paint(kPine));
    // The posts of the backrest carry on from the rear legs: Legs brings their tops in to 0.19 *
    // 0.94 = 0.179, and the posts start at 0.178. A change to the legs' width has to be followed
    // here.
    prop.Add((Legs(Vec3(0), {0.19f, 0.18f}, 0.41f, 0.023f) +
              Rod({0.178f, 0.4f, 0.185f}, {0.17f, 0.8f, 0.235f}, 0.023f, 4).BothSides())
                 .Paint(kSteel));
    prop.FitBox();
    prop.MakeLoose(1);
}

void TeacherDesk(Prop& prop) {
    // The desk's feet stand this far below its origin, so heights here count from the origin and
    // not from the floor.
    constexpr float kFloorY = -0.15f;
    prop.Add(Slab({-0.65f, 0.84f, -0.34f}, {0.65f, 0.9f, 0.34f}, 0.03f).Paint(kPine));
    prop.Add((BoxBetween({-0.58f, kFloorY + 0.08f, -0.3f}, {0.58f, 0.84f, -0.25f}) +
              BoxBetween({0.54f, kFloorY, -0.31f}, {0.6f, 0.84f, 0.3f}).BothSides() +
              BoxBetween({-0.54f, 0.55f, -0.25f}, {0.54f, 0.59f, 0.28f}))
                 .Paint(kOak));
    prop.Add(Extrude(Star(5, 0.13f, 0.08f), 0.02f).Move({0, 0.48f, -0.305f}).Paint(kYellow));
    prop.FitBox();
    // Half of its thickness above the desk's top, 0.9 + 0.015, so the book rests on the surface.
    prop.Add(Box({0.22f, 0.03f, 0.3f}).Turn({0, 12, 0}).Move({0.42f, 0.915f, 0}).Paint(kNavy));
    prop.MakeLoose(3);
}

void PrincipalDesk(Prop& prop) {
    prop.Add(Slab({-1, 0.72f, -0.45f}, {1, 0.8f, 0.45f}, 0.03f).Paint(kWalnut));
    prop.Add((BoxBetween({0.45f, 0, -0.4f}, {0.94f, 0.72f, 0.4f}).BothSides() +
              BoxBetween({-0.45f, 0.15f, 0.3f}, {0.45f, 0.72f, 0.36f}))
                 .Paint(kWalnut));
    // Each box is deeper than the pedestal, 0.83 against 0.8, so it shows as a drawer front 0.015
    // proud on both faces. The handles below work the same way and stand out 0.02 further.
    prop.Add(Box({0.38f, 0.18f, 0.83f}).Move({0.695f, 0.15f, 0}).Repeat(3, {0, 0.22f, 0}).BothSides().Paint(kOak));
    prop.Add(Box({0.1f, 0.025f, 0.87f}).Move({0.695f, 0.15f, 0}).Repeat(3, {0, 0.22f, 0}).BothSides().Paint(kYellow));
    prop.Add(Box({1.4f, 0.01f, 0.6f}).Move({0, 0.8f, 0}).Paint(kChalkboard));
    // The sign goes between the pedestals, 0.01 in front of the panel whose face is at z = 0.36.
    prop.AddSign("校長 Principal", {0.74f, 0.16f}, kYellow, kInk, [](const Shape& sign) {
        return sign.Move({0, 0.55f, 0.37f});
    });
    prop.FitBox();
    prop.MakeSteady(5);
}

void CafeteriaTable(Prop& prop) {
    prop.Add(Slab({-0.95f, 0.7f, -0.42f}, {0.95f, 0.76f, 0.42f}, 0.03f).Paint(kWhite));
    const Shape stool = Cylinder(0.19f, 0.06f, 10).Move({0, 0.4f, 0}).Paint(kOrange) +
                        Rod({0, 0.04f, 0}, {0, 0.4f, 0}, 0.03f, 4).Paint(kSlate);
    // Mirroring gives two stools on one side of the table, and the half turn gives the other two.
    prop.Add(stool.Move({0.5f, 0, 0.74f}).BothSides().Around(2));
    prop.Add((BoxBetween({0.46f, 0, -0.8f}, {0.54f, 0.06f, 0.8f}) + Rod({0.5f, 0.05f, 0}, {0.5f, 0.7f, 0}, 0.05f))
                 .BothSides()
                 .Paint(kSlate));
    prop.FitBox();
    // Stacked by height: the tray fills 0.76 to 0.78 on top of the table, the bowl stands on it up
    // to 0.86, and the food starts there.
    prop.Add(Box({0.42f, 0.02f, 0.3f}).Move({0.5f, 0.77f, 0.2f}).Paint(kMint) +
             Lathe({{0.05f, 0}, {0.1f, 0.08f}}, 8).Move({0.5f, 0.78f, 0.2f}).Paint(kRed) +
             Cone(0.1f, 0.03f, 8).Move({0.5f, 0.86f, 0.2f}).Paint(kCream));
    prop.Add(Cone(0.035f, 0.15f, 6, 0.02f).Move({-0.05f, 0.76f, 0}).Paint(kRed) +
             Cone(0.035f, 0.15f, 6, 0.02f).Move({0.05f, 0.76f, 0}).Paint(kYellow));
    prop.MakeSteady(5);
}

void Satchel(Prop& prop, Color leather) {
    const Color flap = leather * Color(0.78f, 0.78f, 0.82f, 1);
    prop.Add(Slab({-0.24f, 0, -0.08f}, {0.24f, 0.33f, 0.08f}, 0.035f).Paint(leather));
    // Larger than the bag by 0.005 at the sides and back and by 0.015 in front, so that it wraps
    // the upper half without flickering against it.
    prop.Add(Slab({-0.245f, 0.15f, -0.085f}, {0.245f, 0.34f, 0.095f}, 0.035f).Paint(flap));
    prop.Add(Box({0.05f, 0.08f, 0.02f}).Move({0.13f, 0.16f, 0.095f}).BothSides().Paint(kYellow));
    prop.FitBox();
    prop.Add(Handle({0, 0.33f, 0}, 0.09f, 0.07f, 0.015f).Paint(flap));
    prop.MakeLoose(0.6f);
}

void ToteBag(Prop& prop) {
    prop.Add(Slab({-0.24f, 0, -0.1f}, {0.24f, 0.28f, 0.1f}, 0.05f).Paint(kNavy));
    prop.FitBox();
    const Shape strap =
        Handle({0, 0.26f, 0.085f}, 0.12f, 0.16f, 0.013f) + Quad({0.03f, 0.2f}).Move({0.12f, 0.14f, 0.104f}).BothSides();
    prop.Add(strap.Around(2).Paint(kStone));
    prop.Add(Polygon(Star(5, 0.055f, 0.028f)).Move({0, 0.14f, 0.104f}).Around(2).Paint(kPink));
    prop.MakeLoose(0.6f);
}

void Ladder(Prop& prop) {
    prop.Add(BoxBetween({0.26f, 0, -0.05f}, {0.33f, 4.5f, 0.05f}).BothSides().Paint(kOrange));
    // Thirteen rungs, the last at 0.3 + 12 * 0.33 = 4.26, which stays under the rails' end at 4.5.
    // A change of step or count has to keep to that.
    prop.Add(Rod({-0.26f, 0.3f, 0}, {0.26f, 0.3f, 0}, 0.028f, 5).Repeat(13, {0, 0.33f, 0}).Paint(kSteel));
    prop.Add(BoxBetween({0.245f, 0, -0.1f}, {0.345f, 0.1f, 0.1f}).BothSides().Paint(kInk));
    prop.FitBox();
    prop.AddChild("posBottom", {0, 0.05f, -0.6f});
    prop.AddChild("posTop", {0, 4.6f, 0.8f});
    // The frozen rotation keeps the ladder upright when it is pushed.
    AddRigidBody(prop.Root(), {.mass = 5, .freeze = "rotation"});
}

void Extinguisher(Prop& prop) {
    prop.Add(
        Lathe({{0, 0}, {0.11f, 0}, {0.11f, 0.42f}, {0.085f, 0.49f}, {0.03f, 0.53f}, {0.03f, 0.56f}}, 10).Paint(kRed));
    prop.Add((Box({0.17f, 0.02f, 0.04f}).Turn({0, 0, -20}).Move({-0.05f, 0.62f, 0}) +
              Box({0.17f, 0.04f, 0.05f}).Move({-0.04f, 0.57f, 0}) +
              Loft({{{0.03f, 0.56f, 0}, 0.016f},
                    {{0.14f, 0.5f, 0}, 0.016f},
                    {{0.145f, 0.3f, 0}, 0.016f},
                    {{0.145f, 0.18f, 0}, 0.034f}},
                   {.sides = 5}))
                 .Paint(kInk));
    prop.Add(Disc(0.028f, 0.03f, 6).Move({0, 0.56f, 0.035f}).Paint(kYellow));
    Painter label(192, 64, kWhite);
    label.Text("消火器", {96, 22}, {.size = 20, .color = kRed});
    label.Text("FIRE", {96, 46}, {.size = 18, .color = kInk});
    // The label is a sleeve 0.004 outside the cylinder's wall. It ends at 0.36, below 0.42 where
    // the wall starts to narrow.
    prop.AddPrinted(Lathe({{0.114f, 0.15f}, {0.114f, 0.36f}}, 10), label.ToPicture());
    prop.FitBox();
    prop.MakeLoose(1);
}

void Globe(Prop& prop) {
    constexpr Vec3 kCenter{0, 1, 0};
    prop.AddPrinted(Sphere(0.32f, 16).Turn({0, 0, 23}).Move(kCenter), SpherePicture(Continents));
    // The ring is stood upright and cut while its axis is still vertical, then tilted by the same
    // 23 degrees as the ball, so the arc keeps fitting the poles. The cut at -0.03 leaves slightly
    // more than half of the ring.
    prop.Add(Torus(0.36f, 0.018f, 16, 4)
                 .Turn({90, 0, 0})
                 .Keep(Beyond({-0.03f, 0, 0}, {1, 0, 0}))
                 .Turn({0, 0, 23})
                 .Move(kCenter)
                 .Paint(kYellow));
    prop.Add(Lathe({{0.26f, 0},
                    {0.24f, 0.05f},
                    {0.05f, 0.12f},
                    {0.035f, 0.35f},
                    {0.07f, 0.45f},
                    {0.03f, 0.55f},
                    {0.05f, 0.66f}},
                   10)
                 .Paint(kWalnut));
    // Joins the stand to the arc, whose middle line is at a height of about 0.67 where x is 0.15.
    prop.Add(Rod({0, 0.62f, 0}, {0.15f, 0.67f, 0}, 0.025f).Paint(kYellow));
    prop.FitBox();
    prop.MakeSteady(2);
}

void WaterCooler(Prop& prop) {
    prop.Add(Slab({-0.2f, 0, -0.2f}, {0.2f, 1, 0.2f}, 0.04f).Paint(kWhite));
    prop.Add(Box({0.28f, 0.3f, 0.02f}).Move({0, 0.72f, 0.2f}).Paint(kSlate) +
             Box({0.28f, 0.03f, 0.12f}).Move({0, 0.57f, 0.24f}).Paint(kSteel));
    const Shape tap = Box({0.05f, 0.08f, 0.08f}).Move({0.07f, 0.8f, 0.23f});
    prop.Add(tap.Paint(kRed) + tap.Mirror().Paint(kBlue));
    prop.Add(Lathe({{0.06f, 1},
                    {0.17f, 1.1f},
                    {0.17f, 1.2f},
                    {0.155f, 1.23f},
                    {0.17f, 1.26f},
                    {0.17f, 1.42f},
                    {0.12f, 1.48f},
                    {0, 1.48f}},
                   12)
                 .Paint(Rgb(0x5fb8f0))
                 .Mark(Above(1.36f), Rgb(0xc4e8fb)));
    prop.FitBox();
    prop.MakeSteady(3);
}

void Toilet(Prop& prop) {
    // Shared by the bowl, the water and the seat so that they stay concentric. The stretch comes
    // before the move, or the offset of 0.1 would grow to 0.125.
    const auto oval = [](const Shape& shape) { return shape.Scale({1, 1, 1.25f}).Move({0, 0, 0.1f}); };
    // The profile climbs the outside, crosses the rim and comes down inside to a radius of 0.11 at
    // 0.3, exactly where the disc of water closes it.
    prop.Add(oval(Lathe({{0.16f, 0}, {0.13f, 0.14f}, {0.21f, 0.3f}, {0.22f, 0.4f}, {0.16f, 0.4f}, {0.11f, 0.3f}}, 12)
                      .Paint(kWhite)));
    prop.Add(oval(Lathe({{0.11f, 0.3f}, {0, 0.3f}}, 12).Paint(kSky) +
                  Torus(0.185f, 0.045f, 12, 5).Scale({1, 0.5f, 1}).Move({0, 0.42f, 0}).Paint(kBlush)));
    prop.Add((Slab({-0.22f, 0.36f, -0.38f}, {0.22f, 0.82f, -0.18f}, 0.04f) +
              Slab({-0.24f, 0.8f, -0.4f}, {0.24f, 0.86f, -0.16f}, 0.03f) +
              BoxBetween({-0.12f, 0, -0.34f}, {0.12f, 0.38f, -0.05f}))
                 .Paint(kWhite));
    prop.Add(Extrude(Oval({0.19f, 0.21f}), 0.03f).Move({0, 0.63f, -0.15f}).Paint(kBlush) +
             Box({0.05f, 0.025f, 0.1f}).Move({0.24f, 0.74f, -0.24f}).Paint(kSteel));
    prop.FitBox();
    prop.MakeSteady(3);
}

}  // namespace art::props
