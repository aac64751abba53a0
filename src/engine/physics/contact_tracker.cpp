/*
 * Compares the touches reported during a step with the contacts already open, and tells the
 * components on both sides what began and what ended. Touch and Linger collect pairs in _seen
 * through Add; Notify then uses them up, once a step, to update _open and send the notices.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/base/callback.h"
#include "engine/physics/actor.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene_object.h"

namespace engine::physics {
namespace {

/// A thing that rattles against another is still touching it.
constexpr int kStepsApartToEnd = 4;

using Hook = void (Component::*)(const Contact&);

void Tell(ObjectHandle thing, Hook hook, const Contact& contact, bool needsOther) {
    if (!thing) return;
    for (const Handle<Component>& component : thing->GetComponents<Component>()) {
        // Checked again before each component, since an earlier hook may have destroyed the other
        // side. A start notice then stops; an end notice goes out even with empty handles.
        if (needsOther && !(contact.other && contact.collider)) return;
        if (component && component->IsRunning()) RunGuarded([&] { (*component.*hook)(contact); });
    }
}

}  // namespace

void ContactTracker::Touch(const Actor& a, Handle<Collider> colliderOfA, const Actor& b, Handle<Collider> colliderOfB) {
    Add(a, {a.Thing(), colliderOfA}, b, {b.Thing(), colliderOfB}, true);
}

void ContactTracker::Linger(const Actor& a, const Actor& b) { Add(a, {a.Thing()}, b, {b.Thing()}, false); }

void ContactTracker::Add(const Actor& a, Side sideOfA, const Actor& b, Side sideOfB, bool mayStart) {
    const auto rank = [](const Actor& actor) {
        // False sorts before true, so a Pusher comes first, and otherwise the things decide. A
        // pair reported as (a, b) or (b, a) thus gets the same key.
        return std::pair(actor.GetKind() != Actor::Kind::Pusher, actor.Thing());
    };
    if (rank(b) < rank(a)) std::swap(sideOfA, sideOfB);
    const bool isTrigger = a.GetKind() == Actor::Kind::Trigger || b.GetKind() == Actor::Kind::Trigger;
    _seen.push_back({sideOfA, sideOfB, isTrigger, mayStart});
}

void ContactTracker::Notify() {
    std::vector<Pair> started;
    // Every open pair ages first, and those seen go back to 0. With a limit of 4, a pair last seen
    // in step 10 ends in step 14.
    for (Pair& pair : _open) ++pair.stepsApart;
    for (const Pair& pair : _seen) {
        // The binary search needs _open sorted by key. A lingering pair can reset the count of an
        // open contact but never opens one.
        const auto open = std::ranges::lower_bound(_open, pair.Key(), {}, &Pair::Key);
        if (open != _open.end() && open->Key() == pair.Key()) {
            open->stepsApart = 0;
        } else if (pair.mayStart) {
            started.push_back(pair);
        }
    }
    _seen.clear();

    std::vector<Pair> ended;
    std::erase_if(_open, [&](const Pair& pair) {
        if (pair.stepsApart < kStepsApartToEnd) return false;
        ended.push_back(pair);
        return true;
    });

    // Several colliders of the same two things give equal keys. The stable sort keeps the first
    // one reported in front, and that is the one unique leaves.
    std::ranges::stable_sort(started, {}, &Pair::Key);
    started.erase(std::ranges::unique(started, {}, &Pair::Key).begin(), started.end());
    const auto firstNew = _open.insert(_open.end(), started.begin(), started.end());
    std::ranges::inplace_merge(_open, firstNew, {}, &Pair::Key);

    // Hooks run last and from local copies, when both lists are already settled, so whatever they
    // do cannot disturb the loops above.
    for (const Pair& pair : ended) Send(pair, false);
    for (const Pair& pair : started) Send(pair, true);
}

void ContactTracker::Send(const Pair& pair, bool isStart) {
    const Hook solidHook = isStart ? &Component::OnContactStart : &Component::OnContactEnd;
    const Hook triggerHook = isStart ? &Component::OnTriggerEnter : &Component::OnTriggerExit;
    const Hook hook = pair.isTrigger ? triggerHook : solidHook;
    Tell(pair.first.thing, hook, {pair.second.thing, pair.second.collider}, isStart);
    Tell(pair.second.thing, hook, {pair.first.thing, pair.first.collider}, isStart);
}

}  // namespace engine::physics
