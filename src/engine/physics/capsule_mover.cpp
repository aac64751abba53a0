/*
 * Moves a capsule by sweeping it through the world rather than by simulating it. Move cuts the
 * displacement into strides, and each goes up, then across with slides and stair steps, then down
 * onto the ground or into a fall. All these motions go through Advance, which keeps the gap to
 * what it meets. Centre, grounding and stepped height accumulate in the object, so LiftOutOfGround
 * and PushOut belong before Move, and the results are read last.
 */
#include "engine/physics/capsule_mover.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine::physics {
namespace {

constexpr float kGap = 0.008f;
constexpr float kStepHeight = CharacterController::kStepHeight;
constexpr float kNegligible = 1e-4f;
constexpr int kMaxDeflections = 4;

/// A longer move is cut into strides shorter than a stair's tread, so that stairs work at any speed.
constexpr float kMaxStride = 0.2f;
// Up to 32 * 0.2 = 6.4 over the ground, strides stay short; a longer move gets longer strides
// instead of more sweeps.
constexpr float kMaxStrides = 32;

const float kMaxSlopeRad = CharacterController::kMaxSlopeDeg * kPi / 180;

// The y of a unit normal is the cosine of the slope: 1 on a level floor, 0 at a wall and negative
// under a ceiling.
bool IsWalkable(Vec3 normal) { return normal.y >= std::cos(kMaxSlopeRad); }
Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// What is left of `motion` along a surface. It leans away a little, so that rounding cannot meet the surface again.
Vec3 Along(Vec3 motion, Vec3 normal) { return motion - normal * (glm::dot(motion, normal) - kNegligible); }

}  // namespace

// `height` must be at least twice the radius. Bullet measures a capsule between the centres of its
// round ends, so 1.8 with a radius of 0.3 becomes 1.2. Both filters capture `this`, so a copy of
// the mover would still ask the original.
CapsuleMover::CapsuleMover(World& world, CharacterController& controller, Vec3 center, float radius, float height,
                           bool grounded)
    : _world(world),
      _controller(controller),
      _obstacles([this](const Actor& actor, const Actor::Part&) { return IsObstacle(actor); }),
      _fixedObstacles([this](const Actor& actor, const Actor::Part&) {
          return actor.GetKind() == Actor::Kind::Fixed && IsObstacle(actor);
      }),
      _radius(radius),
      _halfHeight(height / 2),
      _capsule(radius, height - 2 * radius),
      _center(center),
      _grounded(grounded) {}

bool CapsuleMover::IsObstacle(const Actor& actor) const {
    return actor.GetKind() != Actor::Kind::Trigger && actor.Controller() != _controller &&
           _world.DoLayersMeet(_controller->Owner().Layer(), actor.Layer());
}

void CapsuleMover::LiftOutOfGround() {
    const Vec3 tip = kUp * _halfHeight;
    // The ray runs from the top of the capsule to its bottom, so ground at any height within it is
    // found. Steep ground changes nothing.
    const auto ground = _world.CastRay(_center + tip, _center - tip, _fixedObstacles);
    if (ground && IsWalkable(ground->normal)) _center.y = ground->point.y + _halfHeight + kGap;
}

void CapsuleMover::PushOut() {
    // Padding by half the gap finds only what is nearer than 0.004, so a capsule resting at the
    // full gap isn't disturbed. Pushing out by the depth plus a quarter gap leaves 0.006, and the
    // next pass no longer finds that surface.
    btCapsuleShape padded(_radius + kGap / 2, 2 * (_halfHeight - _radius));
    for (int i = 0; i < kMaxDeflections; ++i) {
        const std::vector<Overlap> overlaps =
            _world.FindOverlaps(padded, ToBullet(_center, kNoRotation), _fixedObstacles);
        if (overlaps.empty()) return;
        const Overlap& deepest = *std::ranges::max_element(overlaps, {}, &Overlap::depth);
        Advance(_center, deepest.normal * (deepest.depth + kGap / 4));
    }
}

std::optional<RayHit> CapsuleMover::Advance(Vec3& center, Vec3 motion) const {
    const float length = glm::length(motion);
    if (length < kNegligible) return {};
    const Vec3 direction = motion / length;

    // Looks one gap further than asked, to notice a surface just beyond the end. A hit can thus be
    // returned even though the full length was covered.
    const auto hit = _world.Sweep(_capsule, center, center + direction * (length + kGap), _obstacles);
    // Backing off by gap / cosine along the path leaves the full gap across it: at 60 degrees to
    // the normal, 0.016 for 0.008. The floor of 0.05 limits this for grazing hits.
    const float approach = hit ? std::max(glm::dot(direction, -hit->normal), 0.05f) : 1;
    center += direction * (hit ? std::clamp(hit->distance - kGap / approach, 0.0f, length) : length);
    return hit;
}

