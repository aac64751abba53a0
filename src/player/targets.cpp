/*
 * Small stateless helpers that the player code shares for quests by name, damage pauses, loosening
 * bodies and keeping clear of walls.
 */
#include "player/targets.h"

#include <algorithm>

#include "catalogues/quest.h"
#include "core/name_pattern.h"
#include "core/timers.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "npc/npc.h"

namespace {

constexpr float kHurtRecoverySec = 3;

}  // namespace

void ReportFirstMatch(std::span<const NamedQuest> rows, std::string_view name) {
    const auto row =
        std::ranges::find_if(rows, [name](const NamedQuest& row) { return NameMatches(row.pattern, name); });
    if (row != rows.end()) Quest::SaveQuestData(row->quest);
}

// A character hurt at 10 counts as just hurt until 13.
bool WasJustHurt(const NPC& npc) { return Com::GameTime() - npc._lastDamageTime < kHurtRecoverySec; }

bool KnockLoose(ObjectHandle m) {
    const Handle<engine::RigidBody> body = m->GetComponent<engine::RigidBody>();
    if (body) body->SetFreeze(engine::Freeze::None);
    return static_cast<bool>(body);
}

void SetSolid(const engine::RigidBody& body, bool isSolid) {
    for (const auto& collider : body.Owner().GetComponentsInChildren<engine::Collider>(true)) {
        // Children may carry bodies of their own, and their colliders are left alone.
        if (collider->Body().Get() == &body) collider->SetEnabled(isSolid);
    }
}

Vec3 StopAtWalls(Vec3 from, Vec3 to, float clearance) {
    const engine::QueryFilter scenery{.accept = [](const engine::Collider& collider) { return !collider.Body(); }};
    // The ray is longer by the clearance, to notice a wall just behind the goal. Going from 0 to 1
    // with clearance 0.2 and a wall at 1.1, the result is 0.9. With the wall at 0.1 it is `from`
    // itself, not a point behind it. Colliders that belong to a body do not count as walls.
    const auto wall = engine::Raycast(from, to - from, glm::distance(from, to) + clearance, scenery);
    return wall ? from + engine::Normalized(to - from) * std::max(wall->distance - clearance, 0.0f) : to;
}
