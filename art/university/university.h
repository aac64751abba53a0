/*
 * Holds the measurements that the university's parts have to agree on and declares the functions
 * that build and furnish it. The Build functions work on the whole site or on the shared Building,
 * while each Furnish function fills the one Space it is given.
 */
#pragma once

#include "architecture/building.h"

// The university: its campus, its sports ground and the one building that holds all its rooms.
namespace art::university {

inline constexpr float kLowerFloorY = -0.8f;
inline constexpr float kUpperFloorY = 2.752f;
inline constexpr float kRoofY = 7.16f;

// The wings, from west to east.
inline constexpr Area kWestWing{-146.3f, -131.8f, 108.7f, 138.3f};
// An Area lists west, east, south and north edges. Neighbouring wings repeat the edge they share,
// such as -131.8 here and in the west wing, so both have to move together or a gap or overlap
// appears.
inline constexpr Area kHallWing{-131.8f, -112.8f, 121.7f, 138.3f};
inline constexpr Area kNorthWing{-112.8f, -65.7f, 126.7f, 138.3f};
inline constexpr Area kEastWing{-78.3f, -65.7f, 114, 126.7f};
inline constexpr Area kGymWing{-85.3f, -66.7f, 79.7f, 114};
inline constexpr Area kWings[] = {kWestWing, kHallWing, kNorthWing, kEastWing, kGymWing};

inline constexpr float kFrontDoorX = -121.5f;
// Both this door and the front one lie within the hall wing's x range, -131.8 to -112.8.
inline constexpr float kBackDoorX = -128;
inline constexpr float kGymDoorZ = 82.9f;

void BuildCampus(const Builder& world);
void BuildSportsGround(const Builder& level);
void BuildExterior(const Builder& world, Building& building);
void BuildInterior(Building& building);

void FurnishCafeteria(const Space& room);
void FurnishKitchen(const Space& room);
void FurnishTheatre(const Space& room);
void FurnishGym(const Space& room);

void FurnishComputerRoom(const Space& room);
void FurnishScienceRoom(const Space& room);
void FurnishCraftRoom(const Space& room);
void FurnishSocialStudiesRoom(const Space& room);
void FurnishLectureRoom(const Space& room);

void FurnishCouncilRoom(const Space& room);
void FurnishDirectorsOffice(const Space& room);
void FurnishStudentAffairs(const Space& room);
void FurnishGymStore(const Space& room);
void FurnishChangingRoom(const Space& room, Color color);
void FurnishRestroom(const Space& room, Color color);
void FurnishMysteriousRoom(const Space& room);

}  // namespace art::university
