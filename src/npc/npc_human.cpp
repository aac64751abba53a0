/*
 * Makes human characters, by spawning a model or by taking over a figure in the scene. `Add` may
 * first swap the requested model for a town figure, depending on the day of the game, and gives
 * the human a name. Both ways then run `InitCommon`, where the collider comes before the shared
 * `InitData`, and the mass and extra clips after it, because they need the rigid body and animator
 * made there.
 */
#include "npc/npc_human.h"

#include <fmt/core.h>

#include "characters/looks.h"
#include "core/clips.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/save.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"

using engine::Contains;

namespace {

// clang-format off
constexpr std::string_view _newHumanFileNames[] = {
    "man-astronaut_Rig", "man-basketball-player_Rig", "man-business_Rig", "man-casual_Rig", "man-chef_Rig",
    "man-clown_Rig", "man-construction-worker_Rig", "man-doctor_Rig", "man-fire_Rig", "man-police_Rig", "man-skate_Rig",
    "man-soldier_Rig", "woman-astronaut_Rig", "woman-business_Rig", "woman-casual_Rig", "woman-doctor_Rig",
    "woman-police_Rig",
};
// clang-format on

constexpr int kDaysBeforeTownFigures = 2;
constexpr float kTownFigureChance = 0.3f;
constexpr int kDaysBeforeFrogMan = 9;
constexpr float kFrogManChance = 1.0f / 39;

constexpr float kMass = 2;
constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.64f;
constexpr Vec3 kCenter{0, 0.81f, 0};

int _npcCount = 0;

// Two separate draws, the second overruling the first. Up to day 2 the model stays as it is; from
// day 3 it is a town figure in 30% of cases; from day 10 one in 39 is the frogman, whatever the
// first draw gave.
std::string MaybeTownFigure(std::string prefabName) {
    const int day = Com::LoadLocalInt("inGameDate");
    if (day > kDaysBeforeTownFigures && Chance(kTownFigureChance)) {
        prefabName = "PrefabHuman/" + std::string(RandomOf(_newHumanFileNames));
    }
    if (day > kDaysBeforeFrogMan && Chance(kFrogManChance)) prefabName = "PrefabHuman/man-frogman_rig";
    return prefabName;
}

}  // namespace

Handle<NPCHuman> NPCHuman::Add(std::string prefabName, const Options& options) {
    if (GameManager::_this->_isNoChara) return {};
    if (options.isRandom && GameManager::_isOKRandomHumanType) prefabName = MaybeTownFigure(prefabName);

    // Built after the swap, so the object name carries the model really used.
    const std::string name = fmt::format("RoomNPC_F{}R{}_0_{}", options.floor, options.room, prefabName);
    // A random spot within a fixed area. `NPCManager::AddHuman` overwrites it with the position it
    // was given.
    const ObjectHandle m = Com::AddChild(prefabName, {}, name, {Com::R(-10, -2), -1.248f, Com::R(3.5f, 7.7f)});
    if (!m) return {};

    const Handle<NPCHuman> human = GameManager::_Script->AddComponent<NPCHuman>();
    human->InitCommon(m, prefabName, options.isRandom);
    // Assigned directly and not through `ForceName`, so the name stays the same in both languages.
    human->_charaName =
        options.charaName.empty() ? GetRandomHumanName(human->_isMale, options.floor, options.room) : options.charaName;
    return human;
}

Handle<NPCHuman> NPCHuman::Set(ObjectHandle m, std::string_view defaultPrefabName, bool isFreezUntilTouch) {
    if (!m) return {};
    const Handle<NPCHuman> human = m->AddComponent<NPCHuman>();
    human->_isKoteiChara = true;
    human->_isFreezUntilTouch = isFreezUntilTouch;
    // Passing true lets a student get a random hair colour. The model is not swapped, as that
    // happens only in `Add`.
    human->InitCommon(m, defaultPrefabName, true);
    return human;
}

std::string NPCHuman::GetRandomHumanPrefab() { return RandomOf(Com::_fbxNameArray_schoolUniform); }

void NPCHuman::InitCommon(ObjectHandle m, std::string_view prefabName, bool isRandom) {
    _isHuman = true;
    // "woman-" also contains "man-", so it has to be ruled out: "woman-police_Rig" would otherwise
    // count as male.
    _isMale = Contains(prefabName, "m01_") || (Contains(prefabName, "man-") && !Contains(prefabName, "woman-"));
    _prefabName = _templateKey = prefabName;

    // Must come before `InitData`, whose `InitBody` looks up the object's collider and would not
    // find a capsule added later.
    _CapsuleCollider = m->GetOrAddComponent<engine::CapsuleCollider>();
    _CapsuleCollider->SetRadius(kRadius);
    _CapsuleCollider->SetHeight(kHeight);
    _CapsuleCollider->SetCenter(kCenter);
    InitData(m, ++_npcCount, prefabName, isRandom);
    _rigidbody->SetMass(kMass);

    int number = 0;
    // Names run from "Anime1" in array order, so reordering the array changes which clip a name
    // plays.
    for (const ClipRef& clip : Com::_animationClipArray) _anime->AddClip("Anime" + std::to_string(++number), clip);
    _anime->AddClip("punch", GameManager::_this->_anime_punch);
    _anime->AddClip("punch2", GameManager::_this->_anime_punch2);
    _anime->AddClip("kick2", GameManager::_this->_anime_kick2);

    if (Com::LoadLocal("isGoldenMode") == "1") Com::SetMaterial(_smr, Com::_golden_mat);
    Move(_isMale ? 1.8f : 1.7f);
}
