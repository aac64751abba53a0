/*
 * Lets other code react when something touches or leaves an object. The Add overloads lead to
 * AddWith, which makes sure there is a rigid body and stores the callbacks in the slots for the
 * player or for anyone. The contact events then pass the matching pair to Forward, which runs the
 * general callback before the player's.
 */
#include "game/hit_test.h"

#include "engine/base/log.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"

namespace {

/// The callbacks are copies, since one may replace itself. It may also end the hook, and with it the other.
void Forward(const HitTest& hook, const engine::Contact& contact, HitTest::Callback anyone, HitTest::Callback player) {
    if (anyone) anyone(contact);
    // The first callback may have destroyed the hook, so it is checked again before the second one
    // runs.
    if (player && hook.IsAlive() && contact.other == GameManager::_player) player(contact);
}

}  // namespace

Handle<HitTest> HitTest::Add(std::string_view findName, Action callBack, Action callBack2) {
    if (const ObjectHandle m = engine::Find(findName)) return Add(m, std::move(callBack), std::move(callBack2));
    engine::LogWarning("There is no \"{}\" to hook", findName);
    return {};
}

Handle<HitTest> HitTest::Add(ObjectHandle m, Action callBack, Action callBack2) {
    return AddWith(m, std::move(callBack), {.callBack2 = std::move(callBack2)});
}

Handle<HitTest> HitTest::AddWith(ObjectHandle m, Action callBack, const Options& options) {
    if (!m) {
        engine::LogWarning("There is no object to hook");
        return {};
    }
    // Only an object without a body gets one, with gravity off and all axes frozen so that it
    // stays where it is. An existing body keeps its settings.
    if (!m->GetComponent<engine::RigidBody>()) {
        const auto body = m->AddComponent<engine::RigidBody>();
        body->SetGravity(false);
        body->SetFreeze(engine::Freeze::All);
    }

    const auto hook = m->AddComponent<HitTest>();
    // The references pick the slots to fill: with isPlayerTouch, Forward runs them only for
    // contacts with the player, otherwise for whatever touches the object.
    Callback& onStart = options.isPlayerTouch ? hook->_callBack_playerTouch : hook->_callBack;
    Callback& onEnd = options.isPlayerTouch ? hook->_callBack_playerTouch2 : hook->_callBack2;
    onStart = [callBack, first = options.onCollisionParam](const engine::Contact& contact) {
        if (first) first(contact);
        callBack();
    };
    // Without a leave action the slot stays empty, and Forward skips it.
    if (options.callBack2) onEnd = [leave = options.callBack2](const engine::Contact&) { leave(); };
    return hook;
}

// Overwrites all four slots, so a callback that is empty in the original is cleared here too.
void HitTest::CopyFrom(const HitTest& original) {
    _callBack = original._callBack;
    _callBack2 = original._callBack2;
    _callBack_playerTouch = original._callBack_playerTouch;
    _callBack_playerTouch2 = original._callBack_playerTouch2;
}

void HitTest::OnContactStart(const engine::Contact& contact) {
    Forward(*this, contact, _callBack, _callBack_playerTouch);
}

void HitTest::OnContactEnd(const engine::Contact& contact) {
    Forward(*this, contact, _callBack2, _callBack_playerTouch2);
}

// Needs a valid object, and adds no rigid body as AddWith does. The callback goes into the general
// slot, so it has to tell by itself who touched.
Handle<HitTest> Com::AddHitTest(ObjectHandle m, HitTest::Callback callBack) {
    const auto hook = m->AddComponent<HitTest>();
    hook->_callBack = std::move(callBack);
    return hook;
}
