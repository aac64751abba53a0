/*
 * Creates the dojo's Beast Master and decides how she answers the player. InitDojoNPCs reads the
 * saved level and day count, builds her standing still, and then hands her to TurnAway or
 * AwaitChallenge. These set her line and her callbacks. A hit, or a touch followed by the first
 * button, leads to StartFight, which turns her into an attacker.
 */
#include <algorithm>

#include <fmt/core.h>

#include "catalogues/data.h"
#include "core/action_buttons.h"
#include "core/clips.h"
#include "core/save.h"
#include "core/sound.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "game/game_manager.h"
#include "npc/npc_manager.h"
#include "npc/population/plans.h"
#include "player/player.h"

namespace AnimalManager {
namespace {

constexpr Vec3 kPlace{-65.43767f, -1.11f, 10.65244f};
constexpr int kFirstFightingDay = 3;
constexpr int kHpOverLevel = 3;
// The count is level + 5 up to the cap of 30: level 1 brings 6 animals, and from level 25 on it
// stays at 30.
constexpr int kAnimalsOverLevel = 5;
constexpr int kMostAnimals = 30;
constexpr int kHighestLevel = 1'000'000;

void StartFight(NPC& boss, int level) {
    boss._animalShellCount = std::min(level + kAnimalsOverLevel, kMostAnimals);
    boss._isDontMove = false;
    boss._isAttackMode = boss._isBeastMaster = boss._isEternalAngry = true;
    // Dropping both callbacks stops later hits and touches from starting or offering the fight
    // again.
    boss._OnFirstHit = {};
    boss._OnCollisionEnter = {};
    boss.ResetSerifu("どうぶつ大好き！★", "I love Beast!");
    boss.AttackNPC();
    Sound::StartBattleBGM();
}

void OfferFight(Handle<NPC> boss, int level) {
    const std::string fight = Tr(fmt::format("<size=18>Fight Beast\nMaster Lv{}</size>", level),
                                 fmt::format("<size=17>ビ-ストマスタ-\nLv{}と戦う</size>", level));
    Com::AddBtn({fight, Tr("Later", "あとで")}, [boss, level](int choice) {
        // The answer comes some time after the question. By then she may be gone, or a hit may
        // have started the fight already, so both are checked again. "Later" leaves her callbacks
        // in place, and the next touch asks once more.
        if (choice == 0 && boss && !boss->_isBeastMaster) StartFight(*boss, level);
    });
}

// Replaces her collision callback with one that ignores contact with anything but the player.
void OnPlayerTouch(NPC& boss, Action action) {
    boss._OnCollisionEnter = [action = std::move(action)](const engine::Contact& contact) {
        if (contact.other == Player::_m) action();
    };
}

void TurnAway(Handle<NPC> boss, int days) {
    boss->_isMutekiNoAngry = true;
    boss->ResetSerifu(
        fmt::format("登校3回でビーストマスターに挑戦できるよ。現在{}回登校", days),
        fmt::format("You can challenge the Beast Master after going to school 3 times. Now {}times", days));
    OnPlayerTouch(*boss, [boss] { boss->ShowFukidasi(); });
}

void AwaitChallenge(Handle<NPC> boss, int level) {
    boss->ResetSerifu(fmt::format("ビーストマスターLv{}と戦いたい時は声かけて", level),
                      fmt::format("If you want to fight BeastMasterLv{}, Call me.", level));
    // A hit starts the fight at once, while a touch only asks.
    boss->_OnFirstHit = [boss, level] { StartFight(*boss, level); };
    OnPlayerTouch(*boss, [boss, level] { OfferFight(boss, level); });
}

}  // namespace

void InitDojoNPCs() {
    // A missing level counts as 1. The clamped value is saved back, so the stored level is in
    // range from here on.
    const int level = std::clamp(Com::LoadLocalInt("beastMasterLv", 1), 1, kHighestLevel);
    Com::SaveLocalInt("beastMasterLv", level);

    const std::string name = Tr("BeastMasterLv", "ビーストマスターLv") + std::to_string(level);
    const Handle<NPC> boss = GameManager::_this->_beastMasterNPC =
        NPCManager::AddHuman(Data::_AoiPrefabP + "f02_uniform_00_l", kPlace, "DojoGirl", {.charaName = name});
    if (!boss) return;

    boss->_isKoteiChara = boss->_isFreezUntilHit = boss->_isBoss = boss->_isDontMove = boss->_isMouzyuu = true;
    boss->_speed = boss->_speedMin = boss->_speedMax = 0;
    boss->SetMaxHp(level + kHpOverLevel);
    // The clip is added under the label "karate" before Play asks for that label.
    boss->_anime->AddClip("karate", FindClip(Com::_clipMap, "karate"));
    boss->_anime_force_label = boss->_now_walk_motion = "karate";
    boss->_anime->Play("karate");

    const int days = Com::LoadLocalInt("inGameDate");
    // A count of 2 still turns the player away; 3 opens the challenge.
    days < kFirstFightingDay ? TurnAway(boss, days) : AwaitChallenge(boss, level);
}

}  // namespace AnimalManager
