/*
 * Runs a melee swing from pose to impact. Attack starts the animation and sets timers for the
 * sound, the throw, the hiding of the cube and the end callback. ThrowCube then sizes the cube to
 * the attacker, places it in front and sends it forward. What it strikes is reported through the
 * hit test added by AddDeskHitTest, which has to be in place before a swing can move desks or
 * count hits on the whale.
 */
#include <array>

#include "catalogues/quest.h"
#include "characters/attack_effects.h"
#include "characters/chara.h"
#include "characters/looks.h"
#include "core/objects.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/hit_test.h"

namespace {

constexpr std::array kHumanSwings{"punch", "attack", "punch2", "kick2"};
constexpr float kThrowDelaySec = 0.1f;
constexpr float kSoundDelaySec = 0.2f;
constexpr float kRecoveryFactor = 1.1f;
constexpr float kCubeLead = 0.8f;
constexpr float kCubeSpeed = 12.8f;
constexpr int kHitsForGoldenWhale = 10;

/// 0 leaves the cube's own.
float CubeMass(const CharaKind& kind) {
    if (kind._isHipo || kind._isElephant) return 10;
    if (kind._isRhino || kind._isWani || kind._isBuffalo || kind._isBear || kind._isTiger) return 3;
    return kind._isChick ? 0.5f : 0;
}

/// The cube appears some way ahead, which would be behind anyone who stands right in front of the attacker. This
/// draws it back until it reaches them.
Vec3 ShortOfTarget(const engine::SceneObject& attacker, Vec3 ahead, float cubeSize) {
    constexpr float kProbeRadius = 0.25f;
    const auto isTarget = [&](const engine::Collider& collider) {
        // Things without a rigid body do not draw the cube back, and neither do the attacker's own
        // parts.
        return collider.Body() && !collider.Owner().IsWithin(attacker);
    };
    const Vec3 from = attacker.Position() + engine::kUp * kProbeRadius;
    const float nearFace = glm::length(ahead) - cubeSize / 2;
    const auto hit = engine::SphereCast(from, kProbeRadius, ahead, nearFace, {.accept = isTarget});
    if (!hit) return ahead;
    // With `ahead` 1.3 long and a cube of 1, the near face is at 0.8. A hit at distance 0.2 puts
    // the target's surface at 0.45, so the centre moves back to 0.95. A hit at 0.7 would give
    // 0.95, which is capped at 0.8 and leaves the centre at 1.3.
    return engine::Normalized(ahead) * (std::min(hit->distance + kProbeRadius, nearFace) + cubeSize / 2);
}

}  // namespace

void Chara::Attack(Swing swing) {
    if (swing.startCallBack) swing.startCallBack();
    Com::SetTimeout([] { Sound::SndSE("SE_middle_kick"); }, kSoundDelaySec).BindTo(this);

    // Humans go through the four swings in turn, so index 5 gives 5 % 4 = 1, "attack".
    const std::string_view state = _isHuman ? kHumanSwings[_attack_index % kHumanSwings.size()] : "attack";
    ++_attack_index;

    // A pose goes on through the swing. Any character but the player has dropped its pose to fight.
    if (_anime && (_anime_force_label.empty() || (!_isPlayer && _anime->CurrentState() != _anime_force_label))) {
        _anime->Rewind(state);
        _anime->Play(state);
    }

    const ObjectHandle cube = swing.attackCube;
    // A cube still out from the last swing disappears until the new throw.
    Com::Hide(cube);
    Com::SetTimeout([=, this, size = swing.shellScale0] { ThrowCube(cube, size); }, kThrowDelaySec).BindTo(this);
    if (!swing.keepsCube) Com::SetTimeout([cube] { Com::Hide(cube); }, swing.endSec);
    // A clip of 1 s gives a wait of 1.1 s. The swing's clip sets the wait even when a held pose
    // kept it from playing; without an animator the wait is 0.
    Com::SetTimeout(std::move(swing.endCallBack), kRecoveryFactor * (_anime ? _anime->LengthSec(state) : 0));
}

void Chara::ThrowCube(ObjectHandle attackCube, float shellScale0) const {
    if (!attackCube || !_t || !_fbx) return;

    const bool isDerived = shellScale0 <= 0;
    const float baseSize = !isDerived ? shellScale0 : _isPlayer ? 1 : 0.7f;
    float size = baseSize;
    // Without a given size, a non-player with _kataY 1.5 and scale 2 gets 0.7 * 1.5 * 2 = 2.1. A
    // scale below 1 does not shrink the cube.
    if (!_isPlayer && isDerived && _kataY > 0) size *= _kataY;
    if (!_isPlayer) size *= std::max(_t->LocalScale().x, 1.0f);

    const Vec3 ahead = _t->Forward() * size * (_isLarge ? 1 : 0.5f) + _fbx->Forward() * kCubeLead;
    const Vec3 raised = attackCube->Up() * baseSize * 0.5f * size;
    attackCube->SetLocalScale(Vec3(size));
    attackCube->SetPosition(_t->Position() + ShortOfTarget(*_t, ahead, size) + raised);
    // Shown only once size and place are set, so that it cannot touch anything where it lay
    // before.
    attackCube->SetActive(true);

    if (const auto body = attackCube->GetComponent<engine::RigidBody>()) {
        if (const float mass = CubeMass(*this); mass > 0) body->SetMass(mass);
        body->SetVelocity(_fbx->Forward() * kCubeSpeed);
    }
}

void Chara::AddDeskHitTest(ObjectHandle attackCube) {
    // The hit test may outlast the character, so it holds a handle and checks it on each contact.
    Com::AddHitTest(attackCube, [self = Handle<Chara>(this)](const engine::Contact& contact) {
        if (self) self->OnCubeContact(contact);
    });
}

void Chara::OnCubeContact(const engine::Contact& contact) {
    if (!contact.other || !contact.collider.As<engine::BoxCollider>()) return;

    // The count rises only for the whale, and testing for equality gives the reward once, on the
    // tenth hit.
    if (contact.other->Name() == "Whale" && ++_attack_hit_whale_count == kHitsForGoldenWhale) {
        Com::SetGoldenMaterial(contact.other);
        Quest::SaveQuestData("findGoldenWhale");
    }
    if (Com::isDeskChair(contact.other->Name())) {
        // Lifts the body's constraints, so that the blow can push the furniture.
        if (const auto body = contact.other->GetComponent<engine::RigidBody>()) body->SetFreeze(engine::Freeze::None);
        Sound::SndSE("SE_desk");
        if (_isPlayer) Quest::SaveQuestData("attackDesk");
    }
}
