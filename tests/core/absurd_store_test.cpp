/*
 * Fills the whole store with one absurd value at a time and plays on from there: boot, start
 * scene, game, save and back to the start scene. FillStore overwrites the known keys and both keys
 * of each quest, then mends the two entries without which the run would not get far. Play lets
 * time pass and clears dialogs out of the way, so that the checks can reach the next scene.
 */
#include <limits>

#include "catalogues/quest.h"
#include "core/main.h"
#include "core/quick_save.h"
#include "engine/scene/scene.h"
#include "player/player.h"
#include "playthroughs/game_fixture.h"

namespace {

// The pieces join into one text that is split at blanks, so each line but the last has to end in a
// blank. Otherwise two keys would merge into one that nobody reads.
constexpr std::string_view kKeys =
    "AddCharaCount AndroidStore BecomeLarger BecomeSmaller EndInitHairColorSetting StartATMTime Volume VolumeBGM "
    "VolumeSE WalkMotionPath adsRate avatarClothColor_a avatarClothColor_r bbsGemDay beastMasterLv bootCount charaName "
    "clothFbxPath coin conbiniGemDay consumeCoin dailyMissionGoal dailyMissionStr endBerserkDialog endJumpInfoDialog "
    "endQuestCount equipBack equipItem equipLeftArm firstBootDate gameCameraNear gameOverCount gamePlayCount gem "
    "getTakara getURLAndroidRateDialogTime hairColor_a hairColor_r hideAkiba inGameDate isAngelWing_White_col "
    "isEndYouTubeDialog isGekimuzu isGoldenMode isMyGolden isNoticeOff isSaveServerTime isSetATM isWansyou_col lang "
    "lastDailyPresent lastLogoutSec lastNoticeMsg lastRewardDailyMission lastShareRewardDate nowCharaIndex nowUserType "
    "quality removeAdsEndTime retire retry rewardCoin rewardGem rewardVideo saveBeastMasterHp saveBeastMasterPos "
    "saveFusionName saveHp saveMaxHp saveOchimusyaHp saveOchimusyaPos savePos saveRot saveTapioka saveYandereHp "
    "saveYanderePos showAndroidRateDialogTime showAnimalHuman startModel tmpDailyMissionMsg totalPlayTime toukouCount "
    "uid visitRoomCount warpCount winCount zyankenCount zyankenWinCount";

struct Absurdity {
    const char* name;
    platform::SaveValue value;

    // GoogleTest finds this by the type of its argument and prints the name, not the raw value,
    // which may be thousands of characters long.
    friend void PrintTo(const Absurdity& absurdity, std::ostream* out) { *out << absurdity.name; }
};

template <class T>
using Limits = std::numeric_limits<T>;

/// Under every key, each is the wrong type for most and an absurd value for the rest.
const Absurdity kAbsurdities[] = {
    {"LargestInt", Limits<int>::max()},
    {"LowestInt", Limits<int>::lowest()},
    {"LargestLong", Limits<std::int64_t>::max()},
    {"LowestLong", Limits<std::int64_t>::lowest()},
    {"NotANumber", Limits<float>::quiet_NaN()},
    {"HugeFloat", -1e38f},
    {"Garbage", std::string("../\xff<size=99999>{}%s") + std::string(5000, '9')},
    {"PathOfNoModel", std::string("Prefab/Dialog")},
    {"NameOfThePlayer", std::string("Player")},
    {"NameOfTheWorld", std::string("GameRoot")},
    {"True", true},
    {"Nowhere", engine::Vec3(Limits<float>::quiet_NaN(), 1e30f, 0)},
    {"InTheVoid", engine::Vec3(5000, -5000, 0)},
};

class AbsurdStoreTest : public GameTest, public testing::WithParamInterface<Absurdity> {
protected:
    void FillStore(const platform::SaveValue& value) {
        for (const std::string_view key : engine::Split(kKeys, ' ')) Store().Set(key, value);
        // The quest table has to be built before its labels can be turned into store keys.
        Quest::UpdateQuestData();
        for (const QuestData& quest : Quest::_questArray) {
            Store().Set(Quest::getQuestSaveKey(quest._label), value);
            Store().Set("isQuestRewardEnd_" + quest._label, value);
        }

        // Without these the snapshot would be passed over, and the boot would wait for a language.
        if (!std::holds_alternative<Vec3>(value)) Store().SetVector("savePos", {-28, -1.3f, 20});
        // Whole numbers stay in place here, so the largest and the lowest int do reach the boot
        // count. In the same way the two vector values stay as the saved position, and the others
        // get a usable one.
        if (!std::holds_alternative<int>(value)) Store().SetInt("bootCount", 5);
    }

    /// Lets the game run, and sweeps away whatever it asks.
    void Play(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Game().Wait(1);
            // A question during the boot is answered by its button before the sweep below;
            // elsewhere dialogs are simply removed.
            if (engine::Find("Dialog/BtnOK") && Game().Scene() == "Boot") Game().Tap("Dialog/BtnOK");
            // Several dialogs may bear the same name, and each search gives one of them. The loop
            // ends because DestroyNow takes effect at once.
            for (const char* name : {"Dialog", "Dialog2", "DialogRewardMovie", "DialogPanelOnly", "DialogFade"}) {
                while (const ObjectHandle dialog = engine::Find(name)) dialog->DestroyNow();
            }
        }
    }
};

TEST_P(AbsurdStoreTest, StillLeadsToAGameThatCanBePlayed) {
    FillStore(GetParam().value);
    Play(6);
    // Fatal, since the calls below need the start scene.
    ASSERT_EQ(Game().Scene(), "Start");

    Main::_Main->LoadGame({}, "");
    Play(3);
    Game().Tap("OpBanner/BtnOpOk");
    Play(12);
    ASSERT_TRUE(Player::_m->IsActive());
    // The stored point (5000, -5000, 0) lies about 7,071 away, so it must not have been taken
    // over. A position that is not a number fails too, as any comparison with it is false.
    EXPECT_LT(glm::length(Player::_m->Position()), 1000);
    EXPECT_FALSE(Player::_getItem);

    // The way back goes through a new save, written by a game that was itself started from the
    // absurd values.
    Com::SaveTemp();
    Main::_Main->LoadEdit();
    Play(3);
    EXPECT_EQ(Game().Scene(), "Start");

    // A stored path may name nothing. Any other warning is a step that broke off.
    EXPECT_THAT(Game().Warnings(), testing::Each(testing::HasSubstr("asset")));
}

// The name field becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, AbsurdStoreTest, testing::ValuesIn(kAbsurdities),
                         [](const auto& info) { return info.param.name; });

}  // namespace
