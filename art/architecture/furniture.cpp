/*
 * Puts together free-standing furniture from boxes, bars and lathed outlines, set round the
 * builder's origin with its feet at y = 0. The functions keep no state: they draw through the
 * builder they are given, and the larger pieces also add one plain box with Solid, which is
 * coarser than what is drawn. OfficeDesk reuses other pieces by moving the builder to where they
 * belong.
 */
#include "architecture/furniture.h"

namespace art {
namespace {

using namespace palette;

void Legs(const Builder& at, Vec3 size, float radius, Color color) {
    for (const float x : {-size.x / 2, size.x / 2}) {
        for (const float z : {-size.z / 2, size.z / 2}) at.Bar({x, 0, z}, {x, size.y, z}, radius, color);
    }
}

}  // namespace

void Table(const Builder& at, Vec3 size, Color top, Color legs) {
    at.SoftBox({0, size.y - 0.06f, 0}, {size.x, 0.06f, size.z}, top, 0.02f);
    // The legs stop 0.05 below the table's height while the top is 0.06 thick, so they run 0.01
    // into it and leave no gap. They also stand 0.07 in from the edges.
    Legs(at, size - Vec3(0.14f, 0.05f, 0.14f), 0.035f, legs);
    at.Solid({0, 0, 0}, size);
}

void RoundTable(const Builder& at, float radius, float height, Color top) {
    at.Add(Lathe({{0, height - 0.05f}, {radius, height - 0.05f}, {radius, height}, {0, height}}, 14).Paint(top));
    at.Add(Lathe({{radius * 0.45f, 0}, {0.05f, 0.08f}, {0.05f, height - 0.05f}}, 6).Paint(kWhite));
    // A square box serves for the round top. At a radius of 0.5 its sides lie 0.4 from the middle
    // and its corners about 0.57.
    at.Solid({0, 0, 0}, {radius * 1.6f, height, radius * 1.6f});
}

void Chair(const Builder& at, Color color, Color legs) {
    at.Box({0, 0.4f, 0}, {0.42f, 0.05f, 0.42f}, color);
    at.Add(Extrude(RoundedRectangle({0.42f, 0.3f}, 0.08f, 1), 0.04f).Move({0, 0.72f, -0.19f}).Paint(color));
    for (const float x : {-0.17f, 0.17f}) {
        at.Bar({x, 0, 0.17f}, {x, 0.4f, 0.17f}, 0.02f, legs);
        // The rear legs run on past the seat to carry the back, so whoever sits here faces +z.
        at.Bar({x, 0, -0.19f}, {x, 0.6f, -0.19f}, 0.02f, legs);
    }
    // Ends level with the top of the seat, 0.4 + 0.05, so the back has no collider.
    at.Solid({0, 0, 0}, {0.4f, 0.45f, 0.4f});
}

void Stool(const Builder& at, Color color) {
    at.Post({0, 0.4f, 0}, 0.19f, 0.07f, color);
    at.Add(Lathe({{0.16f, 0}, {0.035f, 0.06f}, {0.035f, 0.4f}}, 5).Paint(kSteel));
}

void Bench(const Builder& at, float length, Color color) {
    for (const float z : {-0.11f, 0.11f}) at.Box({0, 0.38f, z}, {length, 0.05f, 0.19f}, color);
    for (const float side : {-1, 1}) at.Box({side * (length / 2 - 0.2f), 0, 0}, {0.06f, 0.38f, 0.38f}, kSlate);
    at.Solid({0, 0, 0}, {length, 0.43f, 0.42f});
}

void Sofa(const Builder& at, float length, Color color) {
    at.SoftBox({0, 0.03f, 0.04f}, {length - 0.2f, 0.4f, 0.72f}, Paler(color, 0.15f), 0.08f);
    at.SoftBox({0, 0.03f, -0.3f}, {length - 0.1f, 0.82f, 0.22f}, color, 0.09f);
    for (const float side : {-1, 1})
        at.SoftBox({side * (length / 2 - 0.1f), 0.03f, 0}, {0.2f, 0.58f, 0.8f}, color, 0.08f);
    at.Solid({0, 0, 0}, {length, 0.5f, 0.8f});
}

void OfficeDesk(const Builder& at, Color top) {
    at.Box({0, 0.68f, 0}, {1.3f, 0.05f, 0.7f}, top);
    at.Box({-0.6f, 0, 0}, {0.05f, 0.68f, 0.64f}, kSteel);
    at.Box({0.42f, 0, 0}, {0.42f, 0.68f, 0.64f}, kSteel);
    // The drawer fronts lie 0.005 before the pedestal's face at z = 0.32, as surfaces in one plane
    // would flicker.
    for (const float y : {0.15f, 0.37f, 0.57f}) at.Plate({0.42f, y, 0.325f}, {0.36f, 0.17f}, Paler(kSteel));
    at.Solid({0, 0, 0}, {1.3f, 0.73f, 0.7f});
    Computer(at.At({-0.12f, 0.73f, -0.08f}));
    BookPile(at.At({0.45f, 0.73f, -0.05f}));
    // Turned round because a chair faces +z by itself, and here the desk lies on its -z side.
    Chair(at.At({-0.15f, 0, 0.5f}, 180), kBlue);
}

void Rug(const Builder& at, Vec2 size, Color color) {
    const Area area{-size.x / 2, size.x / 2, -size.y / 2, size.y / 2};
    std::vector edging{Volume(area, -1, 0)};
    // The middle is cut out of the edging, so both can lie at the same height without overlapping.
    // Only the plan of the pieces is used; their depth just gives Subtract something to cut. Both
    // sides of `size` must exceed 0.28 for a middle to remain.
    Subtract(edging, {area.Grown(-0.14f), -1, 0});
    for (const Volume& piece : edging) at.Floor(piece.Plan(), 0.01f, Paler(color, 0.55f));
    at.Floor(area.Grown(-0.14f), 0.01f, color);
}

void Bin(const Builder& at, Color color) {
    at.Add(Lathe({{0.16f, 0}, {0.2f, 0.55f}, {0.17f, 0.55f}, {0, 0.3f}}, 7).Paint(color));
}

void Carton(const Builder& at, Vec3 size) {
    at.Box({0, 0, 0}, size, Darker(Rgb(0xdcb27a), at.Roll().Between(0.86f, 1)));
    at.Plate({0, size.y * 0.8f, size.z / 2 + 0.005f}, {0.08f, size.y * 0.4f}, kCream);
}

void Computer(const Builder& at) {
    at.Box({0, 0, -0.04f}, {0.08f, 0.14f, 0.05f}, kSlate);
    at.Box({0, 0.1f, 0}, {0.52f, 0.34f, 0.04f}, kInk);
    // The paint goes on before the move, so `point.y` counts from the middle of the screen and
    // splits it into an upper and a lower colour.
    at.Add(Quad({0.47f, 0.29f})
               .Paint([](Vec3 point) { return point.y > 0 ? kBlue : Paler(kSky); })
               .Move({0, 0.27f, 0.025f}),
           Finish::Glow);
    at.Plate({0.06f, 0.29f, 0.03f}, {0.22f, 0.15f}, kWhite, Finish::Glow);
    at.Box({0, 0, 0.24f}, {0.4f, 0.02f, 0.14f}, kSlate);
}

void BookPile(const Builder& at) {
    // One set of dice serves the whole pile, so that angle and colour are drawn afresh for each
    // book.
    Dice dice = at.Roll();
    for (int i = 0; i < 3; ++i) {
        const float yawDeg = dice.Between(-15, 15);
        at.At({0, 0.04f * i, 0}, yawDeg).Box({0, 0, 0}, {0.2f, 0.04f, 0.28f}, dice.Pick(kBrights));
    }
}

void Trophy(const Builder& at) {
    at.Box({0, 0, 0}, {0.16f, 0.07f, 0.16f}, kWalnut);
    at.Add(Lathe({{0.06f, 0.07f}, {0.018f, 0.15f}, {0.1f, 0.25f}, {0.12f, 0.38f}, {0, 0.3f}}, 7).Paint(kYellow));
}

}  // namespace art
