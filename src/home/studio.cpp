#include "home/studio.h"

#include <algorithm>
#include <cmath>

#include "core/hub.h"
#include "core/objects.h"
#include "core/widgets.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace {

// What the studio shows at its own size: a student from head to foot, and the room that an animal needs to turn.
constexpr float kFramedHeight = 6.6f;
constexpr float kFramedRadius = 4.3f;

/// How far the camera stands beside the stage on a 16:9 screen.
constexpr float kCameraOffset = 4.1f;

/// Small animals are magnified by less than it takes to fill the frame, so that they still look small.
constexpr float kMagnifyExponent = 0.75f;

float SizeAgainstFrame(const engine::SceneObject& avatar) {
    float size = 0;
    for (const auto& mesh : avatar.GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        const engine::Bounds bounds = mesh->PosedBounds();
        const Vec3 reach = glm::max(bounds.max - avatar.Position(), avatar.Position() - bounds.min);
        size = std::max({size, reach.y / kFramedHeight, reach.z / kFramedRadius});
    }
    return size > 0 ? size : 1;
}

}  // namespace

void FrameInStudio(const engine::SceneObject& avatar) {
    const float size = SizeAgainstFrame(avatar);
    const ObjectHandle studio = engine::Find("/Studio");
    studio->SetPosition(avatar.Position());
    Com::SC(studio, size < 1 ? std::pow(size, kMagnifyExponent) : size);
    Com::PosX(Com::_camera->Owner(), Com::_screen_rate_diff * kCameraOffset);
}
