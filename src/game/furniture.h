#pragma once

#include "core/types.h"

namespace GameManager {

void InitSchoolDeskChair();

/// Takes a piece that the player has just added.
void UpdateDeskChairCache(ObjectHandle m);

}  // namespace GameManager
