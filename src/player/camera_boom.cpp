#include "player/camera_boom.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "game/layers.h"

namespace {

/// Thinner than the player, so that it always fits where the boom starts.
constexpr float kLensRadius = 0.09f;

constexpr float kRegrowSharePerSec = 5;
constexpr float kMaxNearClip = 0.5f;
constexpr float kNearPlaneMargin = 1.15f;

// A camera that is forced this close rises to look over the avatar's head rather than through it.
constexpr float kCrowdedDistance = 1.1f;
constexpr float kCrowdedRise = 0.8f;

// Posts, furniture and characters may pass through the view: dodging them would make the camera jump about.
constexpr float kMinObstacleWidth = 0.7f;
constexpr float kMinMovableObstacleHeight = 2;

bool BlocksView(const engine::Collider& collider) {
    const Vec3 size = collider.WorldBounds().Size();
    if (std::max(size.x, size.z) < kMinObstacleWidth) return false;
    return !collider.Body() || size.y >= kMinMovableObstacleHeight;
}

}  // namespace

void CameraBoom::Start() {
    _restPosition = Owner().LocalPosition();
    _obstacles.layers = ~(engine::LayerBit(Layer::kChara) | engine::LayerBit(Layer::kPlayerUnHit));
    _obstacles.accept = [body = Owner().Parent()](const engine::Collider& collider) {
        return !collider.Owner().IsWithin(*body) && BlocksView(collider);
    };
}

void CameraBoom::LateUpdate() {
    const engine::SceneObject& body = *Owner().Parent();
    const auto controller = body.GetComponent<engine::CharacterController>();
    const auto camera = Owner().GetComponentInChildren<engine::Camera>();
    if (!controller || !camera) return;

    // Everything is worked out where the frame will be drawn. The boom's root is reached from inside the body, since a
    // crawling avatar may be under something lower than the pivot.
    Owner().SetLocalPosition(_restPosition);
    const Vec3 drawOffset = controller->DrawOffset();
    const Vec3 core = body.TransformPoint(controller->Center()) + drawOffset;
    const Vec3 pivot = Owner().Position() + drawOffset;
    const Vec3 root = glm::mix(core, pivot, FreeShare(core, pivot));
    const Vec3 wanted = camera->Owner().Position() + drawOffset;

    const float regrowth = 1 - std::exp(-kRegrowSharePerSec * engine::Time().RealDeltaSec());
    _extension = std::min(FreeShare(root, wanted), std::lerp(_extension, 1.0f, regrowth));
    Vec3 eye = glm::mix(root, wanted, _extension);

    const float roomyDistance = std::min(kCrowdedDistance, glm::distance(root, wanted));
    if (const float lack = roomyDistance - glm::distance(root, eye); lack > 0) {
        const Vec3 above = eye + engine::kUp * (kCrowdedRise * std::sqrt(lack / kCrowdedDistance));
        eye = glm::mix(eye, above, FreeShare(eye, above));
    }
    Owner().SetPosition(Owner().Position() + ClearNearPlane(eye, *camera) - wanted);
}

float CameraBoom::FreeShare(Vec3 from, Vec3 to) const {
    const float length = glm::distance(from, to);
    const auto hit = engine::SphereCast(from, kLensRadius, to - from, length, _obstacles);
    return hit ? hit->distance / length : 1;
}

Vec3 CameraBoom::ClearNearPlane(Vec3 eye, const engine::Camera& camera) const {
    const Vec2 screen = engine::ScreenSize();
    const float depth = std::min(camera.nearClip, kMaxNearClip) * kNearPlaneMargin;
    const Vec2 halfSize = screen / screen.y * depth * std::tan(camera.fieldOfViewDeg * engine::kPi / 360);

    for (const Vec2 side : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 toCorner = camera.Owner().TransformDirection(Vec3(side * halfSize, depth));
        const auto hit = engine::Raycast(eye, toCorner, glm::length(toCorner), _obstacles);
        if (!hit) continue;
        const Vec3 clear = eye + hit->normal * glm::dot(hit->point - (eye + toCorner), hit->normal);
        eye = glm::mix(eye, clear, FreeShare(eye, clear));
    }
    return eye;
}
