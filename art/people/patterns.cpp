/*
 * Paints the cloth patterns as square pictures that repeat without a seam, then writes each one
 * and a contact sheet of them. Tile does the repeating, and the other functions paint on the unit
 * square without caring about its edges. Their painting must come out the same at every call,
 * because Tile calls them nine times for one picture.
 */
#include "kit/picture.h"
#include "people/groups.h"

namespace art::people {
namespace {

constexpr int kTileSizePx = 256;
constexpr Color kWhite = Rgb(0xffffff), kPaper = Rgb(0xfbf6ec);

/// `draw` paints the unit square. What it paints past an edge comes back in at the other, so the tile repeats.
Picture Tile(Color ground, const std::function<void(Painter&)>& draw) {
    Painter painter(kTileSizePx, kTileSizePx, ground);
    painter.Scale(Vec2(kTileSizePx));
    // Cell 0 is shifted by (-1, -1), cell 4 not at all and cell 8 by (1, 1). A shape may thus
    // stick out by up to one tile and still be completed. Restore keeps the shifts from adding up.
    for (int cell = 0; cell < 9; ++cell) {
        painter.Save();
        painter.Translate({cell % 3 - 1, cell / 3 - 1});
        draw(painter);
        painter.Restore();
    }
    return painter.ToPicture();
}

void Blossom(Painter& painter, Vec2 center, Vec2 radii, Color petals, Color heart) {
    painter.Save();
    painter.Translate(center);
    painter.Scale(radii);
    for (int petal = 0; petal < 5; ++petal) {
        // The turns add up, so five of them go once round. They follow the scaling, so unequal
        // radii flatten the flower as a whole.
        painter.Rotate(72);
        painter.Fill(Path({0, 0})
                         .CurveTo({-0.7f, -0.6f}, {-0.14f, -1})
                         .LineTo({0, -0.84f})
                         .LineTo({0.14f, -1})
                         .CurveTo({0.7f, -0.6f}, {0, 0}),
                     petals);
    }
    // Painted last, to cover the point where the petals meet.
    painter.Fill(Path::Circle({0, 0}, 0.16f), heart);
    painter.Restore();
}

void CherryBlossoms(Painter& painter) {
    Blossom(painter, {0.27f, 0.3f}, Vec2(0.24f), kWhite, Rgb(0xf06292));
    Blossom(painter, {0.76f, 0.76f}, Vec2(0.19f), Rgb(0xf473a0), kWhite);
    for (const Vec2 petal : {Vec2(0.72f, 0.22f), Vec2(0.9f, 0.42f), Vec2(0.2f, 0.8f), Vec2(0.44f, 0.68f)}) {
        painter.Fill(Path(petal).CurveTo(petal + Vec2(0.16f, -0.02f), petal + Vec2(0.04f, 0.16f), petal), kWhite);
    }
}

/// A tile is six times as tall as it is wide on the cloth, so the flowers are painted squat.
void SummerFlowers(Painter& painter) {
    // Rows are a third of a tile apart, and the blue flowers sit half a step lower. Stretched six
    // times, a radius of 0.066 becomes 0.396, close to the 0.4 across.
    for (const float y : {0.0f, 0.333f, 0.667f}) {
        Blossom(painter, {0.25f, y}, {0.4f, 0.066f}, Rgb(0xff9ec0), kWhite);
        Blossom(painter, {0.75f, y + 0.167f}, {0.32f, 0.054f}, Rgb(0xbfe3ff), Rgb(0xffe066));
    }
}

/// Arrow feathers, pointing up and down by turns.
Picture Yagasuri(Color dye) {
    return Tile(kPaper, [&](Painter& painter) {
        // A feather is 0.55 long and the strip after it 0.45, which together fill one tile. The
        // second column starts half a tile down and runs past the edge, where Tile brings it back
        // in.
        for (const auto& [x, slant, top] : {std::tuple{0.25f, 0.25f, 0.0f}, {0.75f, -0.25f, 0.5f}}) {
            for (const float side : {-1, 1}) {
                // Starting 0.02 to each side leaves a slit of paper, 0.04 wide, as the shaft.
                const Vec2 shaft(x + side * 0.02f, top), edge(x + side * 0.25f, top + slant), length(0, 0.55f);
                painter.Fill(Path::Polyline({shaft, edge, edge + length, shaft + length}), dye);
            }
            painter.Fill(Path::Rect({x - 0.02f, top + 0.55f}, {0.04f, 0.45f}), dye);
        }
    });
}

void Chequer(Painter& painter) {
    // Two squares on the diagonal are enough, since the ground shows through as the other two.
    for (const float at : {0.0f, 0.5f}) painter.Fill(Path::Rect(Vec2(at), Vec2(0.5f)), Rgb(0x33487f));
}

void Camouflage(Painter& painter) {
    constexpr Color kColors[] = {Rgb(0x4d6136), Rgb(0xb3ab74), Rgb(0x6b5138)};
    for (int i = 0; i < 66; ++i) {
        // Multiples of two fixed fractions scatter the blots evenly without random numbers: blot 1
        // is at (0.75, 0.57) and blot 2 at (0.51, 0.14). So all nine passes agree.
        const Vec2 center = glm::fract(Vec2(0.7549f, 0.5698f) * static_cast<float>(i));
        const Vec2 lobe = Vec2(std::cos(i * 2.1f), std::sin(i * 2.1f)) * 0.04f;
        for (const Vec2 at : {center, center + lobe}) painter.Fill(Path::Ellipse(at, {0.05f, 0.028f}), kColors[i % 3]);
    }
}

}  // namespace

void BakePatterns(const Output& output) {
    const SheetCell patterns[] = {
        {"Img/ClothTex_Sakura", Tile(Rgb(0xffc2d6), CherryBlossoms)},
        {"Img/ClothTex_YagasuriPurple", Yagasuri(Rgb(0x7d4aa8))},
        {"Img/ClothTex_YagasuriBlack", Yagasuri(Rgb(0x33323f))},
        {"Img/ClothTex_YagasuriPink", Yagasuri(Rgb(0xf0709c))},
        {"Img/ClothTex_YagasuriLightBlue", Yagasuri(Rgb(0x5cb8ea))},
        {"Img/GaraIchimatu", Tile(kPaper, Chequer)},
        {"Img/PatternMeisai", Tile(Rgb(0x7f9358), Camouflage)},
        {"Img/TexYukata", Tile(Rgb(0x2f3f80), SummerFlowers)},
    };
    for (const auto& [path, picture] : patterns) output.WritePicture(path, picture);
    output.WriteSheet("patterns", [&] { return ContactSheet(patterns, 8); });
}

}  // namespace art::people
