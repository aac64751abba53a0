#pragma once

#include <tuple>
#include <vector>

#include "engine/physics/collider.h"

namespace engine::physics {

class Actor;

/// Turns what touches what in each step into one start and one end notice for each pair of things.
class ContactTracker {
public:
    /// The two touch in this step.
    void Touch(const Actor& a, Handle<Collider> colliderOfA, const Actor& b, Handle<Collider> colliderOfB);

    /// The two are too close for a contact between them to end, though not close enough to start one.
    void Linger(const Actor& a, const Actor& b);

    /// Closes the step and sends its notices, which may change the scene in any way.
    void Notify();

private:
    struct Side {
        ObjectHandle thing;
        Handle<Collider> collider;
    };

    struct Pair {
        Side first;
        Side second;
        bool isTrigger = false;
        bool mayStart = false;
        int stepsApart = 0;

        auto Key() const { return std::tuple(first.thing.Serial(), second.thing.Serial(), isTrigger); }
    };

    void Add(const Actor& a, Side sideOfA, const Actor& b, Side sideOfB, bool mayStart);
    static void Send(const Pair& pair, bool isStart);

    std::vector<Pair> _seen;

    /// Sorted by key, and so by the age of the objects: the order of the notices repeats from run to run.
    std::vector<Pair> _open;
};

}  // namespace engine::physics
