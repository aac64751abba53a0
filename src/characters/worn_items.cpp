/*
 * Hangs a wing or the armband on a model's bone and remembers which object fills which slot. Equip
 * looks up the item's slot, empties it, then has the new item put on through Wear, which records
 * it in _nowEquipPartMap. The stored choice is separate from what is worn: Equip changes it only
 * on request, EquipAll reads it back and EquipRemove deletes it. The map is reached through _this,
 * which has to be set first.
 */
#include "catalogues/data.h"
#include "catalogues/quest.h"
#include "characters/looks.h"
#include "characters/mounts.h"
#include "characters/props.h"
#include "core/hub.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/save.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "home/slider_manager.h"
#include "platform/save_store.h"
#include "player/player.h"

namespace Com {
namespace {

constexpr std::string_view kBack = "equipBack";
constexpr std::string_view kLeftArm = "equipLeftArm";

/// The item is named after its slot, which its stored colours go by.
ObjectHandle Wear(std::string_view prefabName, std::string_view slot, ObjectHandle model, const Mount& mount) {
    const ObjectHandle bone = model->FindChild(mount.bonePath);
    const ObjectHandle item = bone ? AddChild(prefabName, bone, slot) : nullptr;
    if (item) item->SetLocalPose({mount.position, engine::FromEuler(mount.degrees), mount.scale});
    // Written even when the item could not be made, so the slot then holds an empty handle and not
    // the previous item.
    return _this->_nowEquipPartMap[std::string(slot)] = item;
}

void TakeOff(std::string_view slot) {
    const auto worn = _this->_nowEquipPartMap.find(slot);
    // The entry itself stays in the map, for the caller to overwrite or clear.
    if (worn != _this->_nowEquipPartMap.end() && worn->second) worn->second->DestroyNow();
}

ObjectHandle EquipWing(std::string_view prefabName, ObjectHandle model, Chara* chara) {
    const ObjectHandle wing = Wear(prefabName, kBack, model, WingMount(model->Name()));
    if (!wing) return {};
    if (chara) chara->_isWing = true;

    const bool isWhite = prefabName == "Prefab/AngelWing_White";
    if (Main::_isGame && isWhite) Quest::SaveQuestData("GotoSchoolWhiteAngelWing");
    if (Main::_isGame && prefabName == "Prefab/AngelWing_Black") Quest::SaveQuestData("GotoSchoolFallenAngelWing");
    if (isWhite && platform::Store().GetBool("isAngelWing_White_col")) SliderManager::LoadColor(wing);
    return wing;
}

}  // namespace

ObjectHandle Equip(std::string_view prefabName, ObjectHandle my_t, bool isSave, Chara* chara) {
    engine::LogInfo("L4616 Equip");
    const auto known = Data::_equipKeyMap.find(prefabName);
    // An empty or unknown name ends here, before anything is taken off or stored.
    if (prefabName.empty() || known == Data::_equipKeyMap.end() || !my_t) return {};

    const std::string slot = known->second;
    TakeOff(slot);
    // Any slot but the left arm is treated as the back. The armband is one fixed prefab, so for it
    // `prefabName` decides only the slot.
    const ObjectHandle item = slot == kLeftArm ? EquipWansyou(my_t) : EquipWing(prefabName, my_t, chara);
    // An item that did not fit loses its stored choice, so EquipAll will not try it again.
    if (isSave) item ? SaveLocal(slot, prefabName) : DeleteKey(slot);
    return item;
}

ObjectHandle EquipWansyou(ObjectHandle fbx_t) {
    // No animal has the arm bone of a human rig.
    const ObjectHandle armband = Wear("Prefab/Wansyou", kLeftArm, fbx_t, ArmbandMount(fbx_t->Name()));
    if (!armband) {
        engine::LogInfo("L4643 人とじゃないので腕章なし");
        return {};
    }
    engine::LogInfo("L4850 EquipWansyou 腕章装備");
    if (Main::_isGame) Quest::SaveQuestData("GoToSchoolWansyou");
    if (platform::Store().GetBool("isWansyou_col")) SliderManager::LoadColor(armband);
    return armband;
}

void EquipAll() {
    engine::LogInfo("L4586 EquipAll");
    Chara* const player = Main::_isGame ? Player::_this.Get() : nullptr;
    const ObjectHandle model = player ? player->_fbx_t : _chara;
    // Not saved, so an armband that an animal cannot wear stays stored for the next human model.
    for (const std::string_view slot : {kBack, kLeftArm}) Equip(LoadLocal(slot), model, false, player);
    SetMyGolden(model);
}

void EquipRemove() {
    for (const std::string_view slot : {kBack, kLeftArm}) {
        TakeOff(slot);
        DeleteKey(slot);
    }
    DeleteKey("equipItem");
    // Cleared last, since TakeOff finds the worn items through the map.
    _this->_nowEquipPartMap.clear();
}

}  // namespace Com
