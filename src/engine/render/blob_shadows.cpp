/*
 * Lays one soft sprite on the floor beneath each chosen object. A frame first groups the candidate
 * renderers by the object that casts for them, then looks for the floor under each caster with a
 * ray, and finally queues the sprites, which are drawn in one flush. The casters persist between
 * frames with the floor last found, but their renderer is chosen anew, so the choosing must come
 * before the other steps, which dereference it.
 */
#include "engine/render/blob_shadows.h"

#include <algorithm>

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr Vec3 kShadowColor{0.10f, 0.09f, 0.22f};
constexpr float kOpacity = 0.36f;
constexpr float kMinScreenFraction = 0.025f;
constexpr float kMaxDrop = 8;  ///< The shadow has faded away when its caster is this far above the floor.
constexpr float kReprobeDistance = 0.1f;
constexpr float kMaxPropSize = 14;        ///< Anything larger is a piece of scenery.
constexpr float kLiftTowardsEye = 0.12f;  ///< Keeps the shadow above rugs and road markings, which have no collider.

const SkinnedMeshRenderer* AsSkinned(const Renderer& renderer) {
    return dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
}

float Bulk(const Renderer& renderer) { return glm::length(renderer.WorldBounds().Size()); }

/// The object that `renderer` shares a shadow with, or null when it casts none.
SceneObject* CasterOf(const Renderer& renderer) {
    if (renderer.isLowQuality) return nullptr;
    const Handle<RigidBody> body = renderer.Owner().GetComponentInParent<RigidBody>();
    if (const SkinnedMeshRenderer* skinned = AsSkinned(renderer)) {
        // A figure without any body still casts, but one beneath another object's body counts as
        // worn.
        const bool isWorn = body && &body->Owner() != &skinned->Figure();
        return isWorn ? nullptr : &skinned->Figure();
    }
    // Renderers under one body yield the same object, and so share a single shadow.
    return body && Bulk(renderer) < kMaxPropSize ? &body->Owner() : nullptr;
}

/// The two half-axes of the renderer's box that cover the most floor.
std::array<Vec3, 2> Footprint(const Renderer& renderer) {
    Vec3 half = renderer.LocalBounds().Size() * 0.5f;
    if (AsSkinned(renderer)) {
        // People rest with their arms spread, and are slimmer than a pleasing shadow.
        half.z = glm::max(half.z, half.y * 0.42f);
        // By now z is at least 0.42 of y, so x ends between that and z. Half sizes of (0.8, 0.9,
        // 0.15) become (0.378, 0.9, 0.378): the spread arms no longer count.
        half.x = glm::clamp(half.x, glm::min(half.y * 0.42f, half.z), half.z);
    }
    std::array<Vec3, 3> axes;
    // Dropping y flattens the axes onto the ground: an upright one shrinks to nothing, a tilted
    // one keeps its horizontal part.
    for (int i = 0; i < 3; ++i) axes[i] = Vec3(renderer.Owner().WorldMatrix()[i]) * Vec3(1, 0, 1) * half[i];
    std::ranges::sort(axes, std::greater(), [](Vec3 axis) { return glm::dot(axis, axis); });

    const Vec3 across = Normalized(glm::cross(kUp, axes[0]));
    // The two shorter axes count by their reach across the longest, and add up because a box's
    // corner combines both.
    return {axes[0], across * (glm::abs(glm::dot(axes[1], across)) + glm::abs(glm::dot(axes[2], across)))};
}

}  // namespace

void BlobShadows::Draw(const View& view, std::span<const Renderer* const> candidates, SpriteBatch& sprites,
                       DrawStats& stats) {
    ChooseCasters(view, candidates);
    for (auto& [object, caster] : _casters) {
        Probe(*object, caster);
        if (caster.floor) AddShadow(view, *caster.shape, *caster.floor, sprites);
    }
    sprites.Flush(SpriteBatch::Shape::Shadow, view.worldToClip, stats);
}

