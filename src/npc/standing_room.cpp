#include "npc/standing_room.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/hub.h"
#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/registry.h"
#include "npc/floor_plan.h"
#include "npc/footing.h"
#include "npc/npc.h"
#include "player/player.h"

namespace Footing {
namespace {

/// How far from where it is brought in a newcomer may stand, in sight of that spot: near, or else as far as a room's
/// length or a corridor's stretch. The spots looked at lie this far apart.
constexpr float kNearSpot = 4;
constexpr float kFarthestSpot = 8;
constexpr float kSpotPitch = 0.4f;

/// The sizes that an animal may take where it fits nowhere as it is, largest first: small enough for an elephant in
/// a washroom, and big enough still to be seen for what it is.
constexpr float kSizes[] = {1, 0.85f, 0.7f, 0.6f, 0.5f};

/// What a newcomer may touch: the floor at its feet, and a little slack where shapes meet.
constexpr float kRoomSlack = 0.05f;

/// Nobody's room reaches further from their feet than an elephant's.
constexpr float kLargestRoom = 2.7f;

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
    float yawDeg;
    Room room;
    bool isPlayer;
};

/// Posts along the way from the player to the camera, so that nobody comes in between and fills the view.
constexpr float kSightPosts[] = {0.35f, 0.65f, 1};
constexpr float kSightRadius = 0.3f;

/// Those within `reach` of `pos`; the camera's line of sight to the player counts as the player's.
std::vector<Neighbour> NeighboursOf(Vec3 pos, const engine::SceneObject& figure, float reach) {
    std::vector<Neighbour> neighbours;
    const auto isNear = [&](Vec3 feet) { return glm::distance(feet, pos) <= reach; };
    const auto add = [&](const engine::SceneObject& other, bool isPlayer) {
        if (&other != &figure && isNear(other.Position())) {
            neighbours.push_back({other.Position(), other.Euler().y, RoomOf(other), isPlayer});
        }
    };
    for (const Handle<NPC>& npc : GameManager::LivingCharas()) add(*npc->_m, false);
    if (!Player::_m || Player::_m.Get() == &figure) return neighbours;
    add(*Player::_m, true);
    if (Com::_camera) {
        const Vec3 feet = Player::_m->Position(), eye = Com::_camera->Owner().Position();
        const Room post{.radius = kSightRadius, .height = std::max(eye.y - feet.y, 0.0f) + kSightRadius};
        for (const float along : kSightPosts) {
            const Vec3 spot = glm::mix(feet, Vec3(eye.x, feet.y, eye.z), along);
            if (isNear(spot)) neighbours.push_back({spot, 0, post, true});
        }
    }
    return neighbours;
}

/// Walls, furniture and whatever else lies about: everything but the characters.
engine::QueryFilter Scenery() {
    return {.accept = [](const engine::Collider& collider) { return !IsCharacter(collider); }};
}

float DepthInScenery(const std::vector<Vec3>& hull) {
    float deepest = 0;
    for (const engine::Intrusion& intrusion : engine::OverlapHull(hull, Scenery())) {
        deepest = std::max(deepest, intrusion.depth);
    }
    return deepest;
}

/// The largest share of its size at which a body of `room` at `feet` keeps out of everyone else's room.
float LargestAmongOthers(Vec3 feet, const Room& room, const std::vector<Neighbour>& neighbours) {
    float largest = 1;
    for (const Neighbour& other : neighbours) {
        if (feet.y >= other.feet.y + other.room.height) continue;
        const float apart = glm::length(Vec2(other.feet.x - feet.x, other.feet.z - feet.z));
        largest = std::min(largest,
                           std::max((apart - other.room.radius) / room.radius, (other.feet.y - feet.y) / room.height));
    }
    return largest;
}

/// The largest of `sizes` that `share` allows, or 0 when it is less than the smallest.
float SizeWithin(float share, std::span<const float> sizes) {
    const auto size = std::ranges::find_if(sizes, [&](float size) { return size <= share + 1e-4f; });
    return size == sizes.end() ? 0 : *size;
}

/// The next of `sizes` above `size`; more than any when it is the largest.
float LargerSize(float size, std::span<const float> sizes) {
    float larger = 2;
    for (const float each : sizes) {
        if (each > size) larger = each;
    }
    return larger;
}

/// Around a spot, nearest first.
const std::vector<Vec2>& SpotsAround() {
    static const std::vector<Vec2> spots = [] {
        std::vector<Vec2> around;
        const int reach = static_cast<int>(kFarthestSpot / kSpotPitch);
        for (int i = -reach; i <= reach; ++i) {
            for (int j = -reach; j <= reach; ++j) {
                const Vec2 spot = Vec2(i, j) * kSpotPitch;
                if (glm::length(spot) <= kFarthestSpot) around.push_back(spot);
            }
        }
        std::ranges::stable_sort(around, {}, [](Vec2 spot) { return glm::length(spot); });
        return around;
    }();
    return spots;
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

Stance RoomToStandNear(Vec3 pos, const engine::SceneObject& figure, bool mayShrink) {
    const Room room = RoomOf(figure);
    if (room.body.IsEmpty()) return {pos};
    // Most newcomers fit where they are brought in, which the body's own hull tells without gathering a plan.
    if (LargestAmongOthers(pos, room, NeighboursOf(pos, figure, room.radius + kLargestRoom)) >= 1 &&
        IsOnSameFloor(pos, pos) && DepthInScenery(Cylinder(pos, room)) <= kRoomSlack) {
        return {pos};
    }

    // The others are taken as they stand, but the player may turn at any moment.
    FloorPlan plan(pos, kFarthestSpot + room.radius + kRoomSlack, Scenery());
    std::vector<Neighbour> players;
    for (const Neighbour& other : NeighboursOf(pos, figure, kFarthestSpot + room.radius + kLargestRoom)) {
        if (other.isPlayer) {
            players.push_back(other);
        } else {
            plan.AddBody(other.feet, other.yawDeg, other.room.body);
        }
    }
    // The largest size first; at that size, a spot near before one further off, room to turn before room to face one
    // way, and then the nearest. Only where there is no room left inside, a spot through a doorway.
    const std::span<const float> sizes = std::span(kSizes).first(mayShrink ? std::size(kSizes) : 1);
    Stance best{pos, {}, 0, false};
    bool isBestNear = false;
    const auto needs = [&](bool isNear, bool turns) {
        const bool ranksHigher = isNear != isBestNear ? isNear : turns && best.yawDeg;
        return ranksHigher && best.scale > 0 ? best.scale : LargerSize(best.scale, sizes);
    };
    const float firstYawDeg = figure.Euler().y;
    for (const bool throughDoorways : {false, true}) {
        if (best.scale > 0) break;
        for (const Vec2 offset : SpotsAround()) {
            const bool isNear = glm::length(offset) <= kNearSpot;
            if (needs(isNear, true) > 1) break;
            const Vec3 above = pos + Vec3(offset.x, 0, offset.y);
            const std::optional<FloorPlan::Spot> spot = plan.SpotAt(above, room.radius + kRoomSlack);
            if (!spot) continue;
            const float amongOthers = SizeWithin(LargestAmongOthers(spot->Feet(), room, players), sizes);
            if (amongOthers < needs(isNear, true)) continue;

            const float turning =
                SizeWithin(std::min(amongOthers, spot->LargestTurning(room, kRoomSlack, needs(isNear, true))), sizes);
            if (turning >= needs(isNear, true) && plan.IsInSight(pos, above, throughDoorways)) {
                best = {spot->Feet(), {}, turning};
                isBestNear = isNear;
            }
            for (int heading = 0; heading < kHeadings && amongOthers >= needs(isNear, false); ++heading) {
                const float yawDeg = firstYawDeg + 360.0f * static_cast<float>(heading) / kHeadings;
                const float least = needs(isNear, false);
                const float facing =
                    SizeWithin(std::min(amongOthers, spot->LargestFacing(room, yawDeg, kRoomSlack, least)), sizes);
                if (facing < least) continue;
                if (!plan.IsInSight(pos, above, throughDoorways)) break;
                best = {spot->Feet(), yawDeg, facing};
                isBestNear = isNear;
            }
        }
    }
    return best.scale > 0 ? best : Stance{pos, {}, 1, false};
}

void Take(engine::SceneObject& figure, const Stance& stance) {
    figure.SetPosition(stance.feet);
    if (stance.yawDeg) figure.SetEuler({0, *stance.yawDeg, 0});
    if (stance.scale != 1) figure.SetLocalScale(figure.LocalScale() * stance.scale);
}

}  // namespace Footing
