/*
 * Loads solid boxes from settings, each as six numbers, low corner then high, and lists the
 * occluder in the render world while it is enabled.
 */
#include "engine/render/occluder.h"

#include "engine/render/render_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Without a renderer on the object, `_wall` is null and the boxes count as solid by themselves.
bool Occluder::IsSolid() const { return !_boxes.empty() && (!_wall || _wall->IsEnabled()); }

void Occluder::Load(const Properties& settings) {
    _facing = settings.Get("facing", _facing);
    for (const Properties& box : settings["boxes"].Items()) {
        const auto number = [&](std::size_t index) { return box.Items().at(index).As<float>(); };
        _boxes.push_back({{number(0), number(1), number(2)}, {number(3), number(4), number(5)}});
        _bounds.Include(_boxes.back());
    }
}

void Occluder::OnEnable() {
    _wall = Owner().GetComponent<Renderer>();
    Rendering().occluders.Add(*this);
}

void Occluder::OnDisable() { Rendering().occluders.Remove(*this); }

}  // namespace engine