void BlobShadows::ChooseCasters(const View& view, std::span<const Renderer* const> candidates) {
    for (auto& [object, caster] : _casters) caster.shape = nullptr;
    for (const Renderer* renderer : candidates) {
        if (view.ScreenFraction(renderer->WorldBounds()) < kMinScreenFraction) continue;
        SceneObject* object = CasterOf(*renderer);
        if (!object) continue;
        // A new entry has its last probe at infinity, which makes Probe cast a ray at once.
        const Renderer*& shape = _casters[object].shape;
        if (!shape || Bulk(*renderer) > Bulk(*shape)) shape = renderer;
    }
    // Whoever got no renderer this frame is dropped, so Draw can rely on the pointer. On its
    // return it is probed afresh.
    std::erase_if(_casters, [](const auto& entry) { return !entry.second.shape; });
}

void BlobShadows::Probe(const SceneObject& object, Caster& caster) {
    const Bounds bounds = caster.shape->PosedBounds();
    // Measured from the last probe, not the last frame, so that slow movement adds up until it
    // triggers a new ray.
    if (glm::distance(bounds.Center(), caster.probedFrom) < kReprobeDistance) return;
    caster.probedFrom = bounds.Center();

    const auto isFloor = [&](const Collider& collider) {
        const SceneObject& other = collider.Owner();
        if (other.IsWithin(object)) return false;
        const Handle<RigidBody> body = other.GetComponentInParent<RigidBody>();
        // Colliders without a body count as floor, and so do bodies that are neither loose nor a
        // parent of the caster.
        return !body || !(body->IsLoose() || object.IsWithin(body->Owner()));
    };
    // Half the height takes the ray from the centre to the underside, and the rest is the drop: a
    // caster 1.8 high gets a ray of 8.9.
    const auto hit = Raycast(caster.probedFrom, -kUp, bounds.Size().y / 2 + kMaxDrop, {.accept = isFloor});
    // Slopes of 60 degrees or more get no shadow, which also keeps the divisor normal.y in
    // AddShadow above 0.5.
    caster.floor = hit && hit->normal.y > 0.5f ? std::optional(Floor{hit->point, hit->normal}) : std::nullopt;
}

void BlobShadows::AddShadow(const View& view, const Renderer& shape, const Floor& floor, SpriteBatch& sprites) {
    if (glm::dot(view.eye - floor.point, floor.normal) <= 0) return;
    // Moves a vector straight up or down into the floor's plane, keeping x and z. On a slope with
    // the normal (0, 0.71, 0.71), (0, 0, 1) becomes (0, -1, 1).
    const auto alongFloor = [&](Vec3 vector) {
        return vector - kUp * (glm::dot(vector, floor.normal) / floor.normal.y);
    };
    const Bounds bounds = shape.PosedBounds();
    // The floor may stem from an earlier probe. Sliding its point along the plane keeps the shadow
    // beneath the caster in between.
    const Vec3 center = floor.point + alongFloor(bounds.Center() - floor.point);

    const float distance = glm::distance(view.eye, center);
    const float closeness = 1 - glm::clamp((bounds.min.y - center.y) / kMaxDrop, 0.0f, 1.0f);
    // Starts from 0 at the size where ChooseCasters begins to accept, so that shadows fade in
    // instead of popping up.
    const float presence =
        glm::smoothstep(kMinScreenFraction, 2 * kMinScreenFraction, view.ScreenFraction(shape.WorldBounds()));
    const float opacity = kOpacity * closeness * presence;

    // Shrunk towards the eye, it looks the same but wins the depth test.
    const float shrink = glm::max(1 - kLiftTowardsEye / distance, 0.8f) - 0.004f;
    // At a distance of 6 the shrink is 0.976. The spread takes the same factor as the centre, or
    // the shadow would look larger the more it is lifted.
    const float spread = glm::mix(0.9f, 1.4f, closeness) * shrink;
    const auto [length, width] = Footprint(shape);
    sprites.Add(glm::mix(view.eye, center, shrink), alongFloor(length) * spread, alongFloor(width) * spread,
                Color(kShadowColor, 1) * opacity);
}

}  // namespace engine
