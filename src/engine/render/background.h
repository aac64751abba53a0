#pragma once

#include "engine/render/lighting.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/view.h"

namespace engine {

/// Draws the camera's backdrop or sky wherever nothing has been drawn yet. The target must have been cleared to the
/// colour of the haze, which is all there is to a solid background and to the sky below the horizon.
void DrawBackground(const View& view, const Atmosphere& atmosphere, Vec3 towardsSun, SpriteBatch& sprites,
                    DrawStats& stats);

}  // namespace engine
