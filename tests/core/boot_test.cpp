/*
 * Launches the game on saves prepared beforehand and checks what the boot scene leaves in the
 * store, on the screen and in the log. A test first writes the state it needs, through Store() or,
 * for a damaged row, through a store of its own, and then waits for a text or scene. That order
 * matters, because boot acts on the values it finds. The last test goes on past boot: it blocks
 * the save file from outside and follows the game into trouble and out again.
 */
#include <climits>
#include <csignal>
#include <functional>
#include <optional>

#include <sys/resource.h>

#include "damaged_save.h"
#include "driver/returning_player.h"
#include "engine/base/log.h"
#include "held_save.h"
#include "playthroughs/game_fixture.h"

namespace {

using testing::HasSubstr;

class BootTest : public GameTest {
protected:
    /// Saves a returning player in `language`, and then damages one of the values.
    void SaveAndDamage(std::string_view language, std::string_view damagedKey) {
        // The commit has to come before the flip, since FlipBitOfRow works on the file and needs
        // the row to be there. The offset grows with the key: for "gem" it is 3 * 8 + 12 = 36,
        // which is 12 bits past as many bytes as the key has.
        platform::SaveStore store(_dataDir.Path());
        StoreReturningPlayer(store, kNowUnixSec);
        // Set after the returning player's values, so that these two win over whatever was stored
        // under the same keys.
        store.SetString("lang", language);
        // Unlike the 500 coins of a first launch, so a test that finds 4321 knows that the row
        // survived and was not filled in anew.
        store.SetInt("coin", 4321);
        store.Commit();
        FlipBitOfRow(_dataDir.Path() / "save.db", damagedKey, *store.Find(damagedKey), damagedKey.size() * 8 + 12);
    }

