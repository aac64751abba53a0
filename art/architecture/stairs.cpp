/*
 * Builds stairs, railings, landings and parapets on the Builder it is given. What is seen and what
 * is solid are often separate: Stairs and Railing draw steps and bars but lay a plain ramp for
 * collision, and Parapet draws its wall in pieces behind one solid box.
 */
#include "architecture/stairs.h"

namespace art {
namespace {

constexpr float kStepRiseM = 0.17f;
constexpr float kWaistM = 0.15f;

}  // namespace

void Stairs(const Builder& foot, const Flight& flight) {
    // The step height bends to fit the rise: 1.5 m over 0.17 is 8.8, so 9 steps of about 0.167 m.
    const int steps = std::max(2, static_cast<int>(std::round(flight.rise / kStepRiseM)));
    const float x = flight.width / 2, going = flight.run / steps, lift = flight.rise / steps;
    // The two coordinates are z and height, in that order, as in the profile below.
    const auto across = [&](Vec2 from, Vec2 to) {
        return Quad({x, from.y, from.x}, {-x, from.y, from.x}, {-x, to.y, to.x}, {x, to.y, to.x});
    };

    // The ramp passes through the middle of every step, so feet neither float nor sink by more than half a one.
    Shape shape;
    Outline profile{{0, -kWaistM - lift / 2}, {0, 0}};
    const auto advance = [&](Vec2 to, Color near, Color far) {
        const Vec2 from = profile.back();
        // The exact comparison works because the quad's corners are copied from `from` unchanged.
        shape += across(from, to).Paint([&](Vec3 point) { return Vec2(point.z, point.y) == from ? near : far; });
        profile.push_back(to);
    };
    for (int i = 0; i < steps; ++i) {
        // Each riser stands half a step in, where the ramp is at half its height. The 4 mm keep
        // the first tread from lying in the plane of the floor.
        advance({(i + 0.5f) * going, i * lift + 0.004f}, flight.tread, palette::Darker(flight.tread));
        advance({(i + 0.5f) * going, (i + 1) * lift}, palette::Darker(flight.riser, 0.88f), flight.riser);
    }
    advance({flight.run, flight.rise}, flight.tread, flight.tread);
    advance({flight.run, flight.rise - kWaistM - lift / 2}, flight.riser, flight.riser);
    shape += across(profile.back(), profile.front()).Paint(flight.riser);
    shape += Polygon(profile).Turn({0, -90, 0}).Move({-x, 0, 0}).Paint(flight.riser).BothSides();

    foot.Add(shape);
    foot.Ramp({0, 0, 0}, {0, flight.rise, flight.run}, flight.width, kWaistM);
}

void Railing(const Builder& at, Vec3 from, Vec3 to, Color color, float height) {
    const Vec3 up(0, height, 0);
    at.Bar(from + up, to + up, 0.04f, color);
    at.Bar(from + up / 2.0f, to + up / 2.0f, 0.02f, palette::kWhite);
    // A rail of 4 m gets 3 gaps and so 4 balusters, one at each end. The points must differ, as
    // the direction between them is normalized below.
    const int gaps = std::max(1, static_cast<int>(std::round(glm::distance(from, to) / 1.3f)));
    for (int i = 0; i <= gaps; ++i) {
        const Vec3 base = glm::mix(from, to, static_cast<float>(i) / gaps);
        at.Bar(base, base + up, 0.028f, palette::kWhite);
    }
    // A sloping box leans, so it is measured square to the slope to keep it from jutting out at the foot.
    const Vec3 along = glm::normalize(to - from);
    const Vec3 square = glm::normalize(up - along * glm::dot(up, along)) * height * 0.9f;
    // Zero on the level, and applied at whichever end is lower, so the points may come in either
    // order.
    const Vec3 inset = along * std::abs(along.y) * height;
    const bool climbs = along.y > 0;
    at.Ramp(from + square + (climbs ? inset : Vec3(0)), to + square - (climbs ? Vec3(0) : inset), 0.06f, height * 0.9f);
}

void Landing(const Builder& at, const Area& area, float y, Color color) {
    const Volume slab(area, y - kWaistM, y);
    at.Block(slab, palette::kWhite, color);
    at.Face(slab, 1, -1, palette::kWhite);
}

void Parapet(const Builder& roof, const Stretch& stretch, Color wall, Color coping, float height) {
    constexpr float kThicknessM = 0.24f;
    stretch.Divide(roof.Far(), 30, [&](const Builder& at, float length) {
        // The extra thickness lets walls fill the corner where they meet, and the centimetre less
        // stops their faces from coinciding there.
        at.Box({0, 0, 0}, {length + kThicknessM - 0.01f, height, kThicknessM}, wall);
        at.Box({0, height, 0}, {length + kThicknessM + 0.11f, 0.1f, kThicknessM + 0.12f}, coping);
    });
    stretch.At(roof, 0.5f).Solid({0, 0, 0}, {stretch.Length() + kThicknessM, height + 0.1f, kThicknessM});
}

}  // namespace art
