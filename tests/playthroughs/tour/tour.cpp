/*
 * Plays one leg of the tour in a game of its own. Travel presets the save, checks that the leg's
 * quests are still open, goes to the starting scene and visits the stops in order, so a later stop
 * meets whatever the earlier ones left behind. Quest state is read from the static
 * Quest::_questArray, both for the check at the start and for the wait after a stop.
 */
#include "playthroughs/tour/tour.h"

#include <fmt/format.h>

#include "catalogues/quest.h"
#include "core/save.h"
#include "npc/npc.h"
#include "player/player.h"

namespace {

constexpr int kPurse = 1'000'000;
constexpr double kReportDelaySec = 2;
constexpr int kMaxPunches = 10;
constexpr float kRanges[] = {3, 6, 4, 8, 2, 5, 7, 9};

// A key that the table lacks counts as not cleared, so a misspelt one is reported as still open.
bool IsCleared(std::string_view key) {
    const auto quest = std::ranges::find(Quest::_questArray, key, &QuestData::_label);
    return quest != Quest::_questArray.end() && quest->IsClear();
}

std::vector<std::string> OpenOf(std::vector<std::string> keys) {
    std::erase_if(keys, IsCleared);
    return keys;
}

}  // namespace

std::vector<std::string> QuestKeys(std::string_view prefix) {
    // The legs are listed at the start of every test's process, whose game must not find the table built.
    std::vector<QuestData> table = std::exchange(Quest::_questArray, {});
    Quest::UpdateQuestData();
    // Puts the old table back and leaves the freshly built one in the local.
    table.swap(Quest::_questArray);

    std::vector<std::string> keys;
    for (const QuestData& quest : table) {
        if (quest._label.starts_with(prefix)) keys.push_back(quest._label);
    }
    return keys;
}

void Tourist::Travel(const Leg& leg) {
    _options.seed += GTEST_FLAG_GET(random_seed);
    PresetReturningPlayer();
    Store().SetInt("toukouCount", 1);
    Store().SetInt("coin", kPurse);
    Store().SetLong("removeAdsEndTime", 2 * kNowUnixSec);
    EnterHome();
    // A quest cleared beforehand would let its stop pass without earning it.
    for (const Stop& stop : leg.stops) {
        for (const std::string& key : stop.quests) EXPECT_FALSE(IsCleared(key)) << key << " was not open";
    }

    Arrive(leg.start);
    for (const Stop& stop : leg.stops) Visit(stop);
}

void Tourist::Arrive(Leg::Start start) {
    if (start != Leg::Start::Home) GoToSchool();
    if (start == Leg::Start::GameWithoutCrowds) Perform("hideAll");
}

void Tourist::Visit(const Stop& stop) {
    const auto isDone = [&] { return OpenOf(stop.quests).empty(); };
    // A step that throws fails its own stop, and the next one is still visited.
    try {
        // The first play happens whatever `tries` says. With 3 tries and a quest that clears on
        // the second, the third is left out.
        for (int i = 0; i == 0 || (i < stop.tries && !isDone()); ++i) stop.play(*this);
        EXPECT_TRUE(WaitUntil(isDone, kReportDelaySec))
            << fmt::format("Still open: {}", fmt::join(OpenOf(stop.quests), ", "));
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << fmt::format("On the way to {}: {}", fmt::join(stop.quests, ", "), error.what());
    }
}

void Tourist::GoToSchool() {
    // Or its reward would interrupt some visit.
    Store().SetString("lastRewardDailyMission", Com::GetDateStr());
    StartGame();
    Player::_mutekiTime = engine::kInfinity;
}

void Tourist::Buy(std::string_view tab, int row) {
    Press("BtnShop");
    Press(tab);
    TapCell(row);
    if (Shows("Do you want to unlock")) Press("BtnOK");
    if (Game().Object("CanvasColorSetting")) {
        Press("CanvasColorSetting/BtnRandom");
        Press("CanvasColorSetting/BtnClose");
    }
    Press("BtnTabClose");
}

void Tourist::Punch(ObjectHandle thing) {
    WalkInto(thing);
    Press("BtnAttack");
    Await([] { return !Player::_isAttack; }, "The punch does not end");
}

void Tourist::Defeat(Handle<NPC> fighter) {
    fighter->_hp = 1;
    // One punch need not be enough, and the limit ends the loop if the fighter will not go down.
    for (int punch = 0; punch < kMaxPunches && !fighter->_isDead; ++punch) Punch(fighter->_m);
}

void Tourist::PresetOneShort(std::string_view counter, int goal, std::string_view quest) {
    Store().SetInt(counter, goal - 1);
    EXPECT_FALSE(IsCleared(quest)) << quest << " clears too early";
}

// The ninth call starts again at 3, as 8 % 8 is 0.
float Tourist::NextRange() { return kRanges[_rangeCount++ % std::size(kRanges)]; }
