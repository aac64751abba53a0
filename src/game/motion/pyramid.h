#pragma once

namespace GameManager {

/// Stacks students in 2 to 4 tiers in front of the player. Each holds still until the player bumps into it.
void Piramid(int tiers);

}  // namespace GameManager
