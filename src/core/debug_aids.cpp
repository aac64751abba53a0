/*
 * Small probes that log an object's scripts, swap a texture or report what the camera's corner ray
 * hits. They expect their objects, and _camera, to exist.
 */
#include "core/debug_aids.h"

#include <typeinfo>

#include <glm/matrix.hpp>

#include "core/hub.h"
#include "engine/assets/asset_library.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Com {

void CheckAllComponents(ObjectHandle m) {
    const std::vector<Handle<engine::Script>> scripts = m->GetComponents<engine::Script>();
    engine::LogInfo("{} scripts", scripts.size());
    for (const Handle<engine::Script>& script : scripts) {
        // Through a reference, typeid gives the script's actual class and not engine::Script.
        const engine::Script& instance = *script;
        engine::LogInfo("{}", typeid(instance).name());
    }
}

void ChangeTexture(ObjectHandle g) {
    // If the texture cannot be loaded, the material keeps its own.
    if (auto grass = engine::Assets().Load<engine::Texture>("Grass (Hill)")) {
        g->GetComponent<engine::Renderer>()->FirstMaterial()->texture = std::move(grass);
    }
}

void CheckCameraRay() {
    engine::LogInfo("L1681 _camera = {}", _camera->Owner().Path());
    // Takes the bottom left corner of clip space back to the world. The result is homogeneous, so
    // it has to be divided by w before the eye is subtracted.
    const engine::Vec4 corner = glm::inverse(_camera->WorldToClip()) * engine::Vec4(-1, -1, 1, 1);
    const Vec3 eye = _camera->Owner().Position();
    if (const auto hit = engine::Raycast(eye, Vec3(corner) / corner.w - eye, _camera->farClip)) {
        engine::LogInfo("It sees {}", hit->collider->Owner().Path());
    }
}

}  // namespace Com
