#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/physics/collider.h"

namespace engine {

/// One bit a layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

struct QueryFilter {
    LayerMask layers = kAllLayers;
    bool triggers = false;

    /// When set, only the colliders it returns true for count. It must not change the scene.
    std::function<bool(const Collider&)> accept;
};

struct RayHit {
    Handle<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};

    /// How far the ray, or the sphere's centre, travelled.
    float distance = 0;
};

// Directions need not be unit vectors. Every query sees the transforms as they are now.

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter = {});

/// Where a moving sphere is first stopped.
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                 const QueryFilter& filter = {});

/// Every collider that reaches into the sphere, oldest first.
std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});

struct Intrusion {
    Handle<Collider> collider;
    float depth = 0;
};

/// Every collider that reaches into the convex hull of `points`, and how deep at most, oldest first.
std::vector<Intrusion> OverlapHull(std::span<const Vec3> points, const QueryFilter& filter = {});

/// How deep the convex hulls of two sets of points reach into each other; 0 when they are apart.
float HullOverlap(std::span<const Vec3> a, std::span<const Vec3> b);

}  // namespace engine
