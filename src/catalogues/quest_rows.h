#pragma once

#include <span>
#include <vector>

#include "catalogues/quest_data.h"

// What the files that list the quests share. Order matters throughout: a quest's number is its place in the table.
namespace Quest {

using Table = std::vector<QuestData>;

struct QuestRow {
    std::string_view key;
    int coins;
    Localized title;
    Localized hint = {};
    std::string_view claimKey = {};
};

inline constexpr Localized kWarpHint{"You can find from worp", "ワープから行けます"};
inline constexpr Localized kMotionHint{"Select a button in the motion from MENU button",
                                       "メニューボタンからモーション内のボタンを選択してください"};

void AddRows(Table& table, std::span<const QuestRow> rows);

void AddExplorationQuests(Table& table);
void AddSpeciesQuests(Table& table);
void AddPastimeQuests(Table& table);
void AddCounterQuests(Table& table);
void AddRarityQuests(Table& table);
void AddMotionQuests(Table& table);

}  // namespace Quest
