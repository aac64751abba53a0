#pragma once

#include "people/figure/figure.h"

// The pieces that make up a figure's body. Heights are metres above the ground.
namespace art::people {

inline constexpr float kCollarY = 1.338f, kWaistY = 0.95f, kHipHemY = 0.79f, kKneeHemY = 0.43f, kAnkleHemY = 0.1f;

/// Where a sleeve ends, in metres from the body's middle.
inline constexpr float kShortSleeve = 0.3f, kLongSleeve = 0.58f;

/// A point on the tube that every top and skirt is cut to. `ease` is the room added all round, and `turn` runs from
/// -1 at the back through 0 at the front to 1 at the back again.
Vec3 BodyPoint(float turn, float y, float ease);
/// The same, at `x` on the front or the back.
Vec3 FrontPoint(float x, float y, float ease);
Vec3 BackPoint(float x, float y, float ease);

/// The part of that tube between two heights and within `turn` of the front.
Shape BodyTube(float topY, float bottomY, float ease, float turn = 1);

struct TopCut {
    float hemY = kHipHemY;
    float ease = 0.008f;
    float sleeveEnd = kLongSleeve;
    float sleeveFlare = 0;  ///< Added to the sleeve's radius at its end.
    std::optional<Color> cuff;
};

/// With the arms and hands that come out of it.
void AddTop(Figure& figure, const Fabric& body, const Fabric& sleeves, const TopCut& cut,
            std::optional<Color> gloves = {});
void AddTop(Figure& figure, const Fabric& fabric, const TopCut& cut = {});

/// Knee-length and closed underneath, over opaque leggings. With no `pleats` it hangs smooth.
void AddSkirt(Figure& figure, const Fabric& fabric, int pleats, Color leggings);
void AddTrousers(Figure& figure, const Fabric& fabric, float hemY = kAnkleHemY, float ease = 0.01f);
/// Knee-length, with the shins below in `shins`.
void AddShorts(Figure& figure, const Fabric& fabric, Color shins, float ease = 0.016f);
void AddSocks(Figure& figure, Color color, float topY, std::optional<Color> stripe = {});

struct ShoeCut {
    float size = 1;
    float shaftY = 0;  ///< The top of a boot.
    std::optional<Color> strap;
};

void AddShoes(Figure& figure, Color upper, Color sole, const ShoeCut& cut = {});

/// Rings of colour round both arms or legs, just outside a sleeve or a trouser leg of that `ease`.
void AddArmBands(Figure& figure, Color color, float fromX, float toX, float ease);
void AddLegBands(Figure& figure, Color color, float topY, float bottomY, float ease);

}  // namespace art::people
