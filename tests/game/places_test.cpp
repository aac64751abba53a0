/*
 * Players are moved around the map, by the warp menu or by teleport, and the tests check where
 * they land, what the place is called and what is stored about the visit. Preferences are written
 * before the game is entered, so that it starts from a known state. After a move the tests wait in
 * game time for the place check to run, then read the label, the counters, the quests or the
 * avatar's model. The last test runs the pool visit with several avatars, restarting the game for
 * each.
 */
#include "game/places.h"

#include <algorithm>

#include "catalogues/quest.h"
#include "core/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "game/warp.h"
#include "game/warp_table.h"
#include "player/player.h"
#include "playthroughs/balances.h"
#include "playthroughs/game_fixture.h"
#include "playthroughs/play_fixture.h"

namespace {

/// The classrooms and the shops are reached at their doors, and the open air has no name.
std::string LabelAt(const Warp::Destination& place) {
    constexpr std::string_view kOutdoors[] = {"HIGH_SCHOOL_ENTRANCE", "AKIBA",      "DOJO", "MAID_CAFE", "CONBINI",
                                              "TAPIOCA_STORE",        "GAS_STATION"};
    // The order of these checks matters. A key such as "2-3" fits both the second and the third
    // rule and must get the entrance label, while "2-1" falls through to "F2 Corridor". Open-air
    // keys are taken out first because their expected label is empty.
    if (std::ranges::count(kOutdoors, place.key) > 0) return "";
    if (place.key.ends_with("-3")) return "High school entrance";
    if (place.key[1] == '-') return std::string("F") + place.key[0] + " Corridor";
    return place.key == "TEACHERS_ROOM" ? "TeachersRoom" : place.name.Get();
}

class PlacesTest : public GameTest {
protected:
    /// Long enough for the main tick to notice.
    void Visit(Vec3 position) {
        Game().Teleport(position, 0);
        Game().Wait(1.1);
    }