    std::string Log() const { return engine::ReadFile(_dataDir.Path() / "quorvel.log"); }
};

TEST_F(BootTest, TheFirstLaunchWritesTheDefaultsAndAsksForTheLanguage) {
    ASSERT_TRUE(WaitForText("日本語"));
    // Checked while the language question is still open: the defaults must be in the store before
    // the player answers.
    EXPECT_EQ(Store().GetInt("coin"), 500);
    EXPECT_EQ(Store().GetString("firstBootDate"), "2024/04/10 12:00:00");
    EXPECT_THAT(Store().GetString("uid"), testing::MatchesRegex("[0-9a-f]{10}"));

    Game().Tap("BtnLanguageJapanese");
    ASSERT_TRUE(WaitForScene("Start"));
    EXPECT_EQ(Store().GetString("lang"), "jp");
    EXPECT_THAT(Store().GetString("charaName"), testing::MatchesRegex("スクールガール[0-9]{1,4}"));
    EXPECT_EQ(Store().GetInt("bootCount"), 1);
}

TEST_F(BootTest, AnUnpaidVideoRewardIsPaidBeforeItsDialogIsClosed) {
    PresetReturningPlayer();
    Store().SetInt("rewardCoin", 300);
    ASSERT_TRUE(WaitForText("Make up for the video bonus!\n\n+300 coins"));
    // Two seconds without a tap show that boot waits for the dialog instead of going on to Start.
    Game().Wait(2);
    EXPECT_EQ(Game().Scene(), "Boot");
    // The debt is gone from the store while the dialog is still open, so ending the game here
    // could not pay it twice.
    EXPECT_FALSE(Shows("gems") || Store().HasKey("rewardCoin"));
    EXPECT_EQ(Store().GetInt("coin"), 1300);

    Game().Tap("BtnOK");
    EXPECT_TRUE(WaitForScene("Start"));
}

// One case: what the purse holds at launch, what is still owed to it, and the whole text that the
// dialog should show.
struct PendingReward {
    const char* name;
    const char* language;
    int coins;
    int gems;
    int owedCoins;
    int owedGems;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const PendingReward& reward, std::ostream* out) { *out << reward.name; }

class PendingRewardTest : public GameTest, public testing::WithParamInterface<PendingReward> {};

// Near the most a purse holds, the dialog tells what was paid and why the rest was not.
TEST_P(PendingRewardTest, TheDialogTellsWhatReachedTheCoinsAndStonesUpToTheirLimits) {
    const PendingReward& reward = GetParam();
    PresetReturningPlayer();
    Store().SetString("lang", reward.language);
    Store().SetInt("coin", reward.coins);
    Store().SetInt("gem", reward.gems);
    Store().SetInt("rewardCoin", reward.owedCoins);
    Store().SetInt("rewardGem", reward.owedGems);
    ASSERT_TRUE(WaitForText(reward.text));
    // Finding the text does not prove that it ends there. A line break after it would mean a
    // further line, such as a notice about a limit that was not reached.
    EXPECT_FALSE(Shows(std::string(reward.text) + "\n"));
    // Added up in 64 bits, because the sum may pass INT_MAX: in BothCut, INT_MAX - 47 + 315 is
    // capped to INT_MAX, which pays 47 of the 315 coins.
    EXPECT_EQ(Store().GetInt("coin"), std::min<std::int64_t>(std::int64_t{reward.coins} + reward.owedCoins, INT_MAX));
    EXPECT_EQ(Store().GetInt("gem"), std::min<std::int64_t>(std::int64_t{reward.gems} + reward.owedGems, INT_MAX));
}

// The cases cut neither amount, both, or one of them. In NoCoinFits a debt of which nothing fits
// still reads "+0", while the stones, of which none are owed, get no line.
INSTANTIATE_TEST_SUITE_P(
    Limits, PendingRewardTest,
    testing::Values(PendingReward{"Fit", "en", 1000, 5, 315, 7, "Make up for the video bonus!\n\n+315 coins\n+7 gems"},
                    PendingReward{
                        "BothCut", "en", INT_MAX - 47, INT_MAX - 2, 315, 7,
                        "Make up for the video bonus!\n\n+47 coins\n+2 gems\nThe rest did not fit: your coins "
                        "are at their limit.\nThe rest did not fit: your school stones are at their limit."},
                    PendingReward{"StonesCut", "jp", 1000, INT_MAX - 2, 315, 7,
                                  "動画ボーナスを補てんしました！\n\n+315 コイン\n+2 "
                                  "学校石\n学校石が上限に達しているため、残りは受け取れませんでした。"},
                    PendingReward{"NoCoinFits", "jp", INT_MAX, 5, 315, 0,
                                  "動画ボーナスを補てんしました！\n\n+0 "
                                  "コイン\nコインが上限に達しているため、残りは受け取れませんでした。"}),
    [](const testing::TestParamInfo<PendingReward>& info) { return info.param.name; });

TEST_F(BootTest, ALaunchOnADamagedValueKeepsTheRestAndSaysSoOnScreenAndInTheLog) {
    SaveAndDamage("en", "bootCount");
    ASSERT_TRUE(WaitForText("Part of the saved game was damaged: 1 of its values had to be reset"));
    EXPECT_TRUE(Shows("save.db.unreadable-1"));
    EXPECT_THAT(engine::TakeWarnings(), testing::ElementsAre(HasSubstr("set aside")));
    EXPECT_THAT(Log(), HasSubstr("set aside as"));

    // The lost count does not make it a first launch, which would start the player over.
    ASSERT_TRUE(WaitForScene("Start"));
    EXPECT_EQ(Store().GetInt("coin"), 4321);
    // The prepared id has 16 digits and a first launch makes one of 10, so a newly made id could
    // not pass here.
    EXPECT_EQ(Store().GetString("uid"), "0123456789abcdef");
    // A first launch leaves 1, so 2 shows that the player still counts as a returning one.
    EXPECT_EQ(Store().GetInt("bootCount"), 2);
}

TEST_F(BootTest, TheNoticeOfADamagedValueIsInThePlayersLanguage) {
    SaveAndDamage("jp", "gem");
    EXPECT_TRUE(WaitForText("セーブデータの一部が壊れていたため、1個の値が初期値に戻りました"));
    EXPECT_THAT(engine::TakeWarnings(), testing::ElementsAre(HasSubstr("set aside")));
    EXPECT_EQ(Store().GetInt("coin"), 4321);
    EXPECT_FALSE(Store().HasKey("gem"));
}

TEST_F(BootTest, ATroubleWithTheSaveIsToldOnlyOnceItLastsAndSoIsItsEnd) {
    EnterHome();
    const std::filesystem::path save = _dataDir.Path() / "save.db";
    // Polls in real time, because the lock on the file is held outside the game's clock. Each
    // round runs the game a little and sleeps for about a frame, for ten seconds at most. The
    // extra Wait(0) after the loop lets the screen catch up with the new state before the caller
    // looks at it.
    const auto waitForSave = [&](bool isFailing) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Store().IsFailing() != isFailing && std::chrono::steady_clock::now() < giveUp) {
            Game().Wait(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1000 / Driver::kFramesPerSec));
        }
        Game().Wait(0);
        return Store().IsFailing() == isFailing;
    };
    {
        // Minimising does not wait for a save that another program holds for a moment, nor is the player told of it.
        LockHolder holder(save, 1000, "IMMEDIATE");
        Store().SetInt("coin", 4221);
        Game().Suspend();
        // The lock is still held once Suspend has returned, so Suspend did not wait for it. The
        // new value went to the ".unsaved" file, which disappears after the save has succeeded.
        EXPECT_TRUE(holder.IsHolding());
        EXPECT_TRUE(std::filesystem::exists(save.string() + ".unsaved"));
        Game().Resume();
        EXPECT_TRUE(waitForSave(false));
        EXPECT_FALSE(Shows("Another program") || Shows("saved again"));
        EXPECT_FALSE(std::filesystem::exists(save.string() + ".unsaved"));
    }

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to zero. The hard limit stays, since an ordinary process that
    // lowers it cannot raise it again, and the trouble could then not be ended.
    const rlimit full{0, roomy.rlim_max};
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error that the game can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // Declared outside the table because one callback creates the lock and another releases it.
    std::optional<LockHolder> holder;
    struct Trouble {
        const char* sentence;
        std::function<void()> begin;
        std::function<void()> end;
    };
    const Trouble troubles[] = {
        {"Another program is using the saved game. The game keeps trying.",
         [&] { holder.emplace(save, 60000, "IMMEDIATE"); }, [&] { holder->Release(); }},
        {"The disk is full, so the game cannot be saved. It keeps trying.", [&] { setrlimit(RLIMIT_FSIZE, &full); },
         [&] { setrlimit(RLIMIT_FSIZE, &roomy); }},
    };
    for (const Trouble& trouble : troubles) {
        SCOPED_TRACE(trouble.sentence);
        trouble.begin();
        // A changed value gives Flush something to write, without which the trouble might go
        // unnoticed.
        Store().SetInt("coin", Store().GetInt("coin") + 1);
        Store().Flush();
        ASSERT_TRUE(waitForSave(true));
        ASSERT_TRUE(WaitForText(trouble.sentence));
        EXPECT_TRUE(Shows(save.string()));

        trouble.end();
        ASSERT_TRUE(waitForSave(false));
        EXPECT_FALSE(Shows(trouble.sentence));
        EXPECT_TRUE(Shows("The game is being saved again."));
    }
    // Looks for one warning of each kind and not for an exact list, as the number of failed tries
    // may vary with real time.
    EXPECT_THAT(engine::TakeWarnings(), testing::AllOf(testing::Contains(HasSubstr("database is locked")),
                                                       testing::Contains(HasSubstr("disk I/O error"))));
}

}  // namespace
