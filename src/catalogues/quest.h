#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogues/quest_data.h"

/// The game's achievements. Progress is a stored counter per key; rewards are paid by the quest list.
namespace Quest {

/// Empty until first built.
inline std::vector<QuestData> _questArray;

/// Builds the table in the present language.
void UpdateQuestData();

/// Counts one more of `key` and returns the new count. The first report of a catalogued key clears its quest, which a
/// toast announces after `txtDelaySec`; any other key is only counted. Keys are case-sensitive.
int SaveQuestData(std::string_view key, float txtDelaySec = 0);

std::string getQuestSaveKey(std::string_view label);

/// How often the key has been reported.
int LoadQuestClearCount(std::string_view label);
inline int LoadQuestDataCount(std::string_view key) { return LoadQuestClearCount(key); }
inline bool IsClear(std::string_view key) { return LoadQuestClearCount(key) > 0; }

/// A skipped quest moves down the list for good, but can still be cleared and claimed.
bool IsSkip(const QuestData& quest);
void Skip(const QuestData& quest);

int GetQuestCount();

/// The number of cleared quests, claimed or not. Until the table is built, the number last stored.
int GetEndQuestCount();

/// The number of rewards waiting to be claimed.
int GetQuestRewardCount();

/// Tells the player of waiting rewards, if there are any.
void showQuestRewardTxt();

/// Lights the scene's quest button, if it has one yet, or puts it out.
void TintQuestButton(bool isRewardWaiting);

/// The title of the first quest that is neither cleared nor skipped.
std::optional<std::string> GetNextQuest();

}  // namespace Quest
