#include "npc/footing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/registry.h"
#include "npc/npc.h"
#include "player/player.h"

namespace Footing {
namespace {

constexpr float kLookAhead = 0.7f;
constexpr float kStepHeight = 0.06f;
constexpr float kLargestProbeRadius = 0.4f;

/// The upward part of the normal of the steepest ground that can be walked on.
constexpr float kGroundNormalY = 0.7f;

constexpr float kSpotRadius = 0.32f;
constexpr float kRingRadii[] = {0.5f, 0.8f, 1.2f, 1.7f};
constexpr int kSpotsPerRing = 8;

/// Above the desks and below the lintels.
constexpr float kSightHeight = 1.4f;

Vec3 Along(float yawDeg) { return {std::sin(glm::radians(yawDeg)), 0, std::cos(glm::radians(yawDeg))}; }

engine::QueryFilter AllBut(ObjectHandle who) {
    return {.accept = [who](const engine::Collider& collider) { return !who || !collider.Owner().IsWithin(*who); }};
}

bool IsFree(Vec3 spot, ObjectHandle who) {
    const Vec3 knees = spot + engine::kUp * (kSpotRadius + 2 * kStepHeight);
    return engine::OverlapSphere(knees, kSpotRadius, AllBut(who)).empty();
}

/// Neither behind a wall, nor over a drop, nor under a table.
bool IsOnSameFloor(Vec3 from, Vec3 spot) {
    const engine::QueryFilter scenery{.accept = [](const engine::Collider& collider) { return !collider.Body(); }};
    const Vec3 eye = engine::kUp * kSightHeight;
    if (engine::Raycast(from + eye, spot - from, glm::distance(from, spot), scenery)) return false;

    const auto floor = engine::Raycast(spot + eye, -engine::kUp, 2 * kSightHeight, scenery);
    return floor && floor->point.y < spot.y + 2 * kStepHeight;
}

/// Spots around a newcomer, nearest first: far enough out for an elephant to leave a desk row.
constexpr float kRoomRingPitch = 0.4f;
constexpr int kRoomRings = 10;
constexpr int kRoomSpotsPerRing = 10;

/// Where it cannot turn, the way it may face is looked for this near only: each spot costs a look each way.
constexpr int kFacingSpots = 24;

/// What a newcomer may touch: the floor at its feet, and a little slack where shapes meet.
constexpr float kRoomSlack = 0.05f;

/// Further than this from where a newcomer is brought in, nobody's room can meet its own at any spot looked at: the
/// rings, and twice an elephant's room.
constexpr float kFarthestRoom = kRoomRingPitch * kRoomRings + 2 * 2.7f;

constexpr int kCylinderSides = 16;

/// Somebody's own collider: their room is reckoned from how they are drawn.
bool IsCharacter(const engine::Collider& collider) {
    const ObjectHandle thing = collider.Thing();
    return thing == Player::_m || GameManager::FindNPC(thing);
}

/// A prism around the circle, from just above the feet up to the top.
std::vector<Vec3> Cylinder(Vec3 feet, const Room& room) {
    const float rim = room.radius / std::cos(glm::pi<float>() / kCylinderSides);
    std::vector<Vec3> points;
    for (int i = 0; i < kCylinderSides; ++i) {
        const Vec3 out = Along(360.0f * static_cast<float>(i) / kCylinderSides) * rim;
        points.push_back(feet + out + engine::kUp * (2 * kStepHeight));
        points.push_back(feet + out + engine::kUp * std::max(room.height, 3 * kStepHeight));
    }
    return points;
}

struct Neighbour {
    Vec3 feet;
    Room room;
};

std::vector<Neighbour> NeighboursOf(Vec3 pos, const engine::SceneObject& figure) {
    std::vector<Neighbour> neighbours;
    const auto add = [&](const engine::SceneObject& other) {
        if (&other == &figure || glm::distance(other.Position(), pos) > kFarthestRoom) return;
        neighbours.push_back({other.Position(), RoomOf(other)});
    };
    for (const Handle<NPC>& npc : GameManager::LivingCharas()) add(*npc->_m);
    if (Player::_m) add(*Player::_m);
    return neighbours;
}

float DepthInScenery(const std::vector<Vec3>& hull) {
    const engine::QueryFilter scenery{
        .accept = [](const engine::Collider& collider) { return !IsCharacter(collider); }};
    float deepest = 0;
    for (const engine::Intrusion& intrusion : engine::OverlapHull(hull, scenery)) {
        deepest = std::max(deepest, intrusion.depth);
    }
    return deepest;
}

/// Spots already found to be in something: a shape moved by some distance reaches no more than that distance less
/// deep into anything, so the spots nearer to one than its depth need no look of their own.
class Misses {
public:
    bool Rules(Vec3 spot) const {
        return std::ranges::any_of(
            _misses, [&](const auto& miss) { return glm::distance(miss.first, spot) < miss.second - kRoomSlack; });
    }

