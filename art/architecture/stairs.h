#pragma once

#include "architecture/builder.h"

namespace art {

struct Flight {
    float width = 2;
    float run = 3;
    float rise = 1.5f;
    Color tread = palette::kStone;
    Color riser = palette::kWhite;
};

/// Climbs from the builder's origin towards +z. Feet meet a smooth ramp, not the steps.
void Stairs(const Builder& foot, const Flight& flight);

/// A solid handrail on balusters, between two points at the level of the feet.
void Railing(const Builder& at, Vec3 from, Vec3 to, Color color, float height = 1);

/// A solid floor in mid-air whose top is at `y`.
void Landing(const Builder& at, const Area& area, float y, Color color);

/// A low wall with a coping, along the edge of a roof.
void Parapet(const Builder& roof, const Stretch& stretch, Color wall, Color coping, float height = 0.9f);

}  // namespace art
