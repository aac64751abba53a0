/*
 * Records quest progress in the local save and treats the first report of a quest's key as
 * clearing it. SaveQuestData then updates the cleared total and schedules the announcement, while
 * the remaining functions work out skips, waiting rewards and the next open quest. They share one
 * quest table, built on first need, and a total kept both in memory and in the save.
 */
#include "catalogues/quest.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/buttons.h"
#include "core/hub.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/timers.h"
#include "core/toasts.h"

namespace Quest {
namespace {

constexpr std::string_view kEndQuestCountKey = "endQuestCount";
constexpr Color kRewardWaitingTint{1, 1, 0, 1};

/// Counted once a process and raised from then on; 0 until counted, as the first quest is always cleared.
int _endQuestCount = 0;

/// Every quest before this one is cleared or skipped, and neither is ever undone.
std::size_t _last_i_GetNextQuest = 0;

/// A key can be reported before any scene has built the table.
const std::vector<QuestData>& BuiltTable() {
    if (_questArray.empty()) UpdateQuestData();
    return _questArray;
}

std::string SkipKey(const QuestData& quest) { return "skipQuest_" + quest._label; }

void SetEndQuestCount(int count) {
    _endQuestCount = count;
    Com::SaveLocalInt(kEndQuestCountKey, count);
}

// Reads the table as it stands, so it must be built first; an empty one would save a total of 0.
void RecountCleared() { SetEndQuestCount(static_cast<int>(std::ranges::count_if(_questArray, &QuestData::IsClear))); }

void AnnounceCleared(const std::string& title) {
    TintQuestButton(true);
    const std::string news =
        Tr("Quest\"" + title + "\" cleared!\nYou can get ", "クエスト「" + title + "」をクリア！\n");
    const std::string rate =
        fmt::format("{} {}/{}", Tr("QuestCompRate:", "クエストコンプ率："), _endQuestCount, GetQuestCount());
    Com::AddAnimeTxt(Sized(16, Yellow(news) + White(rate)));
    Sound::SndSE("SE_fanfare");
}

}  // namespace

int SaveQuestData(std::string_view key, float txtDelaySec) {
    const int count = Com::AddLocal(getQuestSaveKey(key));
    // Later reports of the same key stop here, so a quest raises the total and is announced once.
    if (count != 1) return count;

    const std::vector<QuestData>& table = BuiltTable();
    const auto quest = std::ranges::find(table, key, &QuestData::_label);
    if (quest == table.end()) return count;

    // The key is saved by now, so a recount needs nothing added. Later clears skip the recount: 4
    // becomes 5.
    if (_endQuestCount == 0) {
        RecountCleared();
    } else {
        SetEndQuestCount(_endQuestCount + 1);
    }
    // The title is copied because the callback runs later. The total is read only then, so two
    // clears within the delay both show the newer figure.
    Com::SetTimeout([title = quest->_msg] { AnnounceCleared(title); }, txtDelaySec);
    return count;
}

std::string getQuestSaveKey(std::string_view label) { return fmt::format("quest_{}Count", label); }

int LoadQuestClearCount(std::string_view label) { return Com::LoadLocalInt(getQuestSaveKey(label)); }

bool IsSkip(const QuestData& quest) { return Com::LoadLocal(SkipKey(quest)) == "1"; }

void Skip(const QuestData& quest) { Com::SaveLocal(SkipKey(quest), "1"); }

int GetQuestCount() { return static_cast<int>(BuiltTable().size()); }

int GetEndQuestCount() {
    // Answers from the save without building the table.
    if (_questArray.empty()) return Com::LoadLocalInt(kEndQuestCountKey);
    if (_endQuestCount == 0) RecountCleared();
    return _endQuestCount;
}

int GetQuestRewardCount() {
    const auto isWaiting = [](const QuestData& quest) { return quest.IsClear() && !quest.IsEndReward(); };
    return static_cast<int>(std::ranges::count_if(BuiltTable(), isWaiting));
}

void showQuestRewardTxt() {
    const int count = GetQuestRewardCount();
    if (count == 0) return;

    TintQuestButton(true);
    const std::string text = Tr("You can get quest reward ", "クエスト報酬を") + "\n" + Yellow(std::to_string(count)) +
                             Tr("!", "個受け取れます!");
    Com::AddAnimeTxt(Sized(20, White(text)), {.alpha = 1});
}

void TintQuestButton(bool isRewardWaiting) {
    if (Com::_BtnQuest) Com::SetBtnColor(Com::_BtnQuest, isRewardWaiting ? kRewardWaitingTint : engine::kWhite);
}

std::optional<std::string> GetNextQuest() {
    const std::vector<QuestData>& table = BuiltTable();
    // Resumes where the last call stopped. An open quest doesn't advance the index, so it is
    // returned again until cleared or skipped.
    for (; _last_i_GetNextQuest < table.size(); ++_last_i_GetNextQuest) {
        const QuestData& quest = table[_last_i_GetNextQuest];
        if (!quest.IsClear() && !IsSkip(quest)) return quest._msg;
    }
    return std::nullopt;
}

}  // namespace Quest
