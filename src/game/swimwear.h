#pragma once

namespace GameManager {

/// Changes a student avatar into swimwear on reaching the pool, and back on leaving it.
void UpdateSwimwear(bool isAtPool);

}  // namespace GameManager
