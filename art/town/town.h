#pragma once

#include "architecture/building.h"

// Akiba: the road from the yellow gate, the square, the river and the long avenue beyond it.
namespace art::town {

inline constexpr float kTownY = -1.2f;

inline constexpr Area kPlot{-222, -18, -580, -11};
inline constexpr Area kApproach{-50.5f, -35, -86, -11};
inline constexpr Area kSquare{-114, -35, -133, -86};
inline constexpr Area kChannel{kPlot.west, kPlot.east, -158, -133};
inline constexpr Area kAvenue{-70, -52, -546, -158};
inline constexpr Area kLastStreet{-180, -52, -550, -530};
inline constexpr float kCrossingZ = -192;

inline constexpr Area kGallery{-89.95f, -70, -180.3f, -161.5f};
inline constexpr Area kGameCentre{-86, -70, -233, -217};
inline constexpr Area kSobaShop{-52, -40, -266, -254};

// `level` stands on the town's ground, `world` at the origin.
void BuildStreets(const Builder& level);
void BuildRiver(const Builder& level);
void BuildSkyline(const Builder& level);
void BuildShops(const Builder& world);

// City buildings stand behind their builder, which is at the middle of their front.
/// Storeys of windows from `bottom` up to the height of `size`.
void Tower(const Builder& at, Vec3 size, Color wall, float bottom = 0);
/// A tower with a shop at its foot and signs all over.
void ShopBuilding(const Builder& at, Vec3 size);
/// A tall sign that sticks out from the wall and reads from both ways.
void BladeSign(const Builder& at, float bottom, const Artwork& artwork);

}  // namespace art::town
