#pragma once

#include "core/types.h"

namespace GameManager {

/// "Default", "Sleep" or "Tere". Only students have faces that change.
void SetFace(std::string_view type, Chara& chara);

}  // namespace GameManager
