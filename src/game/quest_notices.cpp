/*
 * Shows the next quest as a repeating toast and reports which character the player started with.
 * Each notice starts the timer for the one after it, so the series runs until
 * EndIntervalQuestNotice kills the pending tween. The character is recognised from fragments of
 * its model path, with the live player object consulted for the non-human rest.
 */
#include "game/quest_notices.h"

#include "catalogues/quest.h"
#include "characters/looks.h"
#include "core/save.h"
#include "core/text.h"
#include "core/toasts.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/game_manager.h"
#include "player/player.h"

namespace GameManager {
namespace {

constexpr float kNoticeIntervalSec = 100;

struct StudentQuests {
    std::string_view pathPart;
    std::string_view golden;
    std::string_view plain;
};

// An empty plain key means that character is reported only when golden.
constexpr StudentQuests kStudentQuests[] = {
    {"/f02_", "playGoldenAoi", ""},
    {"/m01_", "playGoldenTaichi", "play_schoolBoy"},
    {"/f01_", "playGoldenHonoka", "play_schoolGirl2"},
    {"/f05_", "playGoldenSatomi", "play_schoolGirl3"},
};

Tween _questShowInterval;

void ShowNextQuest() {
    if (const auto title = Quest::GetNextQuest()) {
        Com::AddAnimeTxt(White(Sized(20, Tr("Next quest", "次のクエスト") + "\n" + Yellow(*title))), {.alpha = 1});
    }
    // Outside the condition, so the series goes on even when there was no quest to name this time.
    StartIntervalQuestNotice();
}

/// "PrefabHuman/man-police_Rig" is "play_police".
std::string TownFigureKey(std::string path) {
    for (const char* part : {"PrefabHuman/", "_Rig", "_rig", "man-"}) path = engine::ReplaceAll(path, part, "");
    engine::LogInfo("L795 key = play_{}", path);
    return "play_" + path;
}

}  // namespace

void StartIntervalQuestNotice() {
    // Kills the pending timer first, so that two series never run side by side.
    EndIntervalQuestNotice();
    _questShowInterval = After(kNoticeIntervalSec, ShowNextQuest);
}

void EndIntervalQuestNotice() { _questShowInterval.Kill(); }

void checkPlayQuest() {
    const std::string path = Com::LoadLocal("startModel", Player::GetAvatarFbxPath());
    engine::LogInfo("L783 s = {}", path);

    for (const StudentQuests& student : kStudentQuests) {
        if (!engine::Contains(path, student.pathPart)) continue;
        if (Com::IsMyGolden()) Quest::SaveQuestData(student.golden);
        if (!student.plain.empty()) Quest::SaveQuestData(student.plain);
        // Ends the search at the first match, so a student never reaches the checks for other
        // figures.
        return;
    }
    if (engine::Contains(path, "frogman")) {
        Quest::SaveQuestData("play_frogman");
    } else if (engine::Contains(path, "PrefabHuman/")) {
        Quest::SaveQuestData(TownFigureKey(path));
    } else if (!Player::_this->_isHuman) {
        // A prefab called "Deer_male" is reported as "play_deer"; other names go in unchanged.
        Quest::SaveQuestData("play_" + engine::ReplaceAll(Player::_this->_prefabFileName, "Deer_male", "deer"));
    }
}

}  // namespace GameManager
