#pragma once

#include "architecture/builder.h"

// The trim of doors and windows. The builder stands on the wall's face, below the middle of the opening.
namespace art {

/// The casing, and the lining and threshold as far as `depth` into the wall.
void Doorway(const Builder& at, Vec2 size, float depth, Color color);

/// The lining, sill and glazing bars of a window that is seen through.
void WindowFromWithin(const Builder& at, Vec2 size, float depth, Color color);

/// A frame and panes laid on the wall. Some windows stay lit at night.
void WindowFromWithout(const Builder& at, Vec2 size, Color frame, float litShare = 0.45f);

/// One pane facing +z that mirrors the sky or, when `lit`, shows a lamp behind it.
void Pane(const Builder& at, Vec3 center, Vec2 size, bool lit);

}  // namespace art
