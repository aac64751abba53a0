/*
 * Describes how each finish looks and lays its pattern over meshes. MaterialOf paints one square,
 * repeating tile for the finishes that have a pattern, and MapPattern sets the texture coordinates
 * that spread this tile. Both index the same table by the value of Finish, so its rows and the
 * enum must keep the same order. The random shades and spots come from dice with fixed seeds, so a
 * pattern comes out the same each time.
 */
#include "architecture/finishes.h"

#include "architecture/dice.h"
#include "kit/picture.h"

namespace art {
namespace {

constexpr int kPatternPixels = 256;
constexpr float kSide = kPatternPixels;

Color Grey(float value) { return {value, value, value, 1}; }

/// Also fills the copies that reach in from the neighbouring repeats.
void FillWrapped(Painter& painter, const Path& path, const Paint& paint) {
    // Nine copies, one tile apart, make the edges match. A spot at x = 250 with a radius of 20
    // runs over the right edge by 14, and its copy at -6 fills those 14 pixels on the left. A path
    // may reach at most one tile beyond the edge.
    for (const float x : {-kSide, 0.0f, kSide}) {
        for (const float y : {-kSide, 0.0f, kSide}) {
            // Without saving and restoring, the shifts would add up from copy to copy.
            painter.Save();
            painter.Translate({x, y});
            painter.Fill(path, paint);
            painter.Restore();
        }
    }
}

/// Blocks of slightly different shades with joints between them. Each row starts `stagger` of a block further on.
void Courses(Painter& painter, int columns, int rows, float stagger, float jointShade, float darkest) {
    Dice dice(Vec3(columns, rows, 0));
    const Vec2 size(kSide / columns, kSide / rows);
    painter.Fill(Path::Rect({0, 0}, Vec2(kSide)), Grey(jointShade));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Only the fraction of the shift counts: at a stagger of 0.42, row 3 starts 0.26 of a
            // block along. Its last block runs over the right edge and wraps round.
            const Vec2 corner = size * Vec2(column + glm::fract(row * stagger), row);
            // Each block is inset by 0.6 pixels on every side, so 1.2 pixels of the joint colour
            // show between two.
            FillWrapped(painter, Path::Rect(corner + 0.6f, size - 1.2f, 1.5f), Grey(dice.Between(darkest, 1)));
        }
    }
}

void Mottle(Painter& painter, int count, float radius, Color color) {
    Dice dice(Vec3(count, radius, color.r));
    for (int i = 0; i < count; ++i) {
        const Vec2 center{dice.Between(0, kSide), dice.Between(0, kSide)};
        const float reach = radius * dice.Between(0.6f, 1.2f);
        // Fades to the same colour at zero alpha, so the rim does not drift towards another hue.
        FillWrapped(painter, Path::Circle(center, reach), Paint::Radial(center, color, reach, Color(Vec3(color), 0)));
    }
}

void PaintChecks(Painter& painter) {
    // Darkens two squares on the diagonal; the other two keep the white that MaterialOf starts
    // with.
    for (const float corner : {0.0f, kSide / 2}) painter.Fill(Path::Rect(Vec2(corner), Vec2(kSide / 2)), Grey(0.84f));
}

void PaintGrass(Painter& painter) {
    Mottle(painter, 26, 52, {0.78f, 0.88f, 0.8f, 0.55f});
    Mottle(painter, 420, 2.6f, {0.7f, 0.82f, 0.7f, 0.7f});
    Mottle(painter, 200, 2.2f, {1, 1, 1, 0.9f});
}

void PaintGrit(Painter& painter) {
    Mottle(painter, 20, 60, {0.9f, 0.9f, 0.9f, 0.5f});
    Mottle(painter, 700, 1.6f, {0.8f, 0.8f, 0.8f, 0.6f});
}

void PaintRipples(Painter& painter) {
    Dice dice(Vec3(0));
    painter.Fill(Path::Rect({0, 0}, Vec2(kSide)), Color(0.72f, 0.86f, 0.93f, 1));
    Mottle(painter, 24, 44, {0.6f, 0.78f, 0.9f, 0.6f});
    for (int i = 0; i < 46; ++i) {
        const Vec2 center{dice.Between(0, kSide), dice.Between(0, kSide)};
        FillWrapped(painter, Path::Ellipse(center, {dice.Between(6, 18), 1.6f}), Color(1, 1, 1, 0.8f));
    }
}

struct Recipe {
    const char* name;
    // The width of one tile in the world; 0 means no pattern. Bricks fit 6 by 16 into 2.4, which
    // makes each 0.4 by 0.15.
    float repeatM = 0;
    void (*paint)(Painter&) = nullptr;
};

// clang-format off
/// In the order of Finish.
constexpr Recipe kRecipes[] = {
    {"Matte"},
    {"Glow"},
    {"Glass"},
    {"Sign"},
    {"LitSign"},
    {"Planks",  2.4f, [](Painter& painter) { Courses(painter, 2, 12, 0.42f, 0.72f, 0.9f); }},
    {"Tiles",   2.0f, [](Painter& painter) { Courses(painter, 4, 4, 0, 0.8f, 0.96f); }},
    {"Checks",  1.4f, PaintChecks},
    {"Paving",  3.0f, [](Painter& painter) { Courses(painter, 5, 8, 0.5f, 0.78f, 0.91f); }},
    {"Bricks",  2.4f, [](Painter& painter) { Courses(painter, 6, 16, 0.5f, 0.76f, 0.88f); }},
    {"Grass",   9.0f, PaintGrass},
    {"Grit",    7.0f, PaintGrit},
    {"Ripples", 9.0f, PaintRipples},
};
// clang-format on

}  // namespace

Material MaterialOf(Finish finish) {
    const Recipe& recipe = kRecipes[static_cast<int>(finish)];
    Material material{.name = recipe.name, .unlit = finish == Finish::Glow || finish == Finish::LitSign};
    if (finish == Finish::Glass) material.alpha = Material::Alpha::Blend;
    // Finishes without a painter get no texture at all.
    if (recipe.paint) {
        Painter painter(kPatternPixels, kPatternPixels, Color(1));
        recipe.paint(painter);
        material.texture = painter.ToTexture();
    }
    return material;
}

void MapPattern(Mesh& mesh, Finish finish) {
    // The coordinates of signs already point into their picture and must survive.
    if (finish == Finish::Sign || finish == Finish::LitSign) return;
    const float repeatM = kRecipes[static_cast<int>(finish)].repeatM;
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 at = vertex.position;
        const Vec3 facing = glm::abs(vertex.normal);
        const Vec2 onWall(facing.x > facing.z ? at.z : at.x, at.y);
        // Normals within 60 degrees of the vertical count as floor and use x and z; steeper faces
        // use their height and the horizontal axis they run along. As only position matters,
        // neighbouring meshes in one space continue each other's pattern.
        vertex.uv = repeatM > 0 ? (facing.y > 0.5f ? Vec2(at.x, at.z) : onWall) / repeatM : Vec2(0);
    }
}

}  // namespace art
