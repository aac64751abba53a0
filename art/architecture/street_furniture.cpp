/*
 * Builds the props of streets, gardens and roofs from simple shapes, each placed relative to the
 * Builder it is given. Pole is the shared base of the lamps, the traffic light, the power line and
 * the signposts. Collision comes from separate Solid and Ramp calls, coarser than what is drawn,
 * and props without such a call have only their looks. PowerLine and Fence follow a Stretch piece
 * by piece, and thin cloth or pickets are added a second time inside out so that they show from
 * behind.
 */
#include "architecture/street_furniture.h"

namespace art {
namespace {

using namespace palette;

constexpr Color kIron = Rgb(0x3f5a5c);

// The profile is pairs of radius and height: a foot of 1.7 radii narrows to the shaft at a fixed
// 0.7 m, so `height` has to be greater than that. The solid is as wide as the shaft, not the foot.
void Pole(const Builder& at, float radius, float height, Color color) {
    at.Add(Lathe({{radius * 1.7f, 0}, {radius, 0.7f}, {radius * 0.8f, height}}, 5, 180).Paint(color));
    at.Solid({0, 0, 0}, {radius * 2, height, radius * 2});
}

}  // namespace

void GardenLamp(const Builder& at) {
    Pole(at, 0.055f, 2.7f, kIron);
    // The glass starts 4 cm below the top of the pole, which hides the join, and the cap starts at
    // the height where the glass ends.
    at.Add(Lathe({{0, 2.66f}, {0.12f, 2.7f}, {0.2f, 3.08f}}, 6).Paint(kLamplight), Finish::Glow);
    at.Add(Lathe({{0, 3.08f}, {0.29f, 3.08f}, {0, 3.3f}}, 6).Paint(kIron));
}

void StreetLamp(const Builder& at) {
    Pole(at, 0.08f, 5, kIron);
    at.Bar({0, 4.9f, 0}, {0, 5.4f, 1.1f}, 0.05f, kIron);
    // The housing reaches from z = 0.95 to 1.75, so the arm, which stops at 1.1, ends inside it.
    // The glowing box below fills 5.24 to 5.36 and so meets its underside.
    at.Box({0, 5.36f, 1.35f}, {0.34f, 0.1f, 0.8f}, kIron);
    at.Box({0, 5.24f, 1.38f}, {0.28f, 0.12f, 0.62f}, kLamplight, Finish::Glow);
}

void TrafficLight(const Builder& at) {
    Pole(at, 0.09f, 5.2f, kSteel);
    at.Bar({0, 5, 0}, {2.6f, 5, 0}, 0.05f, kSteel);
    at.SoftBox({2.4f, 4.76f, 0.1f}, {1.3f, 0.46f, 0.22f}, kWhite, 0.1f);
    // The lamps sit at x = 2.8, 2.4 and 2.0, evenly about the middle of the housing. Only the
    // first has its full colour; the other two are darkened to look unlit. At z = 0.22 they stand
    // 1 cm proud of the front.
    for (float x = 2.8f; const Color lamp : {Rgb(0x35e0a5), Darker(kYellow, 0.5f), Darker(kRed, 0.5f)}) {
        at.Add(Polygon(Oval(Vec2(0.15f), 8)).Move({x, 4.99f, 0.22f}).Paint(lamp), Finish::Glow);
        x -= 0.4f;
    }
}

void PowerLine(const Builder& ground, const Stretch& stretch) {
    constexpr float kHeightM = 7.6f;
    const auto pole = [](const Builder& at) {
        Pole(at, 0.13f, kHeightM + 0.6f, kStone);
        at.Box({0, kHeightM - 0.08f, 0}, {0.08f, 0.08f, 1.5f}, kSlate);
        at.Post({0.3f, kHeightM - 1.4f, 0}, 0.22f, 0.7f, kSteel, 6);
    };
    stretch.Divide(ground, 26, [&](const Builder& at, float length) {
        // Each piece brings only the pole at its start, so neighbours do not double one up; the
        // last pole is added after the loop.
        pole(at.At({-length / 2, 0, 0}));
        for (const float z : {-0.65f, 0.65f}) {
            const auto point = [&](float share) {
                // The sag is a parabola that is zero at both ends, so the wires of adjoining
                // pieces meet, and 0.75 m at the middle. Four straight rods follow it.
                return Vec3(length * (share - 0.5f), kHeightM - 3 * share * (1 - share), z);
            };
            for (int i = 0; i < 4; ++i)
                at.Close().Add(Rod(point(i / 4.0f), point((i + 1) / 4.0f), 0.018f, 3).Paint(kSlate));
        }
    });
    pole(stretch.At(ground, 1));
}

void ParkBench(const Builder& at) {
    const Builder bench = at.Close();
    Bench(bench, 1.8f);
    for (const float y : {0.54f, 0.72f}) bench.Box({0, y, -0.24f}, {1.8f, 0.13f, 0.04f}, kOak);
    for (const float x : {-0.7f, 0.7f}) bench.Bar({x, 0, -0.28f}, {x, 0.84f, -0.28f}, 0.03f, kSlate);
}

void Bicycle(const Builder& at) {
    const Builder bike = at.Close();
    // Picked once, so that the whole frame has one colour.
    const Color color = at.Roll().Pick(kBrights);
    const Vec3 rear(0, 0.32f, -0.52f), front(0, 0.32f, 0.52f), crank(0, 0.3f, -0.08f), seat(0, 0.82f, -0.24f),
        head(0, 0.95f, 0.36f);
    for (const Vec3 hub : {rear, front}) bike.Add(Torus(0.3f, 0.028f, 10, 3).Turn({0, 0, 90}).Move(hub).Paint(kInk));
    // The tubes join shared points, so moving one of these moves all the tubes that meet there.
    for (const auto& [from, to] : {std::pair(rear, crank), {rear, seat}, {crank, seat}, {crank, head}, {head, front}}) {
        bike.Bar(from, to, 0.022f, color);
    }
    bike.Bar(head - Vec3(0.26f, 0, 0), head + Vec3(0.26f, 0, 0), 0.018f, kSteel);
    bike.Box(seat, {0.15f, 0.05f, 0.25f}, kWalnut);
    bike.Box({0, 0.7f, 0.58f}, {0.32f, 0.2f, 0.24f}, kSteel);
}

void TrafficCone(const Builder& at) {
    at.Box({0, 0, 0}, {0.36f, 0.03f, 0.36f}, kOrange);
    // The later mark paints over the earlier one, which leaves a white band from 0.28 to 0.42 m.
    at.Add(Lathe({{0.14f, 0.03f}, {0.02f, 0.62f}}, 7)
               .Paint(kOrange)
               .Mark(Above(0.28f), kWhite)
               .Mark(Above(0.42f), kOrange));
}

void Signpost(const Builder& at, float height, Vec2 size, const Artwork& artwork, Finish finish) {
    // `height` is that of the board's middle, and the posts stop at its lower edge: 2.4 m with a
    // board 0.8 m tall gives posts of 2 m.
    const float bottom = height - size.y / 2;
    if (size.x < 1.5f) {
        Pole(at, 0.04f, bottom, kSteel);
    } else {
        for (const float side : {-1, 1}) Pole(at.At({side * size.x * 0.38f, 0, 0}), 0.06f, bottom, kSteel);
    }
    for (const float yawDeg : {0, 180}) Framed(at.At({0, 0, 0}, yawDeg), height, size, artwork, kWhite, finish);
}

void ShopFlag(const Builder& at, const Artwork& artwork) {
    at.Post({0, 0, 0}, 0.18f, 0.14f, kWhite, 6);
    at.Bar({0, 0, 0}, {0, 2.5f, 0}, 0.02f, kWhite);
    at.Bar({0, 2.42f, 0}, {0.56f, 2.42f, 0}, 0.015f, kWhite);
    // Both faces turn about the middle of the flag, so they cover the same area, and the 3 mm hold
    // them apart.
    for (const float yawDeg : {0, 180}) at.At({0.29f, 0, 0}, yawDeg).Sign({0, 1.55f, 0.003f}, {0.5f, 1.7f}, artwork);
}

void Awning(const Builder& at, float height, Vec2 size, Color color) {
    // The count is always odd, so both outer stripes have the awning's colour: 3 m gives 3 * 2 + 1
    // = 7 stripes of about 0.43 m.
    const int stripes = static_cast<int>(size.x / 0.9f) * 2 + 1;
    const float width = size.x / stripes, edge = height - size.y * 0.4f;
    Shape cloth;
    for (int i = 0; i < stripes; ++i) {
        const float left = i * width - size.x / 2, right = left + width;
        const Shape slope = Quad({left, edge, size.y}, {right, edge, size.y}, {right, height, 0}, {left, height, 0});
        // The valance is placed by its middle, so half its height below the edge makes it hang
        // from there.
        const Shape valance = Quad({width, 0.18f}).Move({left + width / 2, edge - 0.09f, size.y});
        cloth += (slope + valance).Paint(i % 2 ? kWhite : color);
    }
    at.Add(cloth + cloth.InsideOut());
}

void PaperLantern(const Builder& at, float height, Color color) {
    at.Add(Ellipsoid({0.2f, 0.27f, 0.2f}, 7, 4)
               .Paint([&](Vec3 point) { return std::abs(point.y) < 0.1f ? Paler(color, 0.35f) : color; })
               .Move({0, height, 0}),
           Finish::Glow);
    at.Post({0, height + 0.22f, 0}, 0.09f, 0.1f, kInk, 5);
}

void Parasol(const Builder& at, Color color) {
    at.Bar({0, 0, 0}, {0, 2.5f, 0}, 0.025f, kWhite);
    const Vec3 rim(0, 2.15f, 1.3f), tip(0, 2.65f, 0), next = Euler({0, 36, 0}) * rim;
    // The upper corners stop 1% short of the tip, so that the quad does not shrink to a triangle
    // with two corners in one place.
    const Shape gore = Quad(rim, next, tip + (next - tip) * 0.01f, tip + (rim - tip) * 0.01f);
    // Two gores of 36 degrees make 72, and five such pairs close the circle with the colours
    // alternating all the way round.
    const Shape cloth = (gore.Paint(color) + gore.Turn({0, 36, 0}).Paint(kWhite)).Around(5);
    at.Add(cloth + cloth.InsideOut());
}

void Fence(const Builder& ground, const Stretch& stretch, Color wall, Color bars) {
    constexpr float kWallM = 0.55f, kHeightM = 1.7f;
    stretch.Divide(ground, 8, [&](const Builder& at, float length) {
        at.Box({0, 0, 0}, {length, kWallM, 0.26f}, wall);
        at.Box({-length / 2 + 0.2f, 0, 0}, {0.42f, kHeightM + 0.1f, 0.42f}, Darker(wall, 0.94f));
        at.Bar({-length / 2, kHeightM - 0.15f, 0}, {length / 2, kHeightM - 0.15f, 0}, 0.035f, bars);
        // The count is rounded down and the spacing stretched to fill the piece: 7 m gets 17
        // pickets about 0.41 m apart.
        const int count = static_cast<int>(length / 0.4f);
        const Shape pickets = Quad({0.05f, kHeightM - kWallM}).Repeat(count, {length / count, 0, 0}).Paint(bars);
        at.Close().Add((pickets + pickets.InsideOut()).Move({-length / 2, (kHeightM + kWallM) / 2, 0}));
    });
    // One box at full height for the whole stretch, so the gaps between the pickets are closed to
    // the player.
    stretch.At(ground, 0.5f).Solid({0, 0, 0}, {stretch.Length(), kHeightM, 0.26f});
}

void GatePier(const Builder& at, Vec3 size, Color color) {
    at.Box({0, 0, 0}, size, color, Finish::Bricks);
    at.SoftBox({0, size.y, 0}, {size.x + 0.2f, 0.18f, size.z + 0.2f}, kWhite, 0.05f);
    // The ball's lowest point is 0.14 m above the pier and the cap is 0.18 m thick, so it sits 4
    // cm deep in it.
    at.Add(Sphere(0.24f, 8).Move({0, size.y + 0.38f, 0}).Paint(kLamplight), Finish::Glow);
    at.Solid({0, 0, 0}, size);
}

void GableRoof(const Builder& at, Vec3 size, Color tiles, Color wall) {
    constexpr float kEavesM = 0.6f, kThicknessM = 0.16f;
    const float half = size.z / 2, length = size.x + 2 * kEavesM;
    // The eave carries the slope on past the wall: with a depth of 6 m and a height of 3 m it lies
    // 3.6 m out and 0.6 m below the wall's top.
    const Vec2 ridge(0, size.y), eave(half + kEavesM, -kEavesM * size.y / half), up(0, kThicknessM);
    const Vec2 other(-eave.x, eave.y);
    at.Add(Extrude({{-half, 0}, {half, 0}, ridge}, size.x).Turn({0, 90, 0}).Paint(wall));
    at.Add(
        Extrude({other, ridge, eave, eave + up, ridge + up, other + up}, length).Flat().Turn({0, 90, 0}).Paint(tiles),
        Finish::Bricks);
    at.Box({0, size.y + 0.06f, 0}, {length + 0.1f, 0.2f, 0.3f}, Darker(tiles));
    for (const float side : {-1, 1})
        at.Ramp({0, eave.y + kThicknessM, side * eave.x}, {0, size.y + kThicknessM, 0}, length);
    // Three nested boxes fill the gable without piercing the slope: at a quarter of the height it
    // is three quarters as deep, at half the height half as deep, and so on.
    for (int tier = 1; tier < 4; ++tier) at.Solid({0, 0, 0}, {size.x, size.y * tier / 4, size.z * (4 - tier) / 4});
}

void AirConditioner(const Builder& at) {
    at.Box({0, 0, 0}, {1.1f, 0.8f, 0.5f}, Paler(kStone));
    // The disc stands 1 cm in front of the box, whose face is at z = 0.25, so the two do not
    // flicker.
    at.Add(Polygon(Oval(Vec2(0.3f), 10)).Move({0.16f, 0.4f, 0.26f}).Paint(kSlate));
    at.Solid({0, 0, 0}, {1.1f, 0.8f, 0.5f});
}

void WaterTank(const Builder& at) {
    at.Box({0, 0, 0}, {1.5f, 0.4f, 1.5f}, kSlate);
    at.Add(Lathe({{0, 0.4f}, {1, 0.4f}, {1, 2}, {0.3f, 2.35f}, {0, 2.35f}}, 10).Paint(Paler(kSky)));
    // Narrower than the tank's 2 m, as a compromise: the sides lie inside the round wall and the
    // corners outside it.
    at.Solid({0, 0, 0}, {1.7f, 2.2f, 1.7f});
}

void Fountain(const Builder& at) {
    at.Add(Lathe({{2.9f, 0}, {2.9f, 0.45f}, {2.55f, 0.45f}, {2.55f, 0.25f}}, 16).Paint(Paler(kStone)));
    // The water is slightly wider than the basin's inner radius of 2.55 m, so its edge is hidden
    // in the wall.
    at.Add(Lathe({{2.6f, 0.3f}, {0, 0.3f}}, 16).Paint(Rgb(0x6fd0f5)), Finish::Ripples);
    at.Add(
        Lathe({{0.5f, 0.3f}, {0.25f, 1.2f}, {1.1f, 1.6f}, {0.15f, 1.55f}, {0.12f, 2.2f}, {0, 2.3f}}, 10).Paint(kWhite));
    const Shape jet =
        Tube(Spline({{0, 2.2f, 0}, {0, 2.8f, 0.5f}, {0, 2.1f, 1.3f}, {0, 0.3f, 1.8f}}, 2), 0.05f, {.sides = 3});
    at.Add(jet.Around(7).Paint(Paler(kSky, 0.55f)));
    // A square looks the same after 90 degrees, so these three turns spread evenly and approximate
    // a circle. Their corners are 2.05 * 1.414 = 2.9 m out, just the basin's radius.
    for (const float yawDeg : {0, 30, 60}) at.At({0, 0, 0}, yawDeg).Solid({0, 0, 0}, {4.1f, 0.33f, 4.1f});
    at.Solid({0, 0, 0}, {0.9f, 1.6f, 0.9f});
}

void Bollard(const Builder& at) {
    at.Add(Lathe({{0.11f, 0}, {0.11f, 0.8f}, {0.07f, 0.9f}, {0, 0.9f}}, 6)
               .Paint(kSlate)
               .Mark(Within({0, 0.7f, 0}, {0.2f, 0.05f, 0.2f}), kYellow));
    at.Solid({0, 0, 0}, {0.22f, 0.9f, 0.22f});
}

/// Louvred and white, on legs, for the weather readings of a school's science club.
void WeatherBox(const Builder& at) {
    for (const float x : {-0.25f, 0.25f}) {
        for (const float z : {-0.25f, 0.25f}) at.Box({x, 0, z}, {0.06f, 1, 0.06f}, kWhite);
    }
    at.Box({0, 1, 0}, {0.7f, 0.6f, 0.7f}, kWhite);
    // Seven slats, the last at 1.54 m. The limit lies well between that and the next step, so
    // rounding in the sum cannot change the count. They stand 5 mm off the box.
    for (float y = 1.06f; y < 1.56f; y += 0.08f) at.Plate({0, y, 0.355f}, {0.6f, 0.02f}, kSteel);
    at.Add(Extrude({{-0.45f, 1.6f}, {0.45f, 1.6f}, {0, 1.85f}}, 0.9f).Flat().Paint(kWhite));
    at.Solid({0, 0, 0}, {0.75f, 1.85f, 0.75f});
}

/// A row of panels tilted towards the south.
void SolarPanels(const Builder& at, int count) {
    constexpr float kWidthM = 1.2f, kDepthM = 0.9f, kTiltDeg = 25;
    for (int i = 0; i < count; ++i) {
        // Centres the row on the origin: three panels stand at -1.3, 0 and 1.3 m.
        const Builder panel = at.At({(i - (count - 1) / 2.0f) * (kWidthM + 0.1f), 0, 0});
        // The legs differ because the face slopes: at 25 degrees it is about 0.34 m high over the
        // front pair and 0.66 m over the back one, just above their tops.
        for (const float z : {-0.35f, 0.35f}) panel.Box({0, 0, z}, {0.05f, z < 0 ? 0.3f : 0.65f, 0.05f}, kSteel);
        const Shape face = Quad({kWidthM, kDepthM}).Turn({-90 - kTiltDeg, 0, 0}).Move({0, 0.5f, 0});
        panel.Add(face.Paint(Rgb(0x2c4a8c)));
        panel.Add(
            Rod({-kWidthM / 2, 0.5f, 0}, {kWidthM / 2, 0.5f, 0}, 0.015f, 3).Turn({-kTiltDeg, 0, 0}).Paint(kSteel));
    }
    at.Solid({0, 0, 0}, {count * (kWidthM + 0.1f), 0.75f, kDepthM});
}

}  // namespace art
