#pragma once

#include "people/figure/garments.h"

// What is sewn or painted onto a top. `ease` is that of the top. A point on it is (x, height) in metres.
namespace art::people {

inline constexpr Color kWhite = Rgb(0xffffff), kGold = Rgb(0xf2c14e), kCharcoal = Rgb(0x3f4052), kNavy = Rgb(0x36436e);

/// A ribbon tied in a bow that reaches `radius` to either side. It faces +z.
Shape Bow(float radius, Color color);

/// A strip down the front, through rows of (half its width, height).
Shape Bib(const std::vector<Vec2>& rows, float ease);

/// The V of a shirt inside a jacket or a sweater.
void AddShirtFront(Figure& figure, Color color, float bottomY, float ease = 0.008f);
void AddShirtCollar(Figure& figure, Color color, float ease = 0.008f);
void AddStandCollar(Figure& figure, const Fabric& fabric);
/// Lapels, on the Extra panel.
void AddLapels(Figure& figure, const Fabric& fabric, float bottomY, float ease = 0.008f);
/// With its square flap behind, on the Extra panel.
void AddSailorCollar(Figure& figure, const Fabric& fabric, Color stripe);
void AddNeckBow(Figure& figure, Color color, float radius = 0.065f);
void AddNeckerchief(Figure& figure, Color color);
void AddTie(Figure& figure, Color color, float bottomY = 1.12f);
void AddBelt(Figure& figure, Color color, std::optional<Color> buckle, float y = kWaistY, float ease = 0.008f);
/// Lying on the back, on the Extra panel.
void AddHood(Figure& figure, const Fabric& fabric);
/// On the Extra panel.
void AddApron(Figure& figure, const Fabric& fabric);
/// A pouch, badge or pack standing on the front or the back.
void AddBlock(Figure& figure, Vec3 center, Vec3 size, Color color);

/// The Body panel's point for a point on the top.
constexpr Vec2 At(float x, float y) { return {x, -y}; }

void PaintLine(Figure& figure, Vec2 from, Vec2 to, Color color, float width = 0.005f);
void PaintBand(Figure& figure, float topY, float bottomY, Color color);
void PaintButtons(Figure& figure, float x, float topY, float bottomY, int count, Color color, float radius = 0.011f);
void PaintPocket(Figure& figure, Vec2 center, Vec2 size, Color seam);
void PaintRibbing(Figure& figure, float hemY, Color color);
void PaintLabel(Figure& figure, std::string_view text, Vec2 center, float size, Color color);
void PaintBackLabel(Figure& figure, std::string_view text, float y, float size, Color color);
/// Down the outside of the sleeves, or of the trouser legs.
void PaintSideStripes(Figure& figure, Panel panel, Color color);

}  // namespace art::people
