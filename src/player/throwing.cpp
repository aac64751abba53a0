/*
 * Turns a carried thing into a projectile and follows it until it hits a character or its time is
 * up. Player::Throw lets go of the thing, loosens its body, launches it, and last adds a Flight
 * component. Flight registers its owner as Player::_throwItem, reacts to contacts while that is
 * still so, and puts a thrown character back in order when it ends. The avatar is heavier for a
 * moment after the throw.
 */
#include <algorithm>

#include "catalogues/quest.h"
#include "core/main.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "game/layers.h"
#include "game/registry.h"
#include "npc/npc.h"
#include "player/camera_boom.h"
#include "player/player.h"
#include "player/targets.h"

namespace {

constexpr float kThrowUnitsPerSec = 16;
constexpr float kFlightSec = 1;
constexpr float kReach = 1.1f;
constexpr float kLift = 0.7f;
constexpr float kRisePerPitchDeg = 0.03f;
constexpr float kClearance = 0.35f;

// The thrower stands firm for a moment.
constexpr float kBracedMass = 10;
constexpr float kBracedSec = 0.8f;

// clang-format off
constexpr std::pair<CharaKind::Flag, std::string_view> kExtinguisherQuests[] = {
    {&CharaKind::_isBear,     "throw_fireExtinguisher_bear"},
    {&CharaKind::_isPanda,    "throw_fireExtinguisher_panda"},
    {&CharaKind::_isTiger,    "throw_fireExtinguisher_tiger"},
    {&CharaKind::_isOotokage, "throw_fireExtinguisher_comodo_dragon"},
    {&CharaKind::_isBuffalo,  "throw_fireExtinguisher_buffalo"},
};
// clang-format on

/// Sits on a thrown thing from the throw until it has hit a character, or has flown long enough.
class Flight final : public engine::Component {
public:
    explicit Flight(Handle<NPC> thrown) : _thrown(thrown) {}

    void OnContactStart(const engine::Contact& contact) override {
        // Contacts stop counting once another throw has taken over as the current item.
        if (Player::_throwItem.Get() != &Owner()) return;
        Sound::SndSE_carHit();
        const Handle<NPC> target = GameManager::FindNPC(contact.other);
        // Hitting anything else makes the sound, but the flight goes on.
        if (!target) return;

        // Reported before the check for recent damage, so the quest counts even for an animal that
        // was hurt a moment ago.
        if (target->_isAnimal) ReportHitAnimal(*target);
        if (WasJustHurt(*target)) return;
        // The sword leaves without End, so its hit does not finish the flight at this point.
        if (Owner().Name() == "densetu_sword") return Player::HitDensetuSword(*target, Owner());
        if (GameManager::_this && GameManager::_this->_isGekimuzu) target->SetDamage(1);
        End();
    }

private:
    void OnCreate() override {
        Player::_throwItem = Owner();
        // A flight that hits nobody ends here after kFlightSec. The lambda uses `this`, so the
        // timer is bound to the component.
        GameManager::After(kFlightSec, [this] { End(); }).BindTo(*this);
        if (_thrown) Stiffen(*_thrown);
    }

    // Readies a thrown character: its animator is off until End, and it leaves its usual layer for
    // the first 0.2 seconds. The fresh _lastDamageTime makes WasJustHurt true for it, so for 3
    // seconds another thrown thing does it no damage.
    static void Stiffen(NPC& npc) {
        Sound::VO_attack(npc);
        npc._isPlayerHand = npc._isStop = false;
        npc._isThrowing = npc._isFreezUntilTouch = true;
        npc._lastDamageTime = Com::GameTime();
        npc._now_walk_motion = "walk";
        npc._nowTween.Kill();
        npc._anime->SetEnabled(false);
        GameManager::SetLayer(npc._m, Layer::kPlayerUnHit);
        GameManager::After(0.2f, [&npc] { GameManager::SetLayer(npc._m, Layer::kChara); }).BindTo(npc);
        GameManager::After(0.5f, [&npc] { npc._isFreezUntilTouch = false; }).BindTo(npc);
    }

    void ReportHitAnimal(const NPC& animal) const {
        Quest::SaveQuestData("throw_toward_" + animal._questKey);
        if (Owner().Name() != "FireExtinguisher") return;
        for (const auto& [species, quest] : kExtinguisherQuests) {
            if (animal.*species) Quest::SaveQuestData(quest);
        }
    }

