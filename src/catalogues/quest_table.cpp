/*
 * Turns constant rows into quests and rebuilds the full table, group by group, in a local that
 * then replaces _questArray.
 */
#include "catalogues/quest.h"
#include "catalogues/quest_rows.h"

namespace Quest {

void AddRows(Table& table, std::span<const QuestRow> rows) {
    for (const QuestRow& row : rows) {
        table.emplace_back(row.title.Get(), std::string(row.key), row.coins, row.hint, row.claimKey);
    }
}

void UpdateQuestData() {
    Table table;
    AddExplorationQuests(table);
    AddSpeciesQuests(table);
    AddPastimeQuests(table);
    AddCounterQuests(table);
    AddRarityQuests(table);
    AddMotionQuests(table);
    // Numbered from 0 once all groups are in, so reordering the calls above renumbers quests.
    for (int i = 0; QuestData & quest : table) quest._i = i++;
    _questArray = std::move(table);
}

}  // namespace Quest
