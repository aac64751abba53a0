/*
 * Finds a type's maker by name and runs it, so a known name gives a new, unattached component.
 */
#include "engine/scene/component_registry.h"

#include "engine/base/log.h"

namespace engine {

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
    if (const auto maker = _makers.find(name); maker != _makers.end()) return maker->second();
    LogWarning("There is no component type \"{}\"", name);
    return nullptr;
}

}  // namespace engine
