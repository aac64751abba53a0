/*
 * Keeps level ground as a list of patches whose pieces do not overlap, and draws it only when
 * Build is called. Lay and Clear cut areas out of the patches laid earlier, so the latest call
 * wins; both must come before Build, which reads the patches as they then stand. The collider is
 * added once by the constructor and is not touched by later cuts. The free functions add paint,
 * kerbs, outer land and the world's edge directly to a builder.
 */
#include "architecture/ground.h"

namespace art {
namespace {

constexpr float kTileM = 48;
constexpr float kGroundThicknessM = 2;
constexpr float kPaintLiftM = 0.012f;
constexpr float kWorldEdgeHeightM = 2000;
constexpr float kWorldEdgeThicknessM = 4;

/// Tucked a little under its neighbours, so that no crack shows between them.
Shape PlainLand(const Area& area) {
    // Adding 0.2 to the size makes a 48 m tile reach 0.1 beyond its area on every side, and it
    // lies 0.01 lower so that the overlap stays hidden.
    return Quad(Vec2(area.Width(), area.Depth()) + 0.2f).Turn({-90, 0, 0}).Move(area.Center(-0.01f));
}

}  // namespace

Ground::Ground(Builder builder, const Area& area, const Cover& cover) : _builder(std::move(builder)) {
    _builder.Solid({area, -kGroundThicknessM, 0});
    Lay(area, cover);
}

void Ground::Lay(const Area& area, const Cover& cover) {
    // Must come before the push, or the new patch would be cut away as well.
    Clear(area);
    _patches.push_back({cover, {Volume(area, -1, 0)}});
}

void Ground::Clear(const Area& area) {
    // The heights match those of the volumes made in Lay, so the cut goes right through. A patch
    // that loses all its pieces stays in the list and draws nothing.
    for (Patch& patch : _patches) Subtract(patch.pieces, {area, -1, 0});
}

void Ground::Build() const {
    for (const Patch& patch : _patches) {
        for (const Volume& piece : patch.pieces) {
            for (const Area& tile : Tiles(piece.Plan(), kTileM)) {
                if (patch.cover.takesShade) {
                    _builder.Far().Floor(tile, 0, patch.cover.color, patch.cover.finish);
                } else {
                    _builder.Far().Add(PlainLand(tile).Paint(patch.cover.color), patch.cover.finish);
                }
            }
        }
    }
}

void Marking(const Builder& ground, const Area& area, Color color) { ground.Floor(area, kPaintLiftM, color); }

void Line(const Builder& ground, const Stretch& stretch, float width, Color color) {
    stretch.Divide(ground, 24, [&](const Builder& at, float length) {
        Marking(at, {-length / 2, length / 2, -width / 2, width / 2}, color);
    });
}

void DashedLine(const Builder& ground, const Stretch& stretch) {
    stretch.Divide(ground, 6, [](const Builder& at, float) { Marking(at, {-1.5f, 1.5f, -0.08f, 0.08f}); });
}

void Border(const Builder& ground, const Area& area, float width, Color color) {
    const float half = width / 2;
    // These two lines are longer by half a width at both ends to fill the corners, and the other
    // two are shorter by as much, so none overlap. Round 10 by 6 m with a width of 0.1, they
    // measure 10.1 and 5.9.
    for (const float z : {area.south, area.north})
        Line(ground, {{area.west - half, z}, {area.east + half, z}}, width, color);
    for (const float x : {area.west, area.east})
        Line(ground, {{x, area.south + half}, {x, area.north - half}}, width, color);
}

void Arc(const Builder& ground, float radius, float width, Color color, float fromDeg, float toDeg) {
    // Wide arcs get finer steps, as their corners show more: a full circle takes 24 steps at
    // radius 5 and 40 at radius 10. `toDeg` must be greater than `fromDeg`, since no steps would
    // mean dividing by zero below.
    const int steps = static_cast<int>(std::ceil((toDeg - fromDeg) / (radius > 6 ? 9 : 15)));
    std::vector<std::vector<Vec3>> rows;
    for (int i = 0; i <= steps; ++i) {
        const Vec3 outward = Euler({0, glm::mix(fromDeg, toDeg, static_cast<float>(i) / steps), 0}) * Vec3(0, 0, 1);
        rows.push_back({outward * (radius - width / 2), outward * (radius + width / 2)});
    }
    // Lifted half as high again as other paint, so that an arc shows cleanly where it crosses a
    // line.
    ground.Add(Sheet(rows).Move({0, kPaintLiftM * 1.5f, 0}).Paint(color));
}

void ZebraCrossing(const Builder& ground, const Stretch& way, float width) {
    way.Divide(ground, 1, [&](const Builder& at, float) { Marking(at, {-0.25f, 0.25f, -width / 2, width / 2}); });
}

void Kerb(const Builder& ground, const Stretch& stretch) {
    stretch.Divide(ground, 24, [](const Builder& at, float length) {
        at.Box({0, 0, 0}, {length, 0.06f, 0.22f}, palette::Paler(palette::kStone, 0.4f));
    });
}

void WorldEdge(const Builder& ground, const Stretch& stretch) {
    // The extra length carries the wall 2 m past both ends of the stretch, so that walls meeting
    // at a corner overlap.
    stretch.At(ground, 0.5f)
        .Solid({0, -10, 0}, {stretch.Length() + kWorldEdgeThicknessM, kWorldEdgeHeightM, kWorldEdgeThicknessM});
}

void Outskirts(const Builder& ground, const Area& area, Color color) {
    for (const Area& tile : Tiles(area, kTileM * 2)) {
        ground.Far().Add(PlainLand(tile).Paint(color));
    }
}

}  // namespace art
