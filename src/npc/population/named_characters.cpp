/*
 * Sets up characters with fixed places or roles. InitAddedNewChara and InitHighSchoolOutNPCs
 * append records to `_charaPopDataList`, from which the characters are made later, so anything to
 * be done to the finished character travels in the record as a callback.
 * InitRoukaWalkHuman_HighSchool instead creates its corridor walkers on the spot. Under an
 * animals-only or humans-only setting the greeters become bare spawn points in `_popPosList`.
 */
#include <fmt/core.h>

#include "catalogues/data.h"
#include "catalogues/quest.h"
#include "core/objects.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "npc/animal_manager.h"
#include "npc/chara_pop_data.h"
#include "npc/npc_animal.h"
#include "npc/npc_manager.h"
#include "npc/population/plans.h"
#include "player/player.h"

using GameManager::_charaPopDataList;

namespace AnimalManager {
namespace {

// A row for an oversized animal. Its `name` goes into the record, and for the rabbit it is also
// the name that the player's hit check is registered with.
struct Giant {
    std::string_view name;
    std::string_view species;
    Localized charaName;
    Localized line;
    Vec3 pos;
    float scale;
};

/// Aoi with something grown too large. The bones lie below her chest.
struct OddAoi {
    std::string_view name;
    Localized charaName;
    Localized line;
    Vec3 pos;
    // Saved as quest data when she is first hit, through the record's `_OnFirstHit`.
    std::string_view hitQuest;
    // Paths below Spine3. A row with a single bone leaves the second slot empty, and GrowBones
    // skips it.
    std::array<std::string_view, 2> bones;
    float boneScale;
};

// Holds no line of speech, so the record's `_serifu` is left at its default.
struct Greeter {
    std::string_view name;
    Localized charaName;
    bool isAnimal;
    Vec3 pos;
};

// clang-format off
constexpr Giant kGiants[] = {
    {"Jumbo_turtle", "box_turtle", {"JumboTurtle", "ジャンボカメ"}, {"I know everything ...", "私はすべてを知るカメ…"}, {-113.38f, 1.98f, 15.82f}, 10},
    {"BigRabbit", "rabbit", {"BigRabbit", "デカいウサギ"}, {"I ate too much carrots and became huge ...!", "ニンジン食べ過ぎて、でっかくなっちゃった…！"}, {-211.77f, -1.18f, 27.1f}, 5},
};

// The callbacks in InitAddedNewChara keep references to these rows, which works because the table
// lives as long as the program.
constexpr OddAoi kOddAois[] = {
    {"HugeFaceAoi", {"HugeFaceAoi", "顔デカあおいちゃん"}, {"My face became huge ...!", "顔でっかくなっちゃった…！"}, {-74.85215f, -4.21855f, -136.3693f}, "findBigFaceAoi", {"Neck/Head"}, 5},
    {"LongPonyTailAoi", {"LongPonyTailAoi", "ポニテ長あおいちゃん"}, {"My PonyTail became long ...!", "ポニテ長くなっちゃった…！"}, {-163.1f, 34.59f, -562}, "findLongPonyTailAoi", {"Neck/Head/Head_null/BackHair1"}, 5},
    {"HugeArmsAoi", {"HugeArmsAoi", "腕デカあおいちゃん"}, {"My arms became huge ...!", "腕デカくなっちゃった…！"}, {-149.5625f, -1.289312f, 16.51548f}, "findBigArmsAoi", {"LeftShoulder/LeftArm", "RightShoulder/RightArm"}, 2},
};

// The first row is the one kept when sparse.
constexpr Greeter kGreeters[] = {
    {"HighSchoolEntranceStudent1", {"FennickStudentA", "Fennick生徒A"}, false, {-27.13037f, -1.3f, 26.79692f}},
    {"HighSchoolEntranceStudent2", {"FennickStudentB", "Fennick生徒B"}, false, {-23.13037f, -1.3f, 27.79692f}},
    {"HighSchoolEntranceStudent3", {"FennickStudentC", "Fennick生徒C"}, false, {-26.13037f, -1.3f, 27.79692f}},
    {"HighSchoolEntranceAnimal1", {"BromselA", "ブロムセルA"}, true, {-21.13037f, -1.3f, 23.79692f}},
    {"HighSchoolEntranceAnimal2", {"BromselB", "ブロムセルB"}, true, {-24.13037f, -1.3f, 25.79692f}},
};
// clang-format on

constexpr int kGiantHp = 30;

/// An animal that stands in for her has no such bones, and is left as it is.
void GrowBones(const OddAoi& aoi, const NPC& npc) {
    for (const std::string_view bone : aoi.bones) {
        if (bone.empty()) continue;
        // The full path is the fixed spine chain plus the row's part: "Neck/Head" becomes
        // "PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/Neck/Head". A model with a differently named
        // skeleton has no match.
        Com::SC(npc._m->FindChild("PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/" + std::string(bone)), aoi.boneScale);
    }
}

void AddWalker(int floor, int number, Vec3 pos) {
    // A forced character takes the place of the random walker and returns early, so it does not
    // get the `_isRoukaWalker` mark.
    if (const std::string& forced = GameManager::_this->_forceChara; !forced.empty()) {
        NPCAnimal::Add(forced, fmt::format("Area_Animal_{}_{}", number, forced), pos);
        return;
    }
    const auto walker =
        NPCManager::AddRandomNPC(floor, 1, fmt::format("RoukaHighSchool{}Human_{}", floor, number), pos);
    // The random walker may not have been created, so the handle is tested before it is marked.
    if (walker) walker->_isRoukaWalker = true;
}

}  // namespace

void InitAddedNewChara() {
    // The string must equal the rabbit's name in kGiants. The rabbit's quest is saved through the
    // player's hit check, whereas the odd Aois carry their own `_OnFirstHit`.
    Player::_this->AddHitCheck("BigRabbit", [] { Quest::SaveQuestData("findBigRabbit"); });
    for (const Giant& giant : kGiants) {
        _charaPopDataList.push_back({._name = std::string(giant.name),
                                     ._prefab = std::string(giant.species),
                                     ._isAnimal = true,
                                     ._charaName = giant.charaName.Get(),
                                     ._serifu = giant.line.Get(),
                                     ._pos = giant.pos,
                                     ._hp = kGiantHp,
                                     ._scale = giant.scale,
                                     ._isFreezUntilTouch = true});
    }
    // `aoi` must stay a reference. The callbacks below capture it by reference and run after this
    // loop has ended; with a copy per turn they would point at a variable that is gone.
    for (const OddAoi& aoi : kOddAois) {
        _charaPopDataList.push_back({._name = std::string(aoi.name),
                                     ._prefab = Data::_AoiPrefabP + "f02_schoolwear_000_l",
                                     ._charaName = aoi.charaName.Get(),
                                     ._serifu = aoi.line.Get(),
                                     ._pos = aoi.pos,
                                     ._isFreezUntilTouch = true,
                                     ._OnFirstHit = [&aoi] { Quest::SaveQuestData(aoi.hitQuest); },
                                     ._OnFirstInit = [&aoi](NPC& npc) { GrowBones(aoi, npc); }});
    }
}

void InitHighSchoolOutNPCs() {
    // Either setting rules out part of the mixed group of students and animals, so none of them is
    // planned by name.
    const bool isFiltered = GameManager::_this->_isOnlyAnimal || GameManager::_this->_isOnlyHuman;
    for (const Greeter& greeter : std::span(kGreeters).first(IsSparse() ? 1 : std::size(kGreeters))) {
        if (isFiltered) {
            // The place stays occupied, but by an ordinary member of the crowd without the
            // greeter's name.
            _popPosList.push_back(greeter.pos);
            continue;
        }
        // The random model is picked once, while the record is built, and stored in it, so it
        // belongs to the record and not to each appearance.
        _charaPopDataList.push_back(
            {._name = std::string(greeter.name),
             ._prefab = greeter.isAnimal ? std::string(GetRandomAnimalPrefab()) : NPCHuman::GetRandomHumanPrefab(),
             ._isAnimal = greeter.isAnimal,
             ._charaName = greeter.charaName.Get(),
             ._pos = greeter.pos});
    }
}

// Places two walkers on each of the three floors, one unit apart in the corridor, and does so at
// any quality. `floor` counts from 1 and goes into the walker's name, as in
// "RoukaHighSchool2Human_1".
void InitRoukaWalkHuman_HighSchool() {
    int floor = 0;
    for (const float y : kSchoolFloorY) {
        ++floor;
        AddWalker(floor, 1, {-5, y, 5});
        AddWalker(floor, 2, {-6, y, 5});
    }
}

}  // namespace AnimalManager