    void End() {
        // A later throw may have registered its own item by now, and that one must stay.
        if (Player::_throwItem.Get() == &Owner()) Player::_throwItem = {};
        if (_thrown) {
            _thrown->_nextActionSec = Com::GameTime();
            _thrown->_isThrowing = false;
            // A rag-doll keeps its animator off, or the clips would take over its pose.
            _thrown->_anime->SetEnabled(!_thrown->_isRagDoll);
        }
        // Last, because the members of this component are used above.
        DestroyNow();
    }

    Handle<NPC> _thrown;
};

engine::RigidBody& Loosen(engine::SceneObject& m, bool staysUpright) {
    // A body on a child is used as well. Only if there is none does the thing get a new one.
    Handle<engine::RigidBody> body = m.GetComponentInChildren<engine::RigidBody>();
    if (!body) body = m.AddComponent<engine::RigidBody>();
    SetSolid(*body, true);
    body->SetGravity(true);
    body->SetFreeze(staysUpright ? engine::Freeze::Rotation : engine::Freeze::None);
    body->SetMass(m.Name() == "densetu_sword" ? 1.5f : 0.8f);
    return *body;
}

/// How far the thing sticks out backwards from its origin.
float TailLength(const engine::SceneObject& m) {
    const Handle<engine::Collider> collider = m.GetComponentInChildren<engine::Collider>();
    if (!collider) return 0;
    // The lower z bound is usually negative: -0.5 at a scale of 3 gives 1.5. Launch takes the
    // larger of this and kReach, so such a thing starts 1.5 ahead instead of 1.1.
    return -collider->LocalBounds().min.z * collider->Owner().WorldScale().z;
}

/// Puts the thing ahead of the thrower, with all of its length clear of them but never beyond a wall, and lets fly.
void Launch(engine::SceneObject& m, engine::RigidBody& body, const engine::SceneObject& thrower, float cameraPitchDeg) {
    // A negative pitch raises the throw: -20 gives a rise of 0.6. At zero or above the throw is
    // almost level, whatever the angle. The direction is not normalised, so a steeper throw is
    // also faster.
    const float rise = cameraPitchDeg < 0 ? -cameraPitchDeg * kRisePerPitchDeg : -0.01f;
    const Vec3 direction = thrower.TransformDirection({0, rise, 1});
    const Vec3 hand = thrower.Position() + engine::kUp * kLift;
    const float reach = std::max(kReach, TailLength(m));
    m.SetPosition(StopAtWalls(hand, hand + thrower.Forward() * reach + direction / 2.0f, kClearance));
    body.SetVelocity(direction * kThrowUnitsPerSec);
}

}  // namespace

void Player::Throw(ObjectHandle m) {
    Quest::SaveQuestData("endRide");
    GameManager::ShowReleaseBtnIcon(false);
    // A dead player still lets go and throws, but without voice, sound or motion.
    if (_hp > 0 && !_isDead) {
        Sound::SndSE("SE_nage");
        Sound::VO_attack(*this);
        _anime->CrossFade("throw", 0.1f);
    }

    // Looked up while `m` is still carried, before Release ends that.
    const Handle<NPC> npc = CarriedCharacter(m);
    Release(m);
    EndRide();
    _rigidbody->SetMass(kBracedMass);
    After(kBracedSec, [] { _rigidbody->SetMass(2); });

    m->SetParent(Main::_GameRoot);
    m->SetRotation(_fbx_t->Rotation());
    // Characters and things named like them may not tumble, so their rotation is frozen. Others
    // spin freely.
    const bool staysUpright =
        (npc && npc->_isHuman) || engine::Contains(m->Name(), "Human") || engine::Contains(m->Name(), "Animal");
    // Loosen has finished before Launch is entered, so the velocity is given to a body that is
    // already free and has its mass.
    Launch(*m, Loosen(*m, staysUpright), *_t, Boom().PitchDeg());
    // The flight starts last, when parent, place and speed are set. It gets an empty handle for a
    // plain object, and then skips all that concerns a character.
    m->AddComponent<Flight>(npc);
}
