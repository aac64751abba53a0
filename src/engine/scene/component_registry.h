#pragma once

#include <memory>

#include "engine/base/strings.h"
#include "engine/scene/component.h"

namespace engine {

/// The component types that templates and scenes may name.
class ComponentRegistry {
public:
    template <class T>
    void Add(std::string name) {
        _makers[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }

    /// Null, with a warning, for an unknown type.
    std::unique_ptr<Component> Make(std::string_view name) const;

private:
    StringMap<std::unique_ptr<Component> (*)()> _makers;
};

ComponentRegistry& Components();

}  // namespace engine