void CapsuleMover::Move(Vec3 displacement) {
    // Only the level part counts: 0.5 over the ground gives three strides, and a purely vertical
    // move one.
    const int strides = std::clamp(std::ceil(glm::length(Level(displacement)) / kMaxStride), 1.0f, kMaxStrides);
    const Vec3 stride = displacement / static_cast<float>(strides);
    for (int i = 0; i < strides; ++i) {
        if (stride.y > 0) {
            Advance(_center, kUp * stride.y);
            // Leaving the ground here keeps StickToGround from pulling a jump straight back down.
            _grounded = false;
        }
        Walk(Level(stride));
        _grounded = _grounded && StickToGround(glm::length(Level(stride)));
        if (!_grounded && stride.y < 0) Fall(-stride.y);
    }
}

// The round foot meets the edge of a step at a slant. What counts there is the surface just behind the edge.
bool CapsuleMover::CanStandOn(const RayHit& hit) const {
    if (IsWalkable(hit.normal)) return true;
    if (hit.normal.y < 0.05f) return false;
    // The level part of the normal points away from the step, so going against it lands 0.02
    // inside the edge, where the ray looks from above.
    const Vec3 behindEdge = hit.point - Normalized(Level(hit.normal)) * 0.02f;
    const auto surface = _world.CastRay(behindEdge + kUp * 0.1f, behindEdge - kUp * 0.05f, _obstacles);
    return surface && IsWalkable(surface->normal);
}

CapsuleMover::Slide CapsuleMover::SlideAcross(Vec3 from, Vec3 motion) const {
    Slide slide{from};
    Vec3 remaining = motion;
    // Stops once the deflected rest no longer leads forwards, so a corner can't send the capsule
    // back.
    for (int i = 0; i < kMaxDeflections && glm::dot(remaining, motion) > 0; ++i) {
        const Vec3 target = slide.end + remaining;
        const auto hit = Advance(slide.end, remaining);
        if (!hit) break;

        remaining = Level(target - slide.end);
        // On a slope, y is solved so that the motion runs along the surface: at 45 degrees, 1
        // forwards climbs about 1. A steep face counts as an upright wall, so that sliding along
        // it never climbs.
        if (IsWalkable(hit->normal)) {
            // A slope takes nothing from the speed over the ground.
            remaining.y = (kNegligible - glm::dot(remaining, hit->normal)) / hit->normal.y;
        } else {
            slide.metWall = true;
            remaining = Along(remaining, Normalized(Level(hit->normal)));
        }
    }
    return slide;
}

void CapsuleMover::Walk(Vec3 motion) {
    const Vec3 start = _center;
    const Slide level = SlideAcross(start, motion);
    _center = level.end;
    if (!level.metWall) return;

    // Tries the same motion again from a step higher, then comes down by as much as was climbed.
    // The result counts only if it leads further than the level slide.
    Vec3 raised = start;
    Advance(raised, kUp * kStepHeight);
    Vec3 stepped = SlideAcross(raised, motion).end;
    if (glm::dot(stepped - level.end, Normalized(motion)) < kNegligible) return;

    const auto landing = Advance(stepped, -kUp * (stepped.y - start.y));
    const float feet = start.y - _halfHeight;
    // No landing means that the capsule is back at its old height, which is accepted.
    if (landing && (landing->point.y > feet + kStepHeight || !CanStandOn(*landing))) return;
    _steppedHeight += stepped.y - level.end.y;
    _center = stepped;
}

bool CapsuleMover::StickToGround(float strideLength) {
    Vec3 lowered = _center;
    const auto ground = Advance(lowered, -kUp * (kStepHeight + kGap));
    if (!ground || !CanStandOn(*ground)) return false;

    const float drop = _center.y - lowered.y;
    // A walkable slope can't drop further than this within one stride, so a larger drop is a stair
    // and counts as sudden.
    if (drop > strideLength * std::tan(kMaxSlopeRad) + kGap) _steppedHeight -= drop;
    _center = lowered;
    return true;
}

void CapsuleMover::Fall(float distance) {
    const float startHeight = _center.y;
    Vec3 remaining = -kUp * distance;
    for (int i = 0; i < kMaxDeflections; ++i) {
        const Vec3 target = _center + remaining;
        const auto hit = Advance(_center, remaining);
        if (!hit) return;
        if (CanStandOn(*hit)) {
            _grounded = true;
            return;
        }
        // The distance not yet fallen turns along the steep face, and the capsule slides down it.
        remaining = Along(target - _center, hit->normal);
    }
    // Wedged between steep faces, it stands there rather than falling for ever.
    _grounded = startHeight - _center.y < kGap / 4;
}

}  // namespace engine::physics
