/*
 * Builds item and creature models out of painted primitive shapes. Each public function fills the
 * Prop it is given: visible parts first, then a box or sphere collider, and, except for the
 * parcel, a body or a loose or steady setting last. The functions share no state, so they can be
 * called in any order. Models stand on y = 0, apart from the pearl, which is centred on the
 * origin, and the sword whose blade hangs below its guard.
 */
#include <map>

#include "props/recipes.h"

namespace art::props {
namespace {

constexpr Color kGold = Rgb(0xffcf3c);
constexpr Color kBlade = Rgb(0xe4eef8);

/// Two eyes and a smile on a face that looks along +z, about 1 wide.
Shape HappyFace() {
    // The small unpainted oval sits 0.005 in front of the eye, so the two flat shapes do not
    // compete for the same depth.
    const Shape eye =
        Polygon(Oval({0.08f, 0.11f}, 10)).Paint(kInk) + Polygon(Oval(Vec2(0.03f), 6)).Move({0, 0.04f, 0.005f});
    const Shape cheek = Polygon(Oval({0.08f, 0.05f}, 8)).Move({0.38f, -0.1f, 0}).Paint(kPink);
    // The smile is cut through the oval's own centre before it is moved down. Cut after the move,
    // it would keep nearly the whole oval.
    return (eye.Move({0.24f, 0.08f, 0}) + cheek).BothSides() +
           Polygon(Oval({0.12f, 0.13f})).Keep(Below(0)).Move({0, -0.08f, 0}).Paint(kInk);
}

}  // namespace

void Chest(Prop& prop, Color wood) {
    const Outline side{{-0.3f, 0},    {0.3f, 0},      {0.32f, 0.42f},  {0.26f, 0.58f},
                       {0.1f, 0.68f}, {-0.1f, 0.68f}, {-0.26f, 0.58f}, {-0.32f, 0.42f}};
    prop.Add(Profile(side, 0.9f, 0.02f).Paint(wood));
    // Scaling comes before the move, so the bands swell about the chest's middle and stay 0.1
    // wide. The wood reaches z = 0.32 and the band 0.32 * 1.07 = 0.342, which keeps the gold
    // outside it.
    prop.Add(Profile(side, 0.1f).Scale({1, 1.03f, 1.07f}).Move({0.3f, 0, 0}).BothSides().Paint(kGold));
    prop.Add((Box({0.93f, 0.06f, 0.67f}).Move({0, 0.41f, 0}) + Box({0.93f, 0.07f, 0.63f}).Move({0, 0.035f, 0}))
                 .Paint(kGold));
    prop.Add((RoundedBox({0.18f, 0.22f, 0.06f}, 0.03f).Paint(kGold) + Box({0.04f, 0.09f, 0.07f}).Paint(kInk))
                 .Move({0, 0.38f, 0.34f})
                 .Around(2));
    prop.FitBox();
    AddRigidBody(prop.Root(), {.mass = 3, .freeze = "rotation"});
}

void Present(Prop& prop) {
    prop.Add(Slab({-0.25f, 0, -0.25f}, {0.25f, 0.36f, 0.25f}, 0.02f).Paint(kPink) +
             Slab({-0.275f, 0.32f, -0.275f}, {0.275f, 0.43f, 0.275f}, 0.02f).Paint(kBlush));
    // A quarter of the ribbon, from the centre to 0.006 past the box and 0.007 past the lid. The
    // lower piece ends at 0.33, inside the lid that starts at 0.32, so no gap shows. Four turned
    // copies make the cross.
    const Shape band = BoxBetween({-0.045f, 0, 0}, {0.045f, 0.33f, 0.256f}) +
                       BoxBetween({-0.045f, 0.315f, 0}, {0.045f, 0.437f, 0.282f});
    const Shape loop =
        Torus(0.085f, 0.022f, 8, 4).Scale({1.3f, 2, 0.8f}).Turn({90, 0, 0}).Turn({0, 0, 28}).Move({0.11f, 0.52f, 0});
    prop.Add((band.Around(4) + loop.BothSides() + Sphere(0.045f, 6).Move({0, 0.46f, 0})).Paint(kGold));
    // Wider than the parcel, so that it can be touched across the edge of its table.
    prop.FitBox({-0.6f, 0, -0.6f}, {0.6f, 0.6f, 0.6f});
}

void Steak(Prop& prop) {
    const Outline cut =
        RoundCorners({{-0.2f, -0.08f}, {0, -0.06f}, {0.2f, -0.16f}, {0.22f, 0.12f}, {-0.16f, 0.12f}}, 0.1f, 3);
    // Thickness grows with each layer, 0.05, 0.068, 0.072, then 0.076, so every addition shows on
    // both faces. The red is a little smaller than the cream, which is also shifted by 0.012 to
    // make the rim thicker along one edge.
    Shape meat = Extrude(cut, 0.05f).Move({0, 0.012f, 0}).Paint(kCream) +
                 Extrude(cut, 0.068f, 0.008f).Scale({0.97f, 0.95f, 1}).Paint(Rgb(0xdc5058));
    meat += Disc(0.032f, 0.076f, 8).Move({0.09f, 0, 0}).Paint(kWhite);
    meat += Box({0.008f, 0.09f, 0.072f})
                .Turn({0, 0, 25})
                .Move({-0.1f, 0.02f, 0})
                .Repeat(3, {0.055f, 0.004f, 0})
                .Paint(kBlush);
    // The steak is drawn upright in x and y, then laid flat. The lift is half the thickest layer,
    // 0.076 / 2 = 0.038, so the underside rests on y = 0.
    prop.Add(meat.Turn({90, 0, 0}).Move({0, 0.038f, 0}));
    prop.FitBox();
    prop.MakeLoose(1);
}

void TapiocaPearl(Prop& prop) {
    constexpr float kRadius = 0.018f;  // The game fires it at seven times this size.
    // Colour follows height: y = 0.009 gives an even mix and the top is full walnut. The clamp
    // holds the lower half at the dark tone, where glm::mix would otherwise extrapolate.
    prop.Add(Sphere(kRadius, 10).Paint([](Vec3 p) {
        return glm::mix(Rgb(0x2c1a16), kWalnut, std::max(0.0f, p.y / kRadius));
    }));
    AddSphereCollider(prop.Root(), Vec3(0), kRadius);
    prop.MakeLoose(0.3f);
}

void Katana(Prop& prop) {
    // The side vector gives the direction of a section's first radius. With z here, the blade
    // reaches 0.009 to each side and 0.028 up and down.
    constexpr LoftStyle kAlongX{.sides = 4, .steps = 2, .side = {0, 0, 1}};
    prop.Add(Loft({{{-0.24f, 0.25f, 0}, 0.009f, 0.028f},
                   {{0.2f, 0.26f, 0}, 0.009f, 0.028f},
                   {{0.52f, 0.3f, 0}, 0.007f, 0.024f},
                   {{0.6f, 0.335f, 0}, 0.002f}},
                  kAlongX)
                 .Flat()
                 .Paint(kBlade));
    prop.Add(Disc(0.06f, 0.015f, 8).Turn({0, 90, 0}).Move({-0.25f, 0.25f, 0}).Paint(kGold));
    prop.Add(Tube({{-0.26f, 0.25f, 0}, {-0.52f, 0.26f, 0}}, 0.026f, {.sides = 6}).Paint(kNavy));
    prop.Add(Box({0.022f, 0.022f, 0.056f})
                 .Turn({0, 0, 45})
                 .Move({-0.48f, 0.257f, 0})
                 .Repeat(4, {0.058f, -0.002f, 0})
                 .Paint(kWhite));
    prop.Add(
        Tube({{-0.42f, 0.13f, 0}, {0.05f, 0.125f, 0}, {0.5f, 0.16f, 0}}, 0.028f, {.sides = 6, .steps = 2}).Paint(kRed));
    // The posts end at 0.235, level with the blade's lower edge, so they carry it. The red tube
    // passes through both.
    prop.Add((BoxBetween({0.16f, 0, -0.05f}, {0.2f, 0.235f, 0.05f}).BothSides() +
              BoxBetween({-0.3f, 0, -0.11f}, {0.3f, 0.035f, 0.11f}))
                 .Paint(kInk));
    prop.FitBox();
    prop.MakeLoose(1);
}

// Point down, with the origin at the guard.
void LegendSword(Prop& prop) {
    prop.Add(Loft({{{0, 0, 0}, 0.075f, 0.02f}, {{0, -0.72f, 0}, 0.09f, 0.02f}, {{0, -0.92f, 0}, 0.002f}}, {.sides = 4})
                 .Flat()
                 .Paint(kBlade));
    prop.Add(Extrude({{0, -0.08f},
                      {0.14f, -0.03f},
                      {0.27f, -0.1f},
                      {0.2f, 0.05f},
                      {-0.2f, 0.05f},
                      {-0.27f, -0.1f},
                      {-0.14f, -0.03f}},
                     0.06f)
                 .Paint(kGold));
    prop.Add(Cylinder(0.03f, 0.26f, 6).Paint(kRed) + Sphere(0.05f, 8).Move({0, 0.29f, 0}).Paint(kGold));
    prop.AddLamp(Ellipsoid({0.045f, 0.055f, 0.05f}, 4, 2).Flat().Paint(Rgb(0x4ce8e0)));
    prop.FitBox();
    prop.MakeSteady(1.5f);
}

void IceCube(Prop& prop) {
    // The divisor equals the cube's height, so the blend runs from 0 at the base to 1 at the top.
    // Change the two together.
    prop.Add(Slab({-0.45f, 0, -0.45f}, {0.45f, 0.9f, 0.45f}, 0.12f, 2).Paint([](Vec3 p) {
        return glm::mix(Rgb(0x7cc8f4), Rgb(0xe4f8ff), p.y / 0.9f);
    }));
    // The face floats 0.006 in front of the side at z = 0.45. It is moved first and turned second,
    // so the copy lands on the opposite side.
    prop.Add(HappyFace().Scale(0.7f).Move({0, 0.42f, 0.456f}).Around(2));
    prop.Add(Quad({0.04f, 0.16f}).Turn({0, 0, 35}).Move({0.2f, 0.68f, 0.456f}).Repeat(2, {0.07f, 0.01f, 0}).Around(4));
    prop.FitBox();
    prop.MakeLoose(3);
}

void CatHero(Prop& prop) {
    constexpr float kPixel = 0.1f;
    // clang-format off
    constexpr std::string_view kRows[] = {
        "s..o......o...",
        "s..oo....oo...",
        "s..opoooopo...",
        "s..rrrrrrrrr..",
        "s..oooooooo.r.",
        "s..okooookoo..",
        "s..okooookoo..",
        "s..wwwppwww...",
        "yy..wwwwww....",
        "wobbbbbbbbyyy.",
        "y..rbbbbbbyry.",
        "...ryyyyyyyyy.",
        "...rbbbbbbry..",
        "..rrbb..bbrr..",
        "....oo..oo....",
        "...www..www...",
    };
    // clang-format on
    const std::map<char, Color> inks{{'s', kBlade}, {'o', kOrange}, {'p', kPink}, {'r', kRed},
                                     {'k', kInk},   {'w', kWhite},  {'y', kGold}, {'b', kBlue}};
    // Rows are read from the top down: 16 rows of 0.1 start at 1.6 and bring the feet to y = 0.
    float top = std::size(kRows) * kPixel;
    for (const std::string_view row : kRows) {
        // Equal neighbours in a row merge into one box. The row "s..rrrrrrrrr.." gives one box for
        // column 0 and one for columns 3 to 11, from x = 0.4 to -0.5.
        for (std::size_t from = 0, to = 0; from < row.size(); from = to) {
            // The last run finds no other character and gets npos, which min cuts to the row's
            // length.
            to = std::min(row.find_first_not_of(row[from], from), row.size());
            // Dots have no ink, so they must be skipped before inks.at, which throws on an unknown
            // character.
            if (row[from] == '.') continue;
            // 7.0f centres the 14 columns on x = 0 and keeps the subtraction in float. An integer
            // 7 minus an unsigned 8 would wrap round.
            prop.Add(BoxBetween({(7.0f - from) * kPixel, top, -0.14f}, {(7.0f - to) * kPixel, top - kPixel, 0.14f})
                         .Paint(inks.at(row[from])));
        }
        top -= kPixel;
    }
    prop.FitBox();
    prop.MakeSteady(3);
}

void Whale(Prop& prop, Color back, Color belly) {
    Shape whale = Loft({{{0, 2.3f, -3.9f}, 0.28f, 0.2f},
                        {{0, 1.6f, -2.9f}, 0.55f},
                        {{0, 1.35f, -1.3f}, 1.25f, 1.15f},
                        {{0, 1.45f, 0.4f}, 1.6f, 1.45f},
                        {{0, 1.45f, 1.5f}, 1.5f, 1.4f}},
                       {.sides = 16, .steps = 2, .squareness = 0.1f, .capSteps = 4})
                      .Paint(back)
                      .Mark(Below(1), belly);
    constexpr LoftStyle kFlat{.steps = 2, .side = {0, 0, 1}};
    // Tail, fin, eye and mouth are built for one side and mirrored later. The mouth starts at x =
    // 0 so that its halves meet.
    Shape side = Loft(
        {{{0, 2.3f, -3.85f}, 0.3f, 0.12f}, {{0.7f, 2.5f, -4.25f}, 0.5f, 0.12f}, {{1.5f, 2.7f, -4.8f}, 0.06f}}, kFlat);
    side += Loft({{{1.3f, 0.95f, 0.5f}, 0.4f, 0.14f}, {{2, 0.65f, 0.2f}, 0.48f, 0.12f}, {{2.7f, 0.45f, -0.4f}, 0.06f}},
                 kFlat);
    // Painted before the eye and mouth are added, so that those keep their own colours.
    side = side.Paint(back);
    const Shape eye = Ellipsoid({0.3f, 0.34f, 0.1f}, 12) +
                      Ellipsoid({0.22f, 0.26f, 0.1f}, 12).Move({0, 0, 0.05f}).Paint(kInk) +
                      Sphere(0.07f, 6).Move({0.05f, 0.1f, 0.12f});
    side += eye.Turn({-6, 58, 0}).Move({1.25f, 1.62f, 2.24f});
    side += Tube({{0, 1, 2.79f}, {0.65f, 1, 2.6f}, {1.15f, 1.02f, 2.28f}, {1.44f, 1.2f, 1.9f}}, 0.05f,
                 {.sides = 4, .steps = 2})
                .Paint(kInk);
    const Shape jet =
        Loft({{{0, 2.8f, 0}, 0.06f}, {{0, 3.6f, 0.12f}, 0.1f}, {{0, 3.85f, 0.45f}, 0.13f}, {{0, 3.6f, 0.72f}, 0.16f}},
             {.sides = 5});
    // The jet is repeated around its own axis before it moves to z = 1.1. In the other order the
    // four curls would circle the whale's origin.
    whale += side.BothSides() + jet.Around(4).Move({0, 0, 1.1f}).Paint(kSky);

    // The game recolours only skinned meshes when the whale turns golden.
    const int skin = prop.AddChild("Skin");
    prop.Add(whale.Bind(prop.AddChild("Spine")), skin);
    // The box covers the body only: tail flukes, fin tips and jet reach outside it.
    prop.FitBox({-1.55f, 0, -3}, {1.55f, 2.85f, 2.8f});
    AddRigidBody(prop.Root(), {.mass = 15, .gravity = false, .drag = 0.5f, .angularDrag = 1});
}

}  // namespace art::props
