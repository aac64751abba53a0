/*
 * Logs the script classes on a thing, and whatever a short ray ahead of the player meets.
 */
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/physics/queries.h"
#include "game/layers.h"
#include "player/player.h"

void Player::CheckAllComponents(ObjectHandle m) {
    for (const Handle<engine::Script>& script : m->GetComponents<engine::Script>()) {
        // For a polymorphic type, typeid on a reference gives the object's own class, not
        // engine::Script.
        const engine::Script& behaviour = *script;
        engine::LogInfo("{}", typeid(behaviour).name());
    }
}

void Player::RaycastFront() const {
    engine::LogInfo("RaycastFront");
    // Otherwise the ray could stop at the player's own colliders.
    const engine::QueryFilter others{.layers = ~engine::LayerBit(Layer::kPlayer)};
    if (const auto hit = engine::Raycast(_t->Position(), _t->Forward(), 3, others)) {
        const Vec3 at = hit->collider->Owner().Position();
        engine::LogInfo("Rayが当たった！= ({:.1f}, {:.1f}, {:.1f})/{}", at.x, at.y, at.z,
                        hit->collider->Owner().Name());
    }
}
