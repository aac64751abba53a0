#pragma once

#include <optional>
#include <vector>

#include "core/types.h"
#include "npc/standing_room.h"

namespace engine {
struct QueryFilter;
}

namespace Footing {

/// The solids around a spot, gathered once for the many looks of a search for room. They are boxes, nearly all of
/// them upright: seen from above, each is a rectangle of the floor between two heights. A tilted one is taken as the
/// upright box around it, which may leave a body a little less room than there is but never more.
class FloorPlan {
    struct Solid;

public:
    FloorPlan(Vec3 center, float radius, const engine::QueryFilter& filter);

    /// Somebody standing at `feet`, turned to `yawDeg`, whose drawn body takes `body` in its own frame.
    void AddBody(Vec3 feet, float yawDeg, const engine::Bounds& body);

    /// Not behind a wall, seen below the lintels, and unless `throughDoorways` not through a doorway either, seen above
    /// them too. Only what is fixed in place counts.
    bool IsInSight(Vec3 from, Vec3 spot, bool throughDoorways) const;

    /// Where a body put above a spot comes to stand, and what stands around it, for several looks at the room there.
    class Spot {
    public:
        Vec3 Feet() const { return _feet; }

        /// The largest share of its size, at most 1, at which a body of `room` reaches no more than `slack` into any
        /// solid here: whichever way it turns, or facing `yawDeg`; 0 when it is less than `atLeast`. It shrinks about
        /// its feet, and the gap under its knees stays as it is.
        float LargestTurning(const Room& room, float slack, float atLeast) const;
        float LargestFacing(const Room& room, float yawDeg, float slack, float atLeast) const;

    private:
        friend class FloorPlan;

        template <class Look>
        float Smallest(const Room& room, float slack, float atLeast, Look look) const;

        Vec3 _feet{0};
        std::vector<const Solid*> _near;
    };

    /// The floor under `above` with what stands within `reach` of it there; none where it is under a table, or above
    /// a drop deeper than eye height. Only what is fixed in place makes a floor.
    std::optional<Spot> SpotAt(Vec3 above, float reach) const;

private:
    struct Solid {
        Vec3 center;
        Vec3 axes[3];  ///< Unit length.
        Vec3 half;
        engine::Bounds bounds;
        bool isFixed;

        Vec2 planCenter;
        Vec2 planAxes[2];
        Vec2 planHalf;

        /// How far along the ray it is first met; at once when the ray starts inside it.
        std::optional<float> Hit(Vec3 origin, Vec3 direction, float length) const;
    };

    std::vector<Solid> _solids;
};

}  // namespace Footing