    /// Whether the shape at `spot` is clear.
    bool Try(Vec3 spot, const std::vector<Vec3>& hull) {
        const float depth = DepthInScenery(hull);
        if (depth <= kRoomSlack) return true;
        _misses.emplace_back(spot, depth);
        return false;
    }

private:
    std::vector<std::pair<Vec3, float>> _misses;
};

bool IsClearOfOthers(Vec3 feet, const Room& room, const std::vector<Neighbour>& neighbours) {
    for (const Neighbour& other : neighbours) {
        const bool isLevel = other.feet.y < feet.y + room.height && feet.y < other.feet.y + other.room.height;
        const float apart = glm::length(Vec2(other.feet.x - feet.x, other.feet.z - feet.z));
        if (isLevel && apart < room.radius + other.room.radius) return false;
    }
    return true;
}

/// The body's box turned to `yawDeg`, from just above the feet.
std::vector<Vec3> BodyBox(Vec3 feet, const Room& room, float yawDeg) {
    const Quat turn = engine::AngleAxis(yawDeg, engine::kUp);
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1) ? room.body.max.x : room.body.min.x,
                          (i & 2) ? room.body.max.y : std::max(room.body.min.y, 2 * kStepHeight),
                          (i & 4) ? room.body.max.z : room.body.min.z);
        corners.push_back(feet + turn * corner);
    }
    return corners;
}

constexpr int kHeadings = 8;

}  // namespace

Room RoomOf(const engine::SceneObject& figure) {
    for (const auto& animator : figure.GetComponentsInChildren<engine::Animator>()) animator->PoseNow();
    const Vec3 axis = figure.Position();
    const Quat untwist = engine::AngleAxis(-figure.Euler().y, engine::kUp);
    Room room{.body = engine::Bounds::Empty()};
    for (const auto& skinned : figure.GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        if (!skinned->IsEnabled()) continue;
        for (const std::vector<Vec3>& part : skinned->PosedParts()) {
            for (const Vec3 point : part) {
                const Vec3 own = untwist * (point - axis);
                room.radius = std::max(room.radius, glm::length(Vec2(own.x, own.z)));
                room.height = std::max(room.height, own.y);
                room.body.Include(own);
            }
        }
    }
    return room;
}

Stance RoomToStandNear(Vec3 pos, const engine::SceneObject& figure) {
    const Room room = RoomOf(figure);
    if (room.body.IsEmpty()) return {pos};
    const std::vector<Neighbour> neighbours = NeighboursOf(pos, figure);

    std::vector<Vec3> spots{pos};
    for (int ring = 1; ring <= kRoomRings; ++ring) {
        for (int i = 0; i < kRoomSpotsPerRing; ++i) {
            const float stagger = 0.5f * static_cast<float>(ring % 2);
            const float yawDeg = 360.0f * (static_cast<float>(i) + stagger) / kRoomSpotsPerRing;
            spots.push_back(pos + Along(yawDeg) * (kRoomRingPitch * static_cast<float>(ring)));
        }
    }
    std::erase_if(spots,
                  [&](Vec3 spot) { return !IsClearOfOthers(spot, room, neighbours) || !IsOnSameFloor(pos, spot); });

    Misses turning;
    for (const Vec3 spot : spots) {
        if (!turning.Rules(spot) && turning.Try(spot, Cylinder(spot, room))) return {spot};
    }
    const float firstYawDeg = figure.Euler().y;
    std::array<Misses, kHeadings> facing;
    for (const Vec3 spot : std::span(spots).first(std::min<std::size_t>(spots.size(), kFacingSpots))) {
        for (int heading = 0; heading < kHeadings; ++heading) {
            const float yawDeg = firstYawDeg + 360.0f * static_cast<float>(heading) / kHeadings;
            if (!facing[heading].Rules(spot) && facing[heading].Try(spot, BodyBox(spot, room, yawDeg))) {
                return {spot, yawDeg};
            }
        }
    }
    return {pos, {}, false};
}

bool IsWayClear(const engine::Collider& body, float yawDeg) {
    const Vec3 half = body.LocalBounds().Size() * body.Owner().LocalScale() / 2.0f;
    const float radius = std::min(half.x, kLargestProbeRadius) * 0.9f;
    const Vec3 from = body.Owner().Position() + engine::kUp * (radius + kStepHeight);
    const auto hit =
        engine::SphereCast(from, radius, Along(yawDeg), half.z - radius + kLookAhead, AllBut(body.Owner()));
    return !hit || hit->normal.y > kGroundNormalY;
}

std::optional<float> FirstClearWay(const engine::Collider& body, float yawDeg, std::span<const float> swervesDeg) {
    for (const float swerveDeg : swervesDeg) {
        if (IsWayClear(body, yawDeg + swerveDeg)) return yawDeg + swerveDeg;
    }
    return std::nullopt;
}

Vec3 ClearSpotNear(Vec3 pos, ObjectHandle who) {
    if (IsFree(pos, who) && IsOnSameFloor(pos, pos)) return pos;
    for (const float radius : kRingRadii) {
        for (int i = 0; i < kSpotsPerRing; ++i) {
            const Vec3 spot = pos + Along(90 + 360.0f * static_cast<float>(i) / kSpotsPerRing) * radius;
            if (IsFree(spot, who) && IsOnSameFloor(pos, spot)) return spot;
        }
    }
    return pos;
}

float YawOf(Vec3 way) { return glm::degrees(std::atan2(way.x, way.z)); }

}  // namespace Footing
