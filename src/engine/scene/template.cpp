/*
 * Builds templates in layers: a description's base is copied in first, and its own fields,
 * components and children then go over it. Children pass through the same routine, so each may
 * name a base and nest further. ParseTemplate drives this for a whole file and adds a scene's
 * objects last.
 */
#include "engine/scene/template.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/asset_library.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// A base that is missing has been reported by the library; the object is then made without it.
void CopyBase(Template& target, const Properties& description) {
    // The copy replaces the whole target, so it must come before any other setting is applied.
    // When both keys are given, "model" decides.
    std::shared_ptr<const Template> base;
    if (const Properties& path = description["from"]) base = Assets().Load<Template>(path.As<std::string>());
    if (const Properties& path = description["model"]) base = Assets().Load<Template>(path.As<std::string>(), ".glb");
    if (base) target = *base;
}

void ApplyComponents(Template& target, const Properties& components) {
    // Only inherited components are merged into; a type the base lacks is appended each time it is
    // listed. With A inherited, settings for A, B and B give a merged A and two separate Bs.
    const std::size_t inherited = target.components.size();
    for (const Properties& settings : components.Items()) {
        const auto end = target.components.begin() + static_cast<std::ptrdiff_t>(inherited);
        const auto same = std::ranges::find(target.components.begin(), end, settings.Key(), &ComponentTemplate::type);
        same == end ? target.components.push_back({settings.Key(), settings}) : same->settings.Merge(settings);
    }
}

void ApplyChildren(Template& target, const Properties& children) {
    // Names are matched among inherited children only, so two new children may share one.
    const std::size_t inherited = target.children.size();
    for (const Properties& child : children.Items()) {
        const auto end = target.children.begin() + static_cast<std::ptrdiff_t>(inherited);
        const auto same = std::ranges::find(target.children.begin(), end, child.Get("name", ""), &Template::name);
        (same == end ? target.children.emplace_back() : *same).Apply(child);
    }
}

}  // namespace

const ComponentTemplate* Template::FindComponent(std::string_view type) const {
    const auto found = std::ranges::find(components, type, &ComponentTemplate::type);
    return found == components.end() ? nullptr : &*found;
}

void Template::Apply(const Properties& description) {
    if (!description.IsMap()) throw std::runtime_error("an object must be a map of settings");
    CopyBase(*this, description);

    // Passing the present value as the default keeps what the base set when a key is absent.
    name = description.Get("name", name);
    pose.position = description.Get("position", pose.position);
    if (const Properties& degrees = description["rotation"]) pose.rotation = FromEuler(degrees.As<Vec3>());
    pose.scale = description.Get("scale", pose.scale);
    tag = description.Get("tag", tag);
    active = description.Get("active", active);
    isStatic = description.Get("static", isStatic);
    layer = description.Get("layer", layer);
    if (layer < 0 || layer >= kLayerCount) throw std::runtime_error("the layer of " + name + " does not exist");

    ApplyComponents(*this, description["components"]);
    ApplyChildren(*this, description["children"]);
}

std::shared_ptr<const Template> ParseTemplate(const std::string& text, std::string_view defaultName) {
    const Properties description = Properties::Parse(text);
    auto result = std::make_shared<Template>();
    result->Apply(description);
    // Apply may have left the base's name here; a file that gives no name of its own takes the
    // default instead.
    if (!description["name"]) result->name = defaultName;
    ApplyChildren(*result, description["objects"]);
    return result;
}

}  // namespace engine
