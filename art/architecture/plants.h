#pragma once

#include "architecture/builder.h"

namespace art {

/// In full bloom. A `lush` one has twice the triangles and fallen petals, for where the player stands close.
void CherryTree(const Builder& at, bool lush = false);
void ShadeTree(const Builder& at);
void PineTree(const Builder& at);

void Shrub(const Builder& at, float radius = 0.6f);
void Hedge(const Builder& ground, const Stretch& stretch, float height = 1.1f, float thickness = 0.9f);

/// Tulips in a brick edging, centred on the builder.
void FlowerBed(const Builder& at, Vec2 size);
void Flower(const Builder& at, Color color);
void PottedPlant(const Builder& at, float height = 1.3f);

/// A belt of woodland and the hills behind it, to the left of `stretch`. Both are out of the player's reach.
void Woods(const Builder& ground, const Stretch& stretch);
void Hills(const Builder& ground, const Stretch& stretch);

}  // namespace art
