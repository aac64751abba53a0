/*
 * Builds the home scene's avatar and swaps its character, clothes, hair and items.
 * InitEditCharactor makes `_nowCharaIndex` and `Com::_chara` agree, and NowClothes, NowHair and
 * Present then look things up by that index. ChangeCharactor stores the new choice and rebuilds
 * through InitEditCharactor. The other changes start from the character already present, so one
 * must have been built before they are called.
 */
#include "home/avatar_preview.h"

#include <algorithm>

#include "catalogues/data.h"
#include "characters/avatar.h"
#include "characters/chara.h"
#include "characters/props.h"
#include "core/hub.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/widgets.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/asset_library.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "home/rotate_manager.h"
#include "home/slider_manager.h"
#include "home/studio.h"
#include "platform/save_store.h"

namespace EditManager {
namespace {

constexpr float kPopInSec = 0.5f;
constexpr float kAvatarScale = 4;
constexpr float kTallAnimalScale = 3.5f;
constexpr float kNewCharacterYawDeg = 120;
constexpr float kNewOutfitYawDeg = 160;
constexpr Vec2 kNewOutfitPlace{-4.8f, -3.6f};

struct Student {
    int charaIndex;
    const std::vector<ClothData>& clothes;
    const std::vector<HairData>& hair;
};

// The tables are held by reference, so a lookup sees whatever the vectors contain at that moment.
constexpr Student kStudents[] = {
    {0, Data::_clothDataArray_aoi, Data::_hairDataArray_aoi},
    {2, Data::_clothDataArray_man, Data::_hairDataArray_taichi},
    {4, Data::_clothDataArray_girl2, Data::_hairDataArray_honoka},
    {6, Data::_clothDataArray_girl3, Data::_hairDataArray_satomi},
};

// Row 2 finds the second entry. Row 1 matches none, and the end pointer that the search returns
// becomes null.
const Student* FindStudent(int charaIndex) {
    const Student* student = std::ranges::find(kStudents, charaIndex, &Student::charaIndex);
    return student == std::end(kStudents) ? nullptr : student;
}

// The flag is either 1 or absent, so a plain outfit or character clears what a golden one left
// behind.
void StoreGoldenness(std::string_view catalogueKey) {
    if (engine::Contains(catalogueKey, "golden")) {
        Com::SaveLocalInt("isMyGolden", 1);
    } else {
        Com::DeleteKey("isMyGolden");
    }
}

void ReloadHairColor() {
    Com::DeleteKey("EndInitHairColorSetting");
    Chara::LoadHairColor(Com::_chara);
}

/// Stands a new model in its place, walking on the spot and turning under the finger.
void Present(ObjectHandle avatar) {
    // The clip is that of `_nowCharaIndex`, which must therefore be set before the model is
    // presented.
    const std::string& walkPath = Data::_editCharaDataArray[_nowCharaIndex]._animePath;
    Com::InitHuman(avatar, engine::Assets().Load<engine::AnimationClip>(walkPath), "walk");
    // Gravity and forces do not move a kinematic body, so the model stays where it is put.
    if (const auto body = avatar->GetComponent<engine::RigidBody>()) body->SetKinematic(true);
    avatar->AddComponent<RotateManager>();
}

}  // namespace

// Asks the table of students, not `CharaData::_isHuman`, which is what ChangeItem goes by.
bool IsHuman(int i) { return FindStudent(i) != nullptr; }

std::span<const ClothData> NowClothes() {
    const Student* student = FindStudent(_nowCharaIndex);
    return student ? student->clothes : std::span<const ClothData>();
}

std::span<const HairData> NowHair() {
    const Student* student = FindStudent(_nowCharaIndex);
    return student ? student->hair : std::span<const HairData>();
}

// `i` must be a valid row; Init passes one that StoredCharaIndex has checked. The row number is
// not stored here, which is left to ChangeCharactor.
ObjectHandle InitEditCharactor(int i) {
    const CharaData& chara = Data::_editCharaDataArray[i];
    _nowCharaIndex = i;
    Com::_this->_isHuman = chara._isHuman;
    Com::SaveLocal("WalkMotionPath", chara._animePath);

    engine::Destroy(Com::_chara);
    const ObjectHandle avatar = Com::loadAvatarCloth(chara._prefabPath, Main::_EditRoot);
    Com::_chara = avatar;
    Present(avatar);

    const bool isTall =
        engine::Contains(chara._prefabPath, "indian_elephant") || engine::Contains(chara._prefabPath, "camel");
    const float scale = isTall ? kTallAnimalScale : kAvatarScale;
    // Framing and equipping are done at full size, before the model is shrunk to nothing for its
    // entrance.
    Com::SC(avatar, scale);
    FrameInStudio(*avatar);
    avatar->SetLocalEuler({0, kNewCharacterYawDeg, 0});
    Com::EquipAll();

    // Shrunk last, so that the tween grows it from 0 back to `scale`. OutBack overshoots a little
    // before it settles.
    Com::SC(avatar, 0);
    engine::TweenScale(avatar, Vec3(scale), kPopInSec).SetEase(engine::Ease::OutBack);
    return avatar;
}

void ChangeCharactor(int i) {
    const CharaData& chara = Data::_editCharaDataArray[i];
    // What was saved for the previous character has to go before InitEditCharactor loads the new
    // one.
    Com::DeleteHairColorSave();
    Com::DeleteClothSave();
    StoreGoldenness(chara._key);
    // StoredCharaIndex reads this back at the next visit.
    Com::SaveLocalInt("nowCharaIndex", i);
    Com::SaveLocal("startModel", chara._prefabPath);
    Com::SaveLocal("nowUserType", chara._type);
    platform::Store().SetFloat("gameCameraNear", chara._cameraNear);

    InitEditCharactor(i);
    ReloadHairColor();
}

// `row` indexes NowClothes, which is empty for anyone but a student, so call this for students
// only and with a row of that table.
void ChangeCloth(int row) {
    StoreGoldenness(NowClothes()[row]._key);
    Com::ChangeAvatar(row, false, NowClothes());

    const ObjectHandle avatar = Com::_chara;
    Present(avatar);
    // Only x follows the screen's shape: at a rate of 0.5 the avatar stands at -2.4 instead of
    // -4.8, and y stays -3.6.
    Com::PosXY(avatar, Com::_screen_rate_diff * kNewOutfitPlace.x, kNewOutfitPlace.y);
    FrameInStudio(*avatar);
    avatar->SetEuler({0, kNewOutfitYawDeg, 0});
    Com::EquipAll();
}

void ChangeHair(const HairData& hair) {
    Chara::SaveHairColor(hair._color);
    ReloadHairColor();
}

void ChangeItem(const ItemData& item) {
    // An empty path is the choice to wear nothing. It returns before the colour flags, which keep
    // their stored values.
    if (item._prefabPath.empty()) {
        Com::EquipRemove();
        return;
    }
    // A colourable item on a character that is not human stores false and gets no sliders.
    const bool isRecolored = item._isColorSetting && Com::_this->_isHuman;

    // Wings and armband are worn together, so choosing one leaves the other's colours on.
    platform::Store().SetBool(item._equipKey == "equipBack" ? "isAngelWing_White_col" : "isWansyou_col", isRecolored);
    const ObjectHandle worn = Com::Equip(item._prefabPath, Com::_chara, true);
    if (isRecolored) SliderManager::Add(worn);
}

}  // namespace EditManager
