#include "player/camera_boom.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "game/layers.h"
#include "player/player.h"

using engine::Bounds;

namespace {

/// Thinner than the player, so that it always fits where the boom starts.
constexpr float kLensRadius = 0.09f;
constexpr float kGrazeDistance = 0.02f;
constexpr float kGrazeCos = 0.2f;

constexpr float kEaseSharePerSec = 5;
constexpr float kMaxNearClip = 0.5f;
constexpr float kNearPlaneMargin = 1.15f;

// The game's views are made for a pivot at a human's chest.
constexpr float kStandardPivotHeight = 1.2f;
constexpr float kMinPivotHeight = 0.55f;
constexpr float kOverBackGap = 0.1f;
constexpr float kLoadAllowance = 0.8f;
constexpr float kMaxViewDrop = 0.6f;
constexpr float kChestShare = 0.76f;
constexpr float kDistancePerHeight = 1.25f;
constexpr float kDistancePerLength = 0.75f;
constexpr float kSmallestReach = 0.75f;
constexpr float kMaxDistance = 7.5f;
constexpr float kCeilingGap = 0.3f;
constexpr float kLowestEye = 0.35f;

// A camera that is forced this close to the avatar's back rises to look over it.
constexpr float kCrowdedGap = 0.9f;
constexpr float kOverheadGap = 0.7f;
constexpr float kTiltShare = 0.75f;
constexpr float kMaxTiltDeg = 45;
/// However crowded, the view's middle passes no further beyond the avatar's chest than this.
constexpr float kMostPastChestDeg = 20;
constexpr float kMaxPitchDeg = 80;
constexpr float kEngulfMargin = 0.2f;

// Posts, furniture and characters may pass through the view: dodging them would make the camera jump about.
constexpr float kMinObstacleWidth = 0.7f;
constexpr float kMinMovableObstacleHeight = 2;

bool BlocksView(const engine::Collider& collider) {
    const Vec3 size = collider.WorldBounds().Size();
    if (std::max(size.x, size.z) < kMinObstacleWidth) return false;
    return !collider.Body() || size.y >= kMinMovableObstacleHeight;
}

float EaseTo(float value, float goal) {
    return std::lerp(goal, value, std::exp(-kEaseSharePerSec * engine::Time().RealDeltaSec()));
}

/// The avatar alone, at rest, above the player's feet. Hidden in a box, it has no size.
Bounds AvatarBounds() {
    const Bounds bounds = Player::_this->_isCardboardBox ? Bounds() : Player::_this->_smr->LocalBounds();
    const Vec3 seat = Player::_this->_fbx->LocalPosition();
    return {bounds.min + seat, bounds.max + seat};
}

/// The same with all that it carries or rides.
Bounds FigureBounds() {
    const engine::SceneObject& model = *Player::_this->_fbx;
    const engine::Mat4 toBody =
        glm::translate(engine::Mat4(1), model.LocalPosition()) * glm::inverse(model.WorldMatrix());
    Bounds bounds = AvatarBounds();
    for (const ObjectHandle& thing : Player::_this->_rideList) {
        const auto renderer = thing && thing->Parent() == Player::_this->_fbx
                                  ? thing->GetComponentInChildren<engine::Renderer>()
                                  : nullptr;
        if (renderer) bounds.Include(renderer->LocalBounds().Transformed(toBody * renderer->Owner().WorldMatrix()));
    }
    return bounds;
}

float HalfLength(const Bounds& bounds) { return std::max(-bounds.min.z, bounds.max.z); }

/// How much further down a camera that only got to `eye` must look to see the avatar about where it would have. Right
/// over the avatar, as with its back to a wall, that is nearly straight down.
float TiltDeg(Vec3 wanted, Vec3 eye, float pitchDeg) {
    const Vec3 chest = Player::_m->Position() + engine::kUp * (kChestShare * AvatarBounds().max.y);
    const auto dipDeg = [chest](Vec3 from) {
        return glm::degrees(std::atan2(from.y - chest.y, glm::dot(chest - from, Player::_m->Forward())));
    };
    const float softened = std::clamp(kTiltShare * (dipDeg(eye) - dipDeg(wanted)), 0.0f, kMaxTiltDeg);
    return std::max(softened, dipDeg(eye) - pitchDeg - kMostPastChestDeg);
}

bool Engulfs(const engine::Renderer& renderer, Vec3 eye) {
    const engine::SceneObject& object = renderer.Owner();
    const Bounds& bounds = renderer.LocalBounds();
    const Vec3 nearest = object.TransformPoint(glm::clamp(object.InverseTransformPoint(eye), bounds.min, bounds.max));
    return glm::distance(nearest, eye) < kEngulfMargin;
}

}  // namespace

void CameraBoom::SetView(Vec3 position, float pitchDeg) {
    _viewDistance = -position.z;
    _viewDrop = std::clamp(_viewDistance * std::tan(glm::radians(pitchDeg)) - position.y, -0.15f, kMaxViewDrop);
}

void CameraBoom::Start() {
    _pivotHeight = Owner().LocalPosition().y;
    _obstacles.layers = ~(engine::LayerBit(Layer::kChara) | engine::LayerBit(Layer::kPlayerUnHit));
    _obstacles.accept = [body = Owner().Parent()](const engine::Collider& collider) {
        return !collider.Owner().IsWithin(*body) && BlocksView(collider);
    };
}

