#include "app/scripts.h"

#include "devtests/move.h"
#include "engine/scene/component_registry.h"

void RegisterScripts(engine::ComponentRegistry& registry) { registry.Add<Move>("Move"); }
