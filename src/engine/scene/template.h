#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/properties.h"

namespace engine {

struct ComponentTemplate {
    std::string type;
    Properties settings;

    /// Used in place of the registry for a component that needs more than settings, such as a model's mesh.
    std::function<std::unique_ptr<Component>()> make;
};

/// The recipe for an object and all below it. docs/assets.md describes the files.
struct Template {
    std::string name;
    Pose pose;
    std::string tag;
    int layer = 0;
    bool active = true;
    bool isStatic = false;
    std::vector<ComponentTemplate> components;
    std::vector<Template> children;

    /// Null when this object has no such component.
    const ComponentTemplate* FindComponent(std::string_view type) const;

    /// Takes over whatever `description`, one object of a template file, says. Throws when that is malformed.
    void Apply(const Properties& description);
};

/// Reads a template or scene file; a scene's objects become the children. Throws when it is malformed.
std::shared_ptr<const Template> ParseTemplate(const std::string& text, std::string_view defaultName);

}  // namespace engine
