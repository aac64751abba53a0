#pragma once

#include <optional>

#include "architecture/artwork.h"

// The trim of doors and windows. The builder stands on the wall's face, below the middle of the opening.
namespace art {

/// The casing, and the lining and threshold as far as `depth` into the wall.
void Doorway(const Builder& at, Vec2 size, float depth, Color color);

/// The lining, sill and glazing bars of a window that is seen through.
void WindowFromWithin(const Builder& at, Vec2 size, float depth, Color color);

/// A frame and panes laid on the wall. Some windows stay lit at night.
void WindowFromWithout(const Builder& at, Vec2 size, Color frame, float litShare = 0.45f);

/// The casing, sill, bars and glass of a window that shows the room behind it to the street.
void ShopWindowFromWithout(const Builder& at, Vec2 size, Color frame);

/// One pane facing +z that shows a room behind the glass, lamp-lit when `lit`. The room is one of the kinds of
/// Interior(), by chance unless `interior` is given.
void Pane(const Builder& at, Vec3 center, Vec2 size, bool lit, std::optional<int> interior = {});

}  // namespace art
