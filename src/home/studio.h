#pragma once

#include "engine/scene/fwd.h"

/// Moves the home scene's stage under `avatar`, and sizes stage and camera so that a chick and an elephant both fill
/// the left of the screen. The avatar must stand at its full size.
void FrameInStudio(const engine::SceneObject& avatar);
