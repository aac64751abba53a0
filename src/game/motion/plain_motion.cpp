/*
 * Carries out an entry of the motion panel that is an animation clip. PerformMotion passes the key
 * to tInitMotion, which poses the player and the humans it carries and saves the quests; then it
 * sets the camera height and runs the social action listed for the key, if there is one. SitDown
 * is a toggle, decided by `Player::_isSitDown`.
 */
#include "game/motion/plain_motion.h"

#include <algorithm>

#include "catalogues/quest.h"
#include "core/hub.h"
#include "core/text.h"
#include "core/toasts.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "game/game_manager.h"
#include "game/motion/effects.h"
#include "game/motion/state.h"
#include "game/rag_doll.h"
#include "player/player.h"
#include "player/social_motions.h"

namespace GameManager {
namespace {

constexpr float kLowCameraY = -0.15f;
constexpr float kUsualCameraY = 0.23f;
constexpr float kCameraSec = 0.2f;

void StartChaos() {
    _ragDollCount = 0;
    Btn::MotionDrunk();
}

// clang-format off
constexpr std::string_view kAnimalMotions[] = {"Idle", "Default", "SitDown", "Greet"};

// Compared letter for letter, capitals included, so an entry must be spelt just like the panel's
// key.
constexpr std::string_view kLowMotions[] = {
    "motionforwardroll", "motiondogeza", "MotionEatSit", "MotionKaeruTouritu", "motionzyuunan", "Sleep", "Crawl",
    "Bridge", "YankiZuwari", "TaikuZuwari", "Kancyo", "Landing", "Seiza",
};

/// Quests that go by another name than their motion.
constexpr std::pair<std::string_view, std::string_view> kOwnQuests[] = {
    {"Swim", "MotionSwim"}, {"Eat", "MotionEat"}, {"Drink", "MotionDrink"}, {"Zombie", "pressZombieBtn"},
};

constexpr std::pair<std::string_view, void (*)()> kSocialMotions[] = {
    {"Sleep",     Btn::MotionSleep},
    {"Crawl",     Btn::MotionCrawl},
    {"Handshake", Btn::MotionHandshake},
    {"Kiss",      Btn::MotionKiss},
    {"Hug",       Btn::MotionHug},
    {"SitDown",   Btn::MotionSitDown},
    {"Greet",     [] { Btn::MotionGreet(); }},
    {"Follow",    Btn::MotionFollow},
    {"Drunk",     StartChaos},
};
// clang-format on

std::string PlayerLabel(std::string_view key) {
    // An empty label means no forced pose, so these two keys release the player.
    if (key == "Default" || key == "Idle") return {};
    return key == "Follow" ? "followMe" : MotionLabel(key);
}

void GetUp() {
    Player::SetSitDown(false);
    Player::_this->_anime_force_label.clear();
    AnimeFusionNPC({});
}

}  // namespace

void PerformMotion(std::string_view key) {
    // Must be asked before tInitMotion, which ends the sitting and would make every tap look like
    // the first.
    if (key == "SitDown" && Player::_isSitDown) return GetUp();

    // "Swim" is not among the animal motions, so it is for humans only. It saves the quest
    // "Motion_Swim", and "MotionSwim" through kOwnQuests.
    tInitMotion(key, std::ranges::count(kAnimalMotions, key) == 0, "Motion_" + std::string(key));
    SetCameraLow(std::ranges::count(kLowMotions, key) > 0);
    // Runs after tInitMotion, so that the reset of the sitting state in there cannot undo what the
    // action sets.
    for (const auto& [motion, perform] : kSocialMotions) {
        if (motion == key) perform();
    }
}

void tInitMotion(std::string_view key, bool isHumanOnly, std::string_view questKey) {
    Player& player = *Player::_this;
    if (isHumanOnly && !player._isHuman && !player._isFrogMan) {
        return Com::AddAnimeTxt(White(Tr("This motion can currently\nonly be set by humans.",
                                         "このモーションは今のところ\n人間のみ設定できます")));
    }
    const std::string label = PlayerLabel(key);
    // "Drunk" takes no pose and saves no quest here: StartChaos does its work, and the present
    // pose and rag doll are left alone.
    if (label == "drunk") return;
    // A clip that is not there is only logged. The label is still set below.
    if (!label.empty() && !LearnMotion(player, label)) engine::LogInfo("The motion \"{}\" is not here yet", label);

    RemoveRagDoll(player);
    Player::SetSitDown(false);
    player._anime_force_label = label;
    AnimeFusionNPC(label);
    player.SetRunAnimeLabel();

    Quest::SaveQuestData(questKey);
    for (const auto& [motion, quest] : kOwnQuests) {
        if (motion == key) Quest::SaveQuestData(quest);
    }
}

void SetCameraLow(bool isLow) {
    if (!Player::_this->_isHuman) return;
    engine::SceneObject& camera = Com::_camera->Owner();
    const Vec3 place = camera.LocalPosition();
    // Only the height changes; x and z stay as they are.
    engine::TweenLocalPosition(camera, {place.x, isLow ? kLowCameraY : kUsualCameraY, place.z}, kCameraSec);
}

}  // namespace GameManager
