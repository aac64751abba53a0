/*
 * Steers and observes a running game through the game's own globals: the player, the movement
 * joystick and the list of NPCs. Stick and Teleport throw when these are missing, whereas
 * Characters then returns an empty list.
 */
#include "driver/driver.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/joystick.h"
#include "game/hud.h"
#include "game/registry.h"
#include "npc/npc.h"
#include "player/player.h"

namespace {

constexpr float kRayLength = 2000;

Player& ThePlayer() {
    if (!Player::_this) throw std::runtime_error("No game is running");
    return *Player::_this;
}

// Takes hp separately because the player's is static and an NPC's is its own. Needs a valid _t;
// without an animator the state is empty.
CharacterInfo Describe(const Chara& chara, int hp) {
    return {chara._t->Name(), chara._prefabFileName, chara._t->Position(), hp,
            chara._anime ? chara._anime->CurrentState() : ""};
}

}  // namespace

void Driver::Stick(Vec2 tilt) {
    const auto joystick = GameManager::movementJoystick;
    if (!joystick) throw std::runtime_error("No game is running");
    tilt == Vec2(0) ? joystick->LetGo() : joystick->Hold(tilt);
}

void Driver::Teleport(Vec3 position, float yawDeg) {
    Player& player = ThePlayer();
    player.Warp(position);
    // Pitch and roll go back to zero, on the player's object and on its _fbx alike.
    player.Owner().SetEuler({0, yawDeg, 0});
    player._fbx->SetEuler({0, yawDeg, 0});
}

std::vector<CharacterInfo> Driver::Characters() const {
    if (!Player::_this) return {};
    std::vector<CharacterInfo> characters{Describe(ThePlayer(), Player::_hp)};
    for (const Handle<NPC>& npc : GameManager::_allNPCList) {
        // Empty handles and NPCs without _t are passed over, as Describe would dereference them.
        if (npc && npc->_t) characters.push_back(Describe(*npc, npc->_hp));
    }
    return characters;
}

std::optional<GroundHit> Driver::Ray(Vec3 origin, Vec3 direction) const {
    // A collider belongs to a character if a Chara sits on it or above it, or if FindNPC knows its
    // object.
    const auto isScenery = [](const engine::Collider& collider) {
        return !collider.Owner().GetComponentInParent<Chara>() && !GameManager::FindNPC(collider.Thing());
    };
    const auto hit = engine::Raycast(origin, direction, kRayLength, {.accept = isScenery});
    return hit ? std::optional(GroundHit{hit->collider->Owner(), hit->point}) : std::nullopt;
}
