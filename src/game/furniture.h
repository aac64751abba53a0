#pragma once

#include <array>

#include "core/types.h"

namespace GameManager {

/// Furnishes the high school's warehouse and classrooms.
void InitSchoolDeskChair();

/// Holds the body of `m` in place until the player takes it or knocks it loose.
void Freez(ObjectHandle m);

/// Takes a piece that the player has just added. The oldest goes when there are too many.
void UpdateDeskChairCache(ObjectHandle m);

/// The spots in the corridor before the classrooms' front doors, floor by floor. From a missing door on they are zero.
inline std::array<Vec3, 15> _allFloorFrontDoorPosArray{};
void InitAllFloorDoorPos();

}  // namespace GameManager

namespace Kaban {

/// A school bag of the type "M" or "F", at `pos` below `p`.
ObjectHandle Add(std::string_view type, ObjectHandle p = {}, Vec3 pos = Vec3(0));

}  // namespace Kaban