    // Opens the menu before tapping the destination. A test whose menu is still open after a
    // refusal taps the destination button directly instead.
    void TapWarp(std::string_view key) {
        Game().Tap("UI_Param/BtnWarp");
        Game().Tap("BtnWarp_" + std::string(key));
    }
};

TEST_F(PlacesTest, EveryWarpLandsOnAFloorInThePlaceItNames) {
    PresetReturningPlayer();
    Store().SetString("showAnimalHuman", "NoChara");
    // Stores every destination as unlocked beforehand, which is why the coins are still 1000 at
    // the end of the tour.
    for (const auto& place : Warp::kDestinations) Store().SetString("warpBtn" + std::string(place.key), "1");
    EnterGame();

    for (const auto& place : std::span(Warp::kDestinations).subspan(1)) {
        SCOPED_TRACE(place.key);
        const bool isVehicle = !place.vehicle.empty();
        // A vehicle has no fixed place, so its position is read from the scene just before the
        // warp. The player may land up to 5 units from it, against 0.5 for a fixed destination.
        const Vec3 target = isVehicle ? Game().Object(place.vehicle)->Position() : place.position;
        // Without clearing, a label left from the previous stop could pass for the new one.
        GameManager::_TxtPlace_text.clear();
        TapWarp(place.key);
        Game().Wait(2);

        const Vec3 feet = GameManager::_player->Position();
        // The ray starts 0.3 above the feet, so that a floor at foot level, or slightly above it,
        // still lies in front of its origin.
        const auto floor = Game().Ray(feet + engine::kUp * 0.3f, -engine::kUp);
        ASSERT_TRUE(floor);
        EXPECT_NEAR(floor->point.y, feet.y, 0.15);
        EXPECT_FALSE(GameManager::_isUI);
        EXPECT_LT(glm::distance(feet, target), isVehicle ? 5 : 0.5);
        if (!isVehicle) {
            EXPECT_EQ(GameManager::_TxtPlace_text, LabelAt(place));
        }
    }
    // The total is written out as a number, so a change to the number of destinations has to be
    // followed here.
    EXPECT_EQ(Store().GetInt("warpCount"), 58);
    EXPECT_EQ(Store().GetInt("coin"), 1000);
}

TEST_F(PlacesTest, AWarpIsUnlockedOnceForAHundredCoins) {
    EnterGame();
    Store().SetInt("coin", 99);
    TapWarp("GYM");
    Game().TapText("OK");
    EXPECT_FALSE(Store().HasKey("warpBtnGYM"));
    // Closes the refusal but leaves the warp menu open, so the next attempt begins at the
    // destination button.
    Game().TapText("Cancel");

    Store().SetInt("coin", 100);
    Game().Tap("BtnWarp_GYM");
    Game().TapText("OK");
    EXPECT_EQ(Store().GetInt("coin"), 0);
    EXPECT_NEAR(GameManager::_player->Euler().y, 37.522, 0.01);

    // The balance is now 0 and no confirmation is tapped, so the second warp can succeed only if
    // the unlock was remembered.
    TapWarp("GYM");
    EXPECT_EQ(GameManager::_NowGameWarpCount, 2);
}

TEST_F(PlacesTest, AWarpIsUnlockedOnlyByABalanceThatPaysForIt) {
    EnterGame();
    for (const Balance& balance : BalancesAtTheLimits(100)) {
        SCOPED_TRACE(balance.before);
        Store().SetInt("coin", balance.before);
        // Removing the stored unlock makes each balance face the price again; a paid round would
        // otherwise open the warp for the rounds after it.
        Store().DeleteKey("warpBtnGYM");
        TapWarp("GYM");
        Game().TapText("OK");
        if (!balance.isPaid) {
            // A refusal leaves both the dialog and the menu open. Both are closed here, so that
            // the next round can open the menu from the start.
            EXPECT_TRUE(Shows("Coin is not enough " + balance.shortfall + ".."));
            Game().TapText("Cancel");
            Game().Tap("BtnCloseWarp");
        }
        EXPECT_EQ(Store().GetInt("coin"), balance.after);
        EXPECT_EQ(Store().HasKey("warpBtnGYM"), balance.isPaid);
    }
}

TEST_F(PlacesTest, TheRandomStartLeavesTheMenuClosedAndIsNoWarpOfThePlayers) {
    PresetReturningPlayer();
    Store().SetInt("inGameDate", 3);
    EnterGame();

    // The stored count includes the random start, while the count for the current game stays at
    // zero.
    EXPECT_EQ(Store().GetInt("warpCount"), 1);
    EXPECT_EQ(GameManager::_NowGameWarpCount, 0);
    EXPECT_FALSE(GameManager::_Warp->IsActive());
    EXPECT_TRUE(GameManager::_GameBtn->IsActive());
}

TEST_F(PlacesTest, EnteringAPlaceNamesItAndCountsItOnce) {
    struct Case {
        Vec3 position;
        std::string_view label;
        std::vector<std::string_view> quests;
    };
    // clang-format off
    const Case cases[] = {
        {{-3, 1.76, 34},     "2-3",               {"goto2_3", "2_3", "classRoom2_3In", "gotoClassRoom", "gotoHighSchool"}},
        {{-6, 1.76, -6},     "F2Stairs(Front)",   {"F2_stair_Front|n", "2F"}},
        {{-3, 4.76, 58},     "Music room",        {"goto3_5", "classRoom3_5In"}},
        {{-3.8, 7.75, 74},   "HighSchoolRoofTop", {"gotoRoofTopHighSchool", "highSchoolRoofTopIn"}},
        {{-5.5, 4.76, 70.5}, "HeadTeachersRoom",  {"gotoKoucyouRoom", "koucyouRoomIn"}},
        {{-65, -1.2, 15},    "Dojo",              {"gotoDojo", "dojoIn"}},
    };
    // clang-format on
    PresetReturningPlayer();
    Store().SetString("showAnimalHuman", "NoChara");
    EnterGame();

    for (const auto& [position, label, quests] : cases) {
        SCOPED_TRACE(label);
        const int visited = Store().GetInt("visitRoomCount");
        Visit(position);
        // The second visit to the same spot must add nothing: the room count below may rise by
        // one, and the quest counts must be exactly 1.
        Visit(position);
        EXPECT_TRUE(WaitForText(label, 2));
        EXPECT_EQ(Store().GetInt("visitRoomCount"), visited + 1);
        for (const std::string_view key : quests) EXPECT_EQ(Quest::LoadQuestClearCount(key), 1) << key;
    }
}

// The name of no place is an empty line, with no backing to show that it is there.
TEST_F(PlacesTest, AStartOutsideEveryPlaceCountsAsOutdoorsAndShowsAnEmptyLine) {
    PresetReturningPlayer();
    Store().SetString("showAnimalHuman", "NoChara");
    EnterGame();
    Game().Wait(2.5);

    EXPECT_EQ(GameManager::_TxtPlace_text, "");
    EXPECT_TRUE(Quest::IsClear("gotoKousyagai"));
    EXPECT_EQ(Store().GetInt("visitRoomCount"), 1);
    const auto placed = engine::ui::PlaceWidgets();
    // An empty label cannot be found by visible words, so the search compares the full markup of
    // an empty white line at size 20. The toast is then reached as the parent of the label's
    // owner.
    const auto emptyLine = std::ranges::find_if(placed, [](const engine::ui::Placement& placement) {
        const auto* label = dynamic_cast<const engine::ui::Text*>(placement.widget);
        return label && label->GetText() == Sized(20, White(""));
    });
    ASSERT_NE(emptyLine, placed.end());
    const engine::ObjectHandle toast = emptyLine->widget->Owner().Parent();
    EXPECT_FALSE(toast->FindChild("Backing")->IsActiveInHierarchy());
}

TEST_F(PlacesTest, TheSecretRoomThrowsOutWhoeverLacksThePurpleBag) {
    constexpr Vec3 kInside{-74, 2.76, 116.5};
    PresetReturningPlayer();
    Store().SetString("showAnimalHuman", "NoChara");
    EnterGame();

    Visit(kInside);
    // The player was put at x -74 and is found near -68.29, so the room moved them out within the
    // wait.
    EXPECT_NEAR(GameManager::_player->Position().x, -68.29, 0.1);
    EXPECT_FALSE(Quest::IsClear("mysteryRoom"));

    Game().Wait(1);
    // Writing the quest entry is enough to be let in; no bag is put on the avatar.
    Quest::SaveQuestData("SchoolBag_M_purple");
    Visit(kInside);
    EXPECT_NEAR(GameManager::_player->Position().x, kInside.x, 0.5);
    EXPECT_TRUE(Quest::IsClear("mysteryRoom"));
}

TEST_F(PlacesTest, LeavingThePoolBringsBackTheBoughtOutfit) {
    PresetReturningPlayer();
    Store().SetString("clothFbxPath", "Students/Aoi/Models Rigform/f02_schoolwear_000_l");
    EnterGame();
    // Reads the name afresh at each call, because entering and leaving the pool replaces the model
    // object.
    const auto model = [] { return Player::_this->_fbx->Name(); };
    const std::string outfit = model();
    ASSERT_THAT(outfit, testing::HasSubstr("schoolwear"));

    Visit({-21.2, 1.02, 102.3});
    EXPECT_THAT(model(), testing::HasSubstr("swimwear"));
    Visit({-29, -1.3, 27});
    EXPECT_EQ(model(), outfit);
}

using SwimwearTest = PlayTest;

TEST_F(SwimwearTest, OnlyTheStudentsChangeAtThePool) {
    const std::pair<std::string_view, bool> avatars[] = {
        {"Students/Taichi/Models Rigform/m01_blazer_000_l", true},
        {"PrefabHuman/man-frogman_rig", false},
        {"PrefabHuman/man-police_Rig", false},
        {"Animal/Prefabs/bear", false},
    };
    PresetReturningPlayer();
    Store().SetString("showAnimalHuman", "NoChara");
    Store().SetLong("removeAdsEndTime", kNowUnixSec * 2);
    EnterGame();
    for (const auto& [path, changes] : avatars) {
        SCOPED_TRACE(path);
        // The running game is ended first, so that the new start model takes effect when the next
        // one begins.
        Retire();
        Store().SetString("startModel", std::string(path));
        StartGame();
        const std::string model = Player::_this->_fbx->Name();
        const auto heard = [&](std::string_view sound) {
            return std::ranges::any_of(Game().Sounds(), [&](const std::string& s) { return s.ends_with(sound); });
        };
        // The result is dropped on purpose. It clears out sounds from the start of the game, so
        // that the checks below hear what the pool visit caused.
        Game().Sounds();

        Game().Teleport({-21.2, 1.02, 102.3}, 0);
        Game().Wait(1.1);
        // One comparison serves both kinds of avatar: the name must differ when a change is
        // expected and stay the same when it is not.
        EXPECT_EQ(Player::_this->_fbx->Name() != model, changes);
        EXPECT_EQ(heard("SE_hakusyu"), changes);
        Game().Teleport({-29, -1.3, 27}, 0);
        Game().Wait(1.1);
        EXPECT_EQ(Player::_this->_fbx->Name(), model);
        EXPECT_EQ(heard("SE_pon"), changes);
    }
}

}  // namespace
