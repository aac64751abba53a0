/*
 * Builds the balls and the gym equipment. The two balls share one builder and differ in the
 * function that gives a colour for each direction, which SpherePicture samples into a texture. The
 * other recipes place solid shapes, and several fit their collider halfway through so that later
 * details stay out of it.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "props/recipes.h"

namespace art::props {
namespace {

constexpr float kBallRadius = 0.2f;

/// `point` with every change of sign and every rotation of its coordinates, at length 1.
std::vector<Vec3> Symmetries(Vec3 point) {
    std::vector<Vec3> all;
    // The three bits of `signs` choose which coordinates are negated.
    for (int signs = 0; signs < 8; ++signs) {
        const Vec3 p = glm::normalize(point) * Vec3(signs & 1 ? -1 : 1, signs & 2 ? -1 : 1, signs & 4 ? -1 : 1);
        for (const Vec3 turned : {p, Vec3(p.y, p.z, p.x), Vec3(p.z, p.x, p.y)}) {
            // Negating a zero changes nothing, as -0 equals 0, so repeats are dropped: {0, 1, phi}
            // yields 12 points, not 24. Exact comparison works because the coordinates are only
            // swapped and negated.
            if (std::ranges::find(all, turned) == all.end()) all.push_back(turned);
        }
    }
    return all;
}

Color FootballPanels(Vec3 direction) {
    constexpr float kPhi = std::numbers::phi_v<float>;
    constexpr float kPentagonHandicap = 0.974f;  // Pentagons are the smaller panels.
    // The 12 pentagon centres come first, then the 8 and 12 that make up the 20 hexagons. `kind ==
    // 0` relies on that order.
    static const std::vector<Vec3> centers[] = {Symmetries({0, 1, kPhi}), Symmetries({1, 1, 1}),
                                                Symmetries({0, kPhi, 1 / kPhi})};
    float best = -1, second = -1;
    bool pentagon = false;
    for (int kind = 0; kind < 3; ++kind) {
        for (const Vec3 center : centers[kind]) {
            const float nearness = glm::dot(direction, center) * (kind == 0 ? kPentagonHandicap : 1);
            // The loser of each comparison is a candidate for second place. With best 0.9, a
            // nearness of 0.95 makes second 0.9. This line and the pentagon test need the old
            // best, so best is updated last.
            second = std::max(second, std::min(best, nearness));
            if (nearness > best) pentagon = kind == 0;
            best = std::max(best, nearness);
        }
    }
    // A seam shows where two centres are almost equally near, but only on the hexagons' side,
    // since pentagons are decided first.
    return pentagon ? kInk : best - second < 0.012f ? kSteel : kWhite;
}

Color BasketballPanels(Vec3 direction) {
    const Vec3 d = glm::abs(direction);
    // Seams run along x = 0, along y = 0 and along a curve on either side that bends inwards as z
    // grows: |x| is 0.72 at z = 0 and 0.63 at z = 0.6.
    return std::min({d.x, d.y, std::abs(d.x - 0.72f + 0.25f * d.z * d.z)}) < 0.025f ? kInk : Rgb(0xee7f30);
}

void Ball(Prop& prop, int sides, Color (*panels)(Vec3)) {
    prop.AddPrinted(Sphere(kBallRadius, sides), SpherePicture(panels));
    prop.Root().components.emplace_back("SphereCollider",
                                        fmt::format(R"({{"radius": {}, "bounciness": 0.6}})", kBallRadius));
    AddRigidBody(prop.Root(), {.mass = 0.5f, .drag = 0.1f, .angularDrag = 1});
}

}  // namespace

void Football(Prop& prop) { Ball(prop, 14, FootballPanels); }

void Basketball(Prop& prop) { Ball(prop, 22, BasketballPanels); }

void Tyre(Prop& prop) {
    const Shape half = Lathe({{0.33f, 0}, {0.33f, 0.07f}, {0.28f, 0.11f}}, 12).Paint(kInk) +
                       Lathe({{0.28f, 0.11f}, {0.19f, 0.1f}, {0.17f, 0}}, 12).Paint(Rgb(0x4c5264));
    // A 12-sided wall of radius 0.33 is just 0.319 from the axis in mid-facet, so marks at 0.325
    // clear it; 15 degrees is half a facet.
    prop.Add(half + half.Scale({1, -1, 1}) +
             Quad({0.03f, 0.14f}).Turn({0, 0, 20}).Move({0, 0, 0.325f}).Turn({0, 15, 0}).Around(12).Paint(kSlate));
    prop.FitBox();
    prop.MakeLoose(1);
}

void PingPongTable(Prop& prop) {
    prop.Add(BoxBetween({-0.76f, 0.7f, -1.37f}, {0.76f, 0.755f, 1.37f}).Paint(kWhite));
    prop.Add(BoxBetween({0.012f, 0.75f, -1.34f}, {0.73f, 0.765f, 1.34f}).BothSides().Paint(kBlue));
    const Shape trestle =
        Rod({0.6f, 0, 1}, {0.6f, 0.7f, 1}, 0.035f, 4).BothSides() + Rod({-0.6f, 0.25f, 1}, {0.6f, 0.25f, 1}, 0.025f, 4);
    prop.Add(trestle.Around(2).Paint(kSlate));
    // Fitted before the net and bats, so the collider ends at the table top.
    prop.FitBox();
    prop.Add(Box({1.66f, 0.13f, 0.01f}).Move({0, 0.83f, 0}).Paint(kChalkboard) +
             Box({1.68f, 0.025f, 0.02f}).Move({0, 0.9f, 0}).Paint(kWhite));
    const Shape bat =
        Cylinder(0.1f, 0.02f, 10).Paint(kRed) + Box({0.035f, 0.025f, 0.12f}).Move({0, 0.012f, 0.15f}).Paint(kPine);
    prop.Add(bat.Turn({0, 30, 0}).Move({0.35f, 0.765f, 0.95f}).Around(2) +
             Sphere(0.03f, 6).Move({0.1f, 0.795f, 0.8f}).Paint(kOrange));
    prop.MakeLoose(5);
}

void PommelHorse(Prop& prop) {
    prop.Add(Slab({-0.8f, 0.8f, -0.19f}, {0.8f, 1.12f, 0.19f}, 0.12f, 2).Paint(kOak));
    prop.Add((Rod({0.45f, 0.85f, 0}, {0.55f, 0.05f, 0}, 0.06f) + Slab({0.48f, 0, -0.38f}, {0.62f, 0.08f, 0.38f}, 0.03f))
                 .BothSides()
                 .Paint(kBlue));
    prop.FitBox();
    // The ring is cut 0.05 below its centre, at a height of 1.09, so its ends sink into the body's
    // top at 1.12.
    prop.Add(Torus(0.13f, 0.025f, 10, 5)
                 .Turn({0, 0, 90})
                 .Keep(Above(-0.05f))
                 .Move({0.22f, 1.14f, 0})
                 .BothSides()
                 .Paint(kWhite));
    prop.MakeLoose(5);
}

void GymMat(Prop& prop) {
    // Each pad is 0.46 long but they are 0.435 apart, so neighbours overlap by 0.025; the fifth
    // ends at 1.1.
    prop.Add(Slab({-0.65f, 0, -1.1f}, {0.65f, 0.22f, -0.64f}, 0.07f).Repeat(5, {0, 0, 0.435f}).Paint(kCream));
    prop.Add(BoxBetween({-0.62f, 0.03f, -1.07f}, {0.62f, 0.17f, 1.07f}).Paint(kSand));
    prop.FitBox();
    prop.Add(Box({0.1f, 0.03f, 0.22f}).Move({0.68f, 0.11f, 0.44f}).BothSides().Around(2).Paint(kBlue));
    prop.MakeLoose(3);
}

}  // namespace art::props
