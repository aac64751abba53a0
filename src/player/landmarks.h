#pragma once

#include "core/types.h"

// The objects that the player knows by name, and what touching them does.
namespace Landmarks {

enum class Outcome { GoOn, Done };

/// Reports a discovery or opens a shop. A handler registered with the player takes the place of this.
Outcome Find(ObjectHandle m);

/// Starts a game or offers an instrument.
Outcome Use(ObjectHandle m);

void Leave(const engine::SceneObject& m);

}  // namespace Landmarks
