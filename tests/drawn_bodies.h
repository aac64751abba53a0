#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/queries.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

// How a character is drawn, for telling whether it is drawn into walls, furniture or somebody else.

using Hull = std::vector<Vec3>;

inline Hull Corners(const engine::Bounds& bounds, const engine::Mat4& toWorld) {
    Hull corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1) ? bounds.max.x : bounds.min.x, (i & 2) ? bounds.max.y : bounds.min.y,
                          (i & 4) ? bounds.max.z : bounds.min.z);
        corners.push_back(toWorld * engine::Vec4(corner, 1));
    }
    return corners;
}

/// What is drawn of a character as it is posed now, in the world: the vertices that each bone moves, and the box of
/// each rigid mesh that it holds or wears. Each is nearly convex, so their hulls follow a body closely.
inline std::vector<Hull> DrawnParts(const engine::SceneObject& figure) {
    std::vector<Hull> parts;
    for (const auto& skinned : figure.GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        if (!skinned->IsEnabled() || skinned->IsSkipped()) continue;
        for (Hull& part : skinned->PosedParts()) {
            if (!part.empty()) parts.push_back(std::move(part));
        }
    }
    for (const auto& rigid : figure.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (rigid->IsEnabled() && !rigid->IsSkipped()) {
            parts.push_back(Corners(rigid->LocalBounds(), rigid->Owner().WorldMatrix()));
        }
    }
    return parts;
}

inline const engine::QueryFilter kScenery{.accept = [](const engine::Collider& collider) { return !collider.Body(); }};

/// With its parent's, as the rooms' solids share one name.
inline std::string NameOf(const engine::SceneObject& thing) {
    return thing.Parent() ? thing.Parent()->Name() + "/" + thing.Name() : thing.Name();
}

/// The deepest that the scenery reaches into any of the parts, and what it is.
inline std::pair<float, std::string> DeepestScenery(const std::vector<Hull>& parts) {
    std::pair<float, std::string> deepest{0.0f, ""};
    for (const Hull& part : parts) {
        for (const engine::Intrusion& intrusion : engine::OverlapHull(part, kScenery)) {
            if (intrusion.depth > deepest.first) deepest = {intrusion.depth, NameOf(intrusion.collider->Owner())};
        }
    }
    return deepest;
}
