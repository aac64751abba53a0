#include "game/model_swap.h"

#include "characters/props.h"
#include "engine/base/log.h"
#include "game/motion/effects.h"
#include "game/rag_doll.h"
#include "player/player.h"

namespace GameManager {
namespace {

/// Something that hangs on the old model and has to outlive it.
struct Belonging {
    ObjectHandle object;
    std::string holderName;  ///< Of the bone it hangs on. Every outfit has the same skeleton.
    engine::Pose pose;
};

std::vector<Belonging> TakeBelongings(const Player& player) {
    std::vector<ObjectHandle> objects = player._rideList;
    objects.push_back(player._tapiocaDrink);

    std::vector<Belonging> belongings;
    for (const ObjectHandle object : objects) {
        if (!object || !object->IsWithin(*player._fbx)) continue;
        belongings.push_back({object, object->Parent()->Name(), object->LocalPose()});
        object->SetParent({});
    }
    return belongings;
}

void GiveBack(const std::vector<Belonging>& belongings, ObjectHandle model) {
    for (const Belonging& belonging : belongings) {
        const ObjectHandle bone = model->FindDescendant(belonging.holderName);
        belonging.object->SetParent(bone ? bone : model);
        belonging.object->SetLocalPose(belonging.pose);
    }
}

}  // namespace

void ChangeFbx(std::string_view fbxPath) {
    engine::LogInfo("L5825 ChangeFbx");
    Player& player = *Player::_this;

    // These three are tied to the old model's bones and materials.
    RemoveRagDoll(player);
    player.EndGaming();
    player._isPump = false;

    const std::vector<Belonging> belongings = TakeBelongings(player);
    const engine::Pose pose = player._fbx->LocalPose();
    player._fbx->DestroyNow();

    player.WearModel(fbxPath);
    player._fbx->SetLocalPose(pose);
    player.AddClipHumans();
    Com::EquipAll();
    player.InitCharaData(fbxPath);
    SetMotionEffect(player);
    GiveBack(belongings, player._fbx);
}

}  // namespace GameManager
