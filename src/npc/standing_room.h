#pragma once

#include <optional>

#include "core/types.h"

// Where a newcomer has room to stand, as it is drawn.
namespace Footing {

/// The room a character is drawn in as it stands now: how far from its upright axis, whichever way it turns, and how
/// high. Drawn heads, necks and tails reach well beyond the colliders.
struct Room {
    float radius = 0;
    float height = 0;
    engine::Bounds body;  ///< In the character's own frame, about its feet.
};
Room RoomOf(const engine::SceneObject& figure);

struct Stance {
    Vec3 feet{0};
    std::optional<float> yawDeg;  ///< The one way it fits, when it cannot turn there.
    float scale = 1;              ///< Of its size as it was brought in: less where it fits nowhere as it is.
    bool fits = true;             ///< False where it fits nowhere near, and stays at the spot it was given.
};

/// Where `figure`, brought in at `pos`, has room to stand and to turn: `pos`, or the nearest such spot in sight on the
/// same floor, clear of walls and furniture, of everybody else as they stand and of the room the player takes to turn.
/// Where a large animal finds none, the nearest spot where it fits one way, facing that way; where it fits nowhere in
/// the room as it is and it `mayShrink`, which only an animal may, the largest of a few smaller sizes at which it does.
/// `pos`, at its own size, when there is none of those either: a person stays as tall as they are.
Stance RoomToStandNear(Vec3 pos, const engine::SceneObject& figure, bool mayShrink);

/// Puts `figure` as `stance` has it.
void Take(engine::SceneObject& figure, const Stance& stance);

}  // namespace Footing
