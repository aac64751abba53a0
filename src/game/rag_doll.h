#pragma once

#include "core/types.h"

namespace GameManager {

/// Switches the rag-doll on or off.
void SetRagDoll(Chara& chara);
void RemoveRagDoll(Chara& chara);

}  // namespace GameManager
