#pragma once

#include "core/types.h"

/// The colours that the player gives a worn item. They are stored by the item's object name and material name.
namespace SliderManager {

/// Opens the colour panel for `target0`. Closing it stores the colours.
void Add(ObjectHandle target0);

/// Applies the stored colours, in either scene. A material without one keeps its own.
void LoadColor(ObjectHandle target0);

}  // namespace SliderManager
