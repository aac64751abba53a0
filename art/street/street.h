/*
 * Holds the footprints of the street's buildings and the functions that build and furnish them.
 * The footprints are shared: the ground is cut open under five of them and the walls are set on
 * the same numbers, so a change here moves both together.
 */
#pragma once

#include "architecture/building.h"

// The shopping street with its car loop, and the player's home. The shops face north.
namespace art::street {

// West, east, south, north. The north edge is the front, here 20.4, where the footway along the
// shops begins.
inline constexpr Area kDojo{-74.9f, -55.5f, 1, 20.4f};
inline constexpr Area kCafe{-95.9f, -82.8f, 7.6f, 22.2f};
inline constexpr Area kStore{-120, -105, 11, 26};
inline constexpr Area kGasStation{-146, -131, 12, 30};
// Shares the line x = -146 with the gas station, so widening either one makes them overlap.
inline constexpr Area kYellowRoom{-153, -146, 13, 20};
inline constexpr Area kHome{-208, -196, 20, 36};

void BuildRoads(const Builder& world);
void BuildNeighbourhood(const Builder& world);
void BuildDojo(const Builder& world);
void BuildCafe(const Builder& world);
void BuildStore(const Builder& world);
void BuildStalls(const Builder& world);
void BuildHome(const Builder& world);

void FurnishLivingRoom(const Space& room, const Space& nook);
void FurnishBathroom(const Space& room);
void FurnishLavatory(const Space& room);
void FurnishBedroom(const Space& room);

}  // namespace art::street
