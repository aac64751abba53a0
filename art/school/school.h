#pragma once

#include "architecture/building.h"

// The high school, its grounds and its pool.
namespace art::school {

inline constexpr float kGroundFloorY = -1.26f;
inline constexpr float kStoreyM = 3;
inline constexpr float kRoomHeightM = 2.76f;
inline constexpr int kStoreys = 3;

/// Storeys count from 0, and the roof is the one above the last.
constexpr float FloorY(int storey) { return kGroundFloorY + kStoreyM * storey; }

inline constexpr Area kMainBlock{-7.85f, 3.8f, -8.25f, 69.25f};
inline constexpr Area kNorthBlock{-7.85f, -0.3f, 69.25f, 81};
inline constexpr Area kEntranceBlock{-19, -7.85f, 21, 32};
inline constexpr Area kPoolDeck{-25, 36, 99, 134};

inline constexpr ShellStyle kWalls{.wall = Rgb(0xfaf0dc), .roof = Rgb(0xa9c9b4), .plinthHeight = 0.85f};

void BuildSchoolhouse(const Builder& world);
void BuildEntrance(Building& school);
void BuildStairwells(Building& school);
void BuildPool(const Builder& world);
void BuildGrounds(const Builder& world);

/// `number` counts from 1, south to north.
void FurnishClassroom(const Space& room, int storey, int number);
void FurnishWarehouse(const Space& room);
void FurnishStaffRoom(const Space& room);
void FurnishPrincipalsOffice(const Space& room);

}  // namespace art::school
