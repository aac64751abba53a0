/*
 * Supplies the stops for quests that count something: wins, chests, school days and meals. Where a
 * quest's key ends in a number, AddMilestones presets the counter to just below it and plays the
 * last step for real, so that a high goal takes no longer than a low one. The remaining stops are
 * simply repeated up to their number of tries.
 */
#include "game/game_manager.h"
#include "npc/npc.h"
#include "playthroughs/tour/tour.h"

namespace {

constexpr double kDaySec = 24 * 60 * 60;
constexpr float kLongestWalkForChestSec = 46;

/// Each game serves one of seven dishes.
constexpr int kMealTries = 150;

/// For each quest that is `prefix` and a number: presets `counter` to one short of it, and does `oneMore`.
void AddMilestones(Leg& leg, std::string_view prefix, const std::string& counter, void (*oneMore)(Tourist&)) {
    for (const std::string& quest : QuestKeys(prefix)) {
        // "defeat_10" gives 10, so the counter is preset to 9. A key such as "defeat_bear" gives 0
        // and is skipped, since it counts no wins.
        const int goal = std::atoi(quest.c_str() + prefix.size());
        if (goal == 0) continue;
        leg.stops.push_back({{quest}, [=](Tourist& t) {
                                 t.PresetOneShort(counter, goal, quest);
                                 oneMore(t);
                             }});
    }
}

void WinFight(Tourist& t) {
    t.Dismiss();
    t.GoToField();
    t.Defeat(t.Spawn("rabbit"));
}

void OpenChest(Tourist& t) {
    t.GoToField();
    // Writes the walking time straight into the game, so that a chest falls due without the walk.
    GameManager::_this->_takaraWalkTime = kLongestWalkForChestSec;
    t.Await([&] { return static_cast<bool>(t.Game().Object("TakaraDrop")); }, "No chest appears");
    t.Game().Wait(1);
    t.WalkInto("TakaraDrop");
}

void AttendNextDay(Tourist& t) {
    // The clock moves on before school starts, so that the visit counts for a new day.
    t.Game().Skip(kDaySec);
    t.GoToSchool();
    t.Retire();
    t.PressText("Close");  // The day's login bonus.
}

void PlayVeryHard(Tourist& t) {
    for (const char* button : {"BtnMode", "BtnGekimuzu", "BtnOK", "BtnStart2"}) t.Press(button);
    t.GoToSchool();
}

void HaveLunch(Tourist& t) {
    t.GoToSchool();
    t.WalkUpTo(t.Nearest("Food_"), [&] { return t.Shows("50coin"); });
    t.Press("BtnOK");
    t.Retire();
}

Leg Hoard() {
    Leg leg{"WinsAndChests", Leg::Start::GameWithoutCrowds, {}};
    AddMilestones(leg, "defeat_", "winCount", WinFight);
    AddMilestones(leg, "getTakara_", "getTakara", OpenChest);
    return leg;
}

Leg SchoolDays() {
    Leg leg{"SchoolDays", Leg::Start::Home, {}};
    AddMilestones(leg, "toukouCount_", "toukouCount", AttendNextDay);
    // These quests share one stop, whose seven tries each attend on another day.
    leg.stops.push_back({QuestKeys("gotoSchool"), AttendNextDay, 7});
    leg.stops.push_back({{"playGekimuzu"}, PlayVeryHard});
    return leg;
}

}  // namespace

std::vector<Leg> CounterLegs() {
    return {Hoard(), SchoolDays(), {"Lunches", Leg::Start::Home, {{QuestKeys("eat"), HaveLunch, kMealTries}}}};
}
