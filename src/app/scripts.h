#pragma once

namespace engine {
class ComponentRegistry;
}

/// Lets scenes and templates name the game's scripts.
void RegisterScripts(engine::ComponentRegistry& registry);
