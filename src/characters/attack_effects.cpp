/*
 * Makes shots, bursts of fire and blast waves, and passes their hits on to NPCs and loose bodies.
 * A shot leaves the muzzle along the camera's view and lives until it meets an NPC or its time
 * runs out. A blast acts at once on the bodies around a point and leaves no object behind.
 */
#include "characters/attack_effects.h"

#include "catalogues/quest.h"
#include "core/objects.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/hit_test.h"
#include "game/layers.h"
#include "game/registry.h"
#include "npc/npc.h"
#include "player/player.h"

using engine::Contains;

namespace Com {
namespace {

constexpr Vec3 kMuzzleHeight{0, 0.6f, 0};
constexpr Vec3 kMuzzleOffset{0, 0.16f, 0.6f};
constexpr float kBlastRadius = 12;
constexpr float kBlastForce = 1000;

void DestroyAfter(ObjectHandle object, float delaySec) {
    SetTimeout([object] { object->Destroy(); }, delaySec).BindTo(object);
}

// Contact with anything but an NPC is ignored, so the shot flies on until its timer ends it.
void OnShellContact(ObjectHandle shell, ObjectHandle other, int atk) {
    const Handle<NPC> npc = GameManager::FindNPC(other);
    if (!npc) return;
    npc->SetDamage(atk);
    Sound::SndSE("SE_car_hit2");
    // The handle is tested again in case the damage has removed the NPC. The prefix has to match
    // the "tapioka_hit_" family in the species quests, or the hit counts for no quest there.
    if (npc && npc->_isAnimal) Quest::SaveQuestData("tapioka_hit_" + npc->_questKey);
    shell->DestroyNow();
}

void Blast(engine::RigidBody& body, Vec3 origin) {
    const std::string& name = body.Owner().Name();
    if (const Handle<NPC> npc = GameManager::FindNPC(body.Owner())) {
        body.SetMass(1);
        npc->SetDamage(1);
    } else if (name != "Human_yandere") {
        body.SetMass(0.5f);
        body.SetAngularDrag(0.01f);
        body.SetFreeze(engine::Freeze::None);
    }
    body.AddExplosionForce(kBlastForce, origin, kBlastRadius);
}

}  // namespace

// Looks anywhere in the name, so a numbered copy such as "SchoolDesk (3)" counts too.
bool isDeskChair(std::string_view name) {
    return Contains(name, "SchoolChair") || Contains(name, "SchoolDesk") || Contains(name, "TeacherDesk");
}

ObjectHandle AddShell(std::string_view prefabPath, int atk, float speed, float endSec, ObjectHandle t,
                      ObjectHandle fbx) {
    const ObjectHandle shell = AddChild(prefabPath);
    if (!shell) return {};
    if (!t) t = Player::_this->_t;
    if (!fbx) fbx = Player::_this->_fbx;

    // Has to come before the offset, which is turned by the model's new rotation.
    fbx->SetRotation(engine::MainCamera()->Owner().Rotation());
    const Vec3 offset = fbx->TransformDirection(kMuzzleOffset);
    shell->SetLocalPosition(t->LocalPosition() + kMuzzleHeight + offset);
    // The offset doubles as the direction and is not of unit length: (0, 0.16, 0.6) is about 0.62
    // long, so a speed of 20 gives about 12.4.
    if (const auto body = shell->GetComponent<engine::RigidBody>()) body->SetVelocity(offset * speed);

    DestroyAfter(shell, endSec);
    GameManager::SetLayer(shell, Layer::kPlayerUnHit);
    AddHitTest(shell, [shell, atk](const engine::Contact& contact) { OnShellContact(shell, contact.other, atk); });
    return shell;
}

ObjectHandle AddEffectFire(Vec3 pos, float scale, float destroySec) {
    const ObjectHandle fire = AddChild("Prefab/Fx_FireBom", {}, {}, pos);
    if (!fire) return {};
    fire->SetLocalScale(fire->LocalScale() * scale);
    DestroyAfter(fire, destroySec);
    return fire;
}

void AddExplosionWind(Vec3 pos) {
    // Once for every collider that sits beside its own body. What the player carries stays in its hold.
    for (const auto& collider : engine::OverlapSphere(pos, kBlastRadius)) {
        engine::SceneObject& object = collider->Owner();
        const auto body = object.GetComponent<engine::RigidBody>();
        if (body && object.Name() != "TankSensya" && !object.IsWithin(*Player::_m)) Blast(*body, pos);
    }
}

}  // namespace Com

void EffectManager::OnCreate() {
    engine::LogInfo("L15 大砲発射！");
    Com::AddChild("Prefab/Fx_FireBom");
}