void CameraBoom::LateUpdate() {
    const auto camera = Owner().GetComponentInChildren<engine::Camera>();
    if (!Player::_this || !Player::_this->_smr || !camera) return;
    const engine::CharacterController& controller = *Player::_this->_charactorController;

    // Everything is worked out where the frame will be drawn. The boom's root is reached from inside the body, since a
    // crawling avatar may be under something lower than the pivot.
    const Vec3 drawOffset = controller.DrawOffset();
    const Vec3 core = Player::_m->TransformPoint(controller.Center()) + drawOffset;
    FitToFigure(core, camera->Owner().LocalPosition().y);
    const Vec3 pivot = Player::_m->Position() + engine::kUp * _pivotHeight + drawOffset;
    const Vec3 root = glm::mix(core, pivot, FreeShare(core, pivot));

    Owner().SetLocalEuler({_pitchDeg, 0, 0});
    Vec3 arm = (camera->Owner().Position() - Owner().Position()) * _reach;
    arm.y = std::max(arm.y, controller.FeetHeight() + drawOffset.y + kLowestEye - root.y);
    const Vec3 reached = RiseOverFigure(Extend(root, arm), root);
    Owner().SetLocalEuler(
        {std::min(_pitchDeg + TiltDeg(root + arm - drawOffset, reached - drawOffset, _pitchDeg), kMaxPitchDeg), 0, 0});

    const Vec3 eye = ClearNearPlane(reached, *camera) - drawOffset;
    Owner().SetPosition(Owner().Position() + eye - camera->Owner().Position());
    SkipWhatEngulfs(eye);
}

void CameraBoom::FitToFigure(Vec3 core, float cameraHeight) {
    const Bounds figure = FigureBounds();
    const float length = figure.Size().z + (Player::_isDead ? figure.max.y : 0);  // It falls full length.
    const float distance = kDistancePerLength * length + kDistancePerHeight * figure.max.y;
    const float leastReach = std::clamp(figure.max.y, kSmallestReach, 1.0f);
    _reach = EaseTo(_reach, std::max(std::min(distance, kMaxDistance) / _viewDistance, leastReach));

    // The view passes over a low figure and through the chest of a tall one. A tall load does not draw it away.
    const float top = std::min(figure.max.y, AvatarBounds().max.y + kLoadAllowance);
    const float aim = std::max(kChestShare * top, std::min(top + kOverBackGap, kStandardPivotHeight));
    const float wanted = aim + _viewDrop * _reach;
    const float aboveCore = Player::_m->Position().y + wanted + cameraHeight * _reach + kCeilingGap - core.y;
    const float lack =
        std::max(aboveCore, 0.0f) * (1 - FreeShare(core, core + engine::kUp * std::max(aboveCore, kLensRadius)));
    _pivotHeight = EaseTo(_pivotHeight, std::max(wanted - lack, kMinPivotHeight));
}

Vec3 CameraBoom::Extend(Vec3 root, Vec3 arm) {
    // Next to a wall the camera gives up its place over the shoulder before it gives up its distance.
    const Vec3 sideways = Owner().Right() * glm::dot(arm, Owner().Right());
    _shoulder = std::min(FreeShare(root, root + sideways * 1.2f), EaseTo(_shoulder, 1));
    const Vec3 wanted = root + arm - sideways * (1 - _shoulder);
    _extension = std::min(FreeShare(root, wanted), EaseTo(_extension, 1));
    return glm::mix(root, wanted, _extension);
}

Vec3 CameraBoom::RiseOverFigure(Vec3 eye, Vec3 root) const {
    const Bounds avatar = AvatarBounds();
    const float gap = glm::distance(eye, root) - HalfLength(avatar);
    const float crowding =
        glm::smoothstep(0.0f, kCrowdedGap, kCrowdedGap - gap) * glm::smoothstep(0.0f, 0.2f, 1 - _extension);
    const float climb = Player::_m->Position().y + avatar.max.y + kOverheadGap - eye.y;
    if (crowding == 0 || climb <= 0) return eye;
    const Vec3 above = eye + engine::kUp * climb * crowding;
    return glm::mix(eye, above, FreeShare(eye, above));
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

void CameraBoom::SkipWhatEngulfs(Vec3 eye) {
    for (const auto& renderer : std::exchange(_skipped, {})) {
        if (renderer) renderer->SetSkipped(false);
    }
    for (const auto& renderer : Player::_this->_fbx->GetComponentsInChildren<engine::Renderer>()) {
        if (!Engulfs(*renderer, eye)) continue;
        renderer->SetSkipped(true);
        _skipped.push_back(renderer);
    }
}

float CameraBoom::FreeShare(Vec3 from, Vec3 to) const {
    const float length = glm::distance(from, to);
    auto hit = engine::SphereCast(from, kLensRadius, to - from, length, _obstacles);
    // A lens that starts against a wall and moves along it, as when it rises with the avatar's back to the wall, is
    // not stopped by that wall.
    const bool grazes = hit && hit->distance < kGrazeDistance &&
                        std::abs(glm::dot(hit->normal, engine::Normalized(to - from))) < kGrazeCos;
    if (grazes) {
        hit = engine::SphereCast(from + hit->normal * kGrazeDistance, kLensRadius, to - from, length, _obstacles);
    }
    return hit ? hit->distance / length : 1;
}
