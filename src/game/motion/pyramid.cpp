/*
 * Builds a pyramid of students in front of the player. Piramid picks the spots for the wanted
 * number of tiers and, for each, adds a human, puts it on all fours, may dye its hair and holds it
 * in the air. A counter in the scene state numbers the pyramids, and that number decides the
 * costume and the hair. Each member is let go on its own, by its HitTest hook.
 */
#include "game/motion/pyramid.h"

#include "catalogues/data.h"
#include "catalogues/quest.h"
#include "core/random.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/hit_test.h"
#include "game/motion/effects.h"
#include "game/motion/state.h"
#include "game/registry.h"
#include "game/scene_state.h"
#include "npc/npc_manager.h"
#include "player/player.h"

namespace GameManager {
namespace {

constexpr float kDistance = 2;
constexpr float kTierHeight = 0.5f;
constexpr int kMaxCharaCount = 100;
constexpr std::string_view kPose = "motion_kumitaisou_piramid";
constexpr Color kGreyHair{0.9f, 0.9f, 0.9f, 1};
// So strong that a held body hardly moves when something pushes it.
constexpr float kHeldDrag = 2147483648.0f;
constexpr float kFreedDrag = 0.1f;

struct Spot {
    // The size of the pyramid that the spot belongs to, not a position in it.
    int tiers;
    int tier;  ///< From the top.
    float x;
};

// clang-format off
constexpr Spot kSpots[] = {
    {2, 1, 0}, {2, 2, -0.12f}, {2, 2, 0.12f},
    {3, 1, 0}, {3, 2, -0.22f}, {3, 2, 0.22f}, {3, 3, -0.42f}, {3, 3, 0}, {3, 3, 0.42f},
    {4, 1, 0}, {4, 2, -0.27f}, {4, 2, 0.27f}, {4, 3, -0.53f}, {4, 3, 0.53f}, {4, 3, 0},
    {4, 4, -0.8f}, {4, 4, -0.27f}, {4, 4, 0.27f}, {4, 4, 0.8f},
};

/// One for each pyramid in turn. After the last comes a pyramid of mixed gym clothes.
constexpr std::string_view kCostumes[] = {
    "Students/Aoi/Models Rigform/f02_gymclothes_00_l",
    "Students/Aoi/Models Rigform/f02_swimwear_10_l",
    "Students/Aoi/Models Rigform/f02_uniform_00_l",
    "Students/Honoka/Models Rigform/f01_gymclothes_00_l",
    "Students/Satomi/Models Rigform/f05_gymclothes_00_l",
    "Students/Satomi/Models Rigform/f05_swimwear_10_l",
    "Students/Taichi/Models Rigform/m01_swimwear_00_l",
};
// clang-format on

constexpr std::string_view kGymClothes[] = {kCostumes[0], kCostumes[3], kCostumes[4]};
// The seven costumes and the mixed one make a cycle of 8.
constexpr int kCycleLength = std::ssize(kCostumes) + 1;

struct Pyramids {
    int _piramid_make_count = 0;
};

std::string_view CostumeOf(int number) {
    // Numbers start at 1: pyramid 1 wears the first costume, 7 the last, and 8 gives 8 % 8 = 0,
    // the mixed one. There each member draws its own clothes, since this is called once per
    // member.
    return number % kCycleLength == 0 ? RandomOf(kGymClothes) : kCostumes[number % kCycleLength - 1];
}

void DyeHair(NPC& member, int number) {
    // Pyramids 1 to 7 give 0, so only males are dyed, in grey. Pyramids 8 to 15 give 1, and
    // everyone gets a random colour. From 16 it is grey again.
    const bool isColourfulCycle = number / kCycleLength % 2 == 1;
    if (!isColourfulCycle && !member._isMale) return;
    member.DyeHair(isColourfulCycle ? RandomOf(Data::_hairColors) : kGreyHair);
}

void SetHeld(NPC& member, bool isHeld) {
    member._isStop = member._isNotRotation = isHeld;
    // A member on an upper tier stands on nothing but this: with gravity back and little drag, it
    // falls.
    member._rigidbody->SetGravity(!isHeld);
    member._rigidbody->SetDrag(isHeld ? kHeldDrag : kFreedDrag);
    member._rigidbody->SetAngularDrag(isHeld ? kHeldDrag : kFreedDrag);
}

void HoldUntilBumped(Handle<NPC> member) {
    SetHeld(*member, true);
    const Handle<HitTest> hook = member->_m->AddComponent<HitTest>();
    hook->_callBack_playerTouch = [member, hook](const engine::Contact&) {
        SetHeld(*member, false);
        // The hook removes itself, so only the first touch counts.
        hook->Destroy();
    };
}

void GetOnAllFours(NPC& member) {
    // Stops running tweens before the rotation is set, so they cannot turn the member away again.
    member.KillTweens();
    member._t->SetRotation(engine::kNoRotation);
    member._CapsuleCollider->SetHeight(0.19f);
    member._CapsuleCollider->SetRadius(0.25f);
    member._CapsuleCollider->SetCenter({0, 0.3f, 0});
    member._isNoFukidasi = true;
    // Without the clip the member keeps its low collider and its silence, and is still held in
    // place.
    if (!LearnMotion(member, kPose)) return;
    member._anime_force_label = kPose;
    member._anime->Play(kPose);
}

}  // namespace

void Piramid(int tiers) {
    Motions()._isRandomMotion = false;
    Motions()._isEveryOneMotion = true;

    const int number = ++SceneState<Pyramids>()._piramid_make_count;
    Quest::SaveQuestData("Piramid");
    // The tenth and the hundredth count as quests of their own, besides the plain one.
    if (number == 10 || number == 100) Quest::SaveQuestData("Piramid" + std::to_string(number));

    const Vec3 ground = Player::_m->Position() + Player::_m->Forward() * kDistance;
    int memberCount = 0;
    for (const Spot& spot : kSpots) {
        // There are spots for 2, 3 and 4 tiers; another number would add nobody.
        if (spot.tiers != tiers) continue;
        // Tiers count from the top, so the height is turned round: of 3 tiers, the top one stands
        // at 0.5 * (3 - 1) = 1 and the bottom one at 0. The spread is along the world's x axis,
        // whichever way the player faces.
        const Vec3 place = ground + Vec3(spot.x, kTierHeight * static_cast<float>(tiers - spot.tier), 0);
        const std::string name = "Kumitaisou" + std::to_string(++memberCount);
        const Handle<NPC> member = NPCManager::AddHuman(CostumeOf(number), place, name);
        if (!member) continue;
        GetOnAllFours(*member);
        DyeHair(*member, number);
        HoldUntilBumped(member);
    }
    RemoveMaxFarChara(kMaxCharaCount);
}

}  // namespace GameManager
