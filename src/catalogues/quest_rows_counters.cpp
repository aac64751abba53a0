/*
 * Builds the quests that ask for a number of defeats, chests or school days, then adds one for
 * each weekday. A counter supplies the key prefix, title and hint, and its milestones supply the
 * numbers and coins, so a new step needs only one more entry.
 */
#include <fmt/core.h>

#include "catalogues/quest_rows.h"

namespace Quest {
namespace {

struct Milestone {
    // Becomes part of the key, so changing it starts a different quest in the save store.
    int count;
    int coins;
    Localized written = {};  ///< The count as the title writes it, where that is not in plain digits.
};

/// One quest for each milestone of a counter.
struct Counter {
    std::string_view keyPrefix;
    // Holds one `{}` in each language, which takes the count.
    Localized titleFormat;
    std::span<const Milestone> milestones;
    Localized hint = {};
};

constexpr Localized kChestHint{"Treasure chests pop when walking", "宝箱は歩いていると出現します"};
constexpr Localized kSchoolDayHint{
    "You can earn by repeating the restart from the avatar selection on the game screen, but I think it is good to "
    "enjoy it moderately everyday.",
    "ゲーム画面でアバター選択からリスタートを繰り返せば稼げますが、普通に日々適度に楽しむのが良いかと思います。。"};

// clang-format off
constexpr Milestone kDefeats[] = {{10, 39}, {50, 39}, {100, 39}, {255, 39}};

constexpr Milestone kChests[] = {
    {3, 39}, {10, 55}, {25, 66}, {50, 77}, {100, 100}, {200, 200}, {300, 300}, {400, 400}, {500, 500}, {600, 600},
    {700, 700}, {800, 800}, {900, 900}, {1000, 1000}, {5000, 1500}, {10000, 3939},
};

// These counts are read back out of the key to decide whether the quest is clear, so a key needs
// plain digits: parsing "10,000" would stop at 10.
constexpr Milestone kSchoolDays[] = {
    {3, 100}, {10, 255}, {100, 500}, {500, 555}, {777, 777}, {1000, 1000}, {1500, 1500}, {2000, 2000}, {5000, 5000},
    {7777, 7777}, {10000, 10000, {"10,000", "1万"}},
};

// The order here sets the quests' numbers: 4 defeat quests, 16 for chests, 11 for school days,
// then the weekdays.
constexpr Counter kCounters[] = {
    {"defeat_", {"Defeat x{}", "{}匹倒す"}, kDefeats},
    {"getTakara_", {"Get TreasureChest x{}", "宝箱{}個ゲット"}, kChests, kChestHint},
    {QuestData::kSchoolDaysPrefix, {"Go to campus {} times", "{}回登校"}, kSchoolDays, kSchoolDayHint},
};

constexpr QuestRow kWeekdayQuests[] = {
    {"gotoSchoolMonday", 39, {"Go to school Monday", "月曜日に登校"}},
    {"gotoSchoolTuesday", 39, {"Go to school Tuesday", "火曜日に登校"}},
    {"gotoSchoolWednesday", 39, {"Go to school Wednesday", "水曜日に登校"}},
    {"gotoSchoolThursday", 39, {"Go to school Thursday", "木曜日に登校"}},
    {"gotoSchoolFriday", 39, {"Go to school Friday", "金曜日に登校"}},
    {"gotoSchoolSaturday", 39, {"Go to school Saturday", "土曜日に登校"}},
    {"gotoSchoolSunday", 39, {"Go to school Sunday", "日曜日に登校"}},
};
// clang-format on

}  // namespace

// For the last school-day milestone the key is "toukouCount_10000", while the English title reads
// "Go to campus 10,000 times".
void AddCounterQuests(Table& table) {
    for (const Counter& counter : kCounters) {
        for (const Milestone& milestone : counter.milestones) {
            const std::string digits = std::to_string(milestone.count);
            // The English text alone decides, so a special spelling has to be given in both
            // languages.
            const std::string written = milestone.written.en.empty() ? digits : milestone.written.Get();
            // The format depends on the language at run time, so it cannot be checked at compile
            // time; `fmt::runtime` says so.
            table.emplace_back(fmt::format(fmt::runtime(counter.titleFormat.Get()), written),
                               std::string(counter.keyPrefix) + digits, milestone.coins, counter.hint);
        }
    }
    AddRows(table, kWeekdayQuests);
}

}  // namespace Quest
