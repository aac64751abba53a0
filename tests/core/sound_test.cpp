/*
 * Checks which music and effects the game starts, and when, with the music pieces coming as
 * downloads from the test server. Requests for music go through Sound::SndBGM, which may put
 * another piece in place of the one asked for, depending on the time of day and the boss. As a
 * piece may have to be fetched first, the tests tell what plays right after a request from what
 * plays once it has arrived. Effects are read from the list of started sounds that the driver
 * keeps.
 */
#include "core/sound.h"

#include <set>

#include "characters/chara.h"
#include "core/main.h"
#include "core/sound/sources.h"
#include "core/suspend.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "game/motion/resets.h"
#include "game/motion/time_of_day.h"
#include "npc/npc.h"
#include "online/online_fixture.h"
#include "player/player.h"

namespace {

using Kind = CharaKind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

/// The piece that is heard, or "".
std::string Music() { return Sound::_BGM_AudioSource->IsPlaying() ? Sound::_BGM_AudioSource->Clip()->Name() : ""; }

class SoundTest : public OnlineTest {
protected:
    std::vector<std::string> StartedBy(const std::function<void()>& action) {
        // Reading the list empties it, so the second call returns just what the action started.
        Game().Sounds();
        action();
        return Game().Sounds();
    }

    [[nodiscard]] bool WaitForMusic(std::string_view piece) {
        return WaitUntil([&] { return Music() == piece; });
    }
};

TEST_F(SoundTest, EveningNightAndTheBossReplaceRequestsInThatOrderAndAreFetchedOnce) {
    EnterGame();
    EXPECT_EQ(Music(), "BGM_game");
    EXPECT_THAT(StartedBy([] { Sound::SndBGM("BGM_game"); }), IsEmpty()) << "the piece started over";

    // The steps build on each other. `meanwhile` is what is heard directly after the request: the
    // former piece while the new one is fetched, nothing once the piano piece has been cut off, or
    // the new piece itself if it is already there, as the evening music is in the last step.
    const struct {
        int day;
        bool isBoss;
        const char* request;
        const char* meanwhile;
        const char* piece;
    } steps[] = {
        {GameManager::kAfternoon, false, "BGM_piano_music", "BGM_game", "BGM_piano_music"},
        {GameManager::kAfternoon, true, "BGM_piano_music", "", "BGM_boss"},
        {GameManager::kEvening, true, "BGM_battle", "BGM_boss", "BGM_evening"},
        {GameManager::kNight, true, "BGM_gameover", "BGM_evening", "BGM_night"},
        {GameManager::kEvening, false, "BGM_game", "BGM_evening", "BGM_evening"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.piece);
        // Sets the fields directly, so that no other code asks for music before the request below.
        GameManager::_this->_dayIndex = step.day;
        GameManager::_isYandereMode = step.isBoss;
        Sound::SndBGM(step.request);
        EXPECT_EQ(Music(), step.meanwhile);
        ASSERT_TRUE(WaitForMusic(step.piece));
        EXPECT_EQ(Sound::_BGM_AudioSource->IsLooping(), Music() != "BGM_piano_music");
        // The evening piece is used in two steps and still downloaded once. The path holds the
        // name in lower case.
        EXPECT_EQ(RequestsFor("dl/Android/" + engine::ToLower(step.piece)).size(), 1U);
    }

    Main::_Main->LoadEdit();
    ASSERT_TRUE(WaitForScene("Start"));
    EXPECT_TRUE(WaitForMusic("BGM_edit"));
}

TEST_F(SoundTest, ThePianoPieceHandsBackToTheGameMusic) {
    EnterGame();
    Sound::SndBGM("BGM_piano_music");
    ASSERT_TRUE(WaitForMusic("BGM_piano_music"));
    // Stops one second before the end, to show that the piece is played out before the game music
    // follows.
    Game().Wait(Sound::_BGM_AudioClip->LengthSec() - 1);
    EXPECT_EQ(Music(), "BGM_piano_music");
    EXPECT_TRUE(WaitForMusic("BGM_game"));
}

TEST_F(SoundTest, TheBossMusicLastsFromATouchUntilSheIsGone) {
    EnterGame();
    Game().Teleport(GameManager::_this->_yandereNPC->_t->Position() - Vec3(0, 0, 0.3f), 0);
    EXPECT_TRUE(WaitForMusic("BGM_boss"));
    GameManager::ReseAllNPC();
    // Checked without waiting: the game music has been played before and need not be fetched
    // again.
    EXPECT_EQ(Music(), "BGM_game");
}

TEST_F(SoundTest, APieceThatArrivesTooLateIsNotPlayed) {
    EnterGame();
    // Night is taken back before its music has arrived. The piece is still stored in the map, but
    // its moment has passed, and the extra second would reveal a late start.
    GameManager::SetNight();
    GameManager::ResetNight();
    ASSERT_TRUE(WaitUntil([] { return Sound::_BGM_Map.contains("BGM_night"); }));
    Game().Wait(1);
    EXPECT_EQ(Music(), "BGM_game");
}

TEST_F(SoundTest, AFailedDownloadLeavesTheMusicPlaying) {
    // The status says success, so the failure shows only when the body is decoded.
    Misanswer("dl/Android/bgm_night", {200, "OggS and then nothing"});
    EnterGame();
    GameManager::_this->_dayIndex = GameManager::kNight;
    Sound::SndBGM("BGM_game");
    Game().Wait(3);
    EXPECT_THAT(Game().Warnings(), ElementsAre(testing::HasSubstr("bgm_night")));
    EXPECT_EQ(Music(), "BGM_game");
}

TEST_F(SoundTest, BattleMusicLastsFifteenSecondsOfPlayFromTheLatestBlow) {
    EnterGame();
    Sound::StartBattleBGM();
    Game().Wait(10);
    EXPECT_THAT(StartedBy([] { Sound::StartBattleBGM(); }), IsEmpty());
    // Now 17 seconds after the first blow but 7 after the second, which started the count again.
    // The paused minute does not count, so the next wait leads to 14.5 and the battle music still
    // plays; two more seconds make 16.5 and end it.
    Game().Wait(7);
    Com::Pause();
    Game().Wait(60);
    Com::Resume();
    Game().Wait(7.5);
    EXPECT_EQ(Music(), "BGM_battle");
    Game().Wait(2);
    EXPECT_EQ(Music(), "BGM_game");
}

TEST_F(SoundTest, TheOldMuteSettingSilencesBothVolumes) {
    PresetReturningPlayer();
    Store().SetFloat("Volume", 0);
    EnterHome();
    EXPECT_EQ(Sound::_BGM_AudioSource->Volume(), 0);
    EXPECT_EQ(Sound::SE_ok()->Volume(), 0);
    // The old setting goes back to 1 once its silence has been carried over to the two volumes.
    EXPECT_EQ(Store().GetFloat("Volume"), 1);
}

TEST_F(SoundTest, EffectsTakeTurnsAndHitsKeepTheirDistance) {
    EXPECT_FALSE(Sound::SndSE("SE_pon")) << "before any scene";
    EnterHome();
    const auto first = Sound::SndSE("SE_cyaimu");
    // With the first effect this makes 20 sounds, and the first source still holds its clip. The
    // 21st sound takes that source over, so 20 sources serve in turn.
    for (int i = 1; i < 20; ++i) Sound::SndSE("SE_pon");
    EXPECT_EQ(first->Clip()->Name(), "SE_cyaimu");
    Sound::SndSE("SE_kira");
    EXPECT_EQ(first->Clip()->Name(), "SE_kira");

    const auto hitBoth = [] {
        Sound::SndSE_Hit();
        Sound::SndSE_carHit();
    };
    const auto hit = MatchesRegex("SE_hit[12]");
    const auto carHit = MatchesRegex("SE_car_hit[12]");
    EXPECT_THAT(StartedBy(hitBoth), ElementsAre(hit, carHit));
    Game().Wait(0.1);
    EXPECT_THAT(StartedBy(hitBoth), IsEmpty());
    // Hits and car hits each have their own shortest distance. Just over 0.1 seconds after the
    // first pair, a car hit may sound again but a hit may not. Another 0.1 later it is the other
    // way round, because the car hit has only just been played.
    Game().Wait(2.0 / Driver::kFramesPerSec);
    EXPECT_THAT(StartedBy(hitBoth), ElementsAre(carHit));
    Game().Wait(0.1);
    EXPECT_THAT(StartedBy(hitBoth), ElementsAre(hit));
}

TEST_F(SoundTest, EachKindSpeaksWithAllItsTakesAndNoOthers) {
    EnterHome();
    // The patterns for the three occasions, and the number of different clips over all of them. A
    // clip shared by two occasions counts once: the deer greets with its attack sound and so has
    // 2.
    const struct {
        std::vector<Kind::Flag> flags;
        const char* damage;
        const char* attack;
        const char* greeting;
        std::size_t clips;
    } kinds[] = {
        // clang-format off
        {{&Kind::_isHuman, &Kind::_isGirl}, "girl._damage", "girl._attack", "girl_hello.+", 14},
        {{&Kind::_isHuman, &Kind::_isBear}, "boy._damage",  "boy._attack",  "boy_hello.",   7},
        {{&Kind::_isBuffalo},  "cow_damage",    "cow_attack.",   "cow_aisatu",    4},
        {{&Kind::_isInosisi},  "pig_damage",    "pig_attack",    "pig_aisatu",    3},
        {{&Kind::_isDeer},     "deer_damage",   "deer_attack",   "deer_attack",   2},
        {{&Kind::_isElephant}, "elephant.",     "elephant.",     "elephant.",     3},
        {{&Kind::_isPenguin},  "duck|.*bird.*", "duck|.*bird.*", "duck|.*bird.*", 2},
        {{&Kind::_isGiraffe},  "bear_damage",   "animal_attack", "bear_aisatu",   3},
        // clang-format on
    };
    for (const auto& kind : kinds) {
        Chara chara;
        for (const Kind::Flag flag : kind.flags) chara.*flag = true;
        std::set<std::string> heard;
        for (const auto& [speak, pattern] : {std::pair{&Sound::VO_damage, kind.damage},
                                             {&Sound::VO_attack, kind.attack},
                                             {&Sound::VO_greet, kind.greeting}}) {
            const std::vector<std::string> takes = StartedBy([&] {
                // Enough tries to bring out every take if they are picked at random: one of ten
                // equally likely takes would be missed with a chance of 0.9 to the power of 150,
                // about one in seven million.
                for (int i = 0; i < 150; ++i) speak(chara);
            });
            // The brackets keep the alternatives of a pattern such as "duck|.*bird.*" together
            // behind the prefix.
            EXPECT_THAT(takes, testing::Each(MatchesRegex(std::string("VO_(") + pattern + ")")));
            heard.insert(takes.begin(), takes.end());
        }
        EXPECT_EQ(heard.size(), kind.clips) << kind.damage;
    }
}

TEST_F(SoundTest, FootstepsSuitTheWalkerAndLoopsStopOnRequest) {
    EnterGame();
    Player& player = *Player::_this;
    // WalkEnd clears the loop left by the step before, and the second WalkStart must not start the
    // sound over.
    const auto walkTwice = [] {
        Sound::WalkEnd();
        Sound::WalkStart();
        Sound::WalkStart();
    };
    EXPECT_THAT(StartedBy(walkTwice), ElementsAre("SE_kakeash"));
    player._isRhino = true;
    EXPECT_THAT(StartedBy(walkTwice), ElementsAre("SE_bear_run"));
    // The flags set earlier stay on, so each step also shows which one wins: water over zebra over
    // rhino, and on a bike there are no footsteps at all.
    player._isZebra = true;
    EXPECT_THAT(StartedBy(walkTwice), ElementsAre("SE_horse_run"));
    player._isWater = true;
    EXPECT_THAT(StartedBy(walkTwice), ElementsAre("SE_water_run"));
    player._isBike = true;
    EXPECT_THAT(StartedBy(walkTwice), IsEmpty());

    EXPECT_THAT(StartedBy(Sound::SndSE_patocar), ElementsAre("SE_patocar", "SE_car"));
    EXPECT_TRUE(Sound::SourceOf(Sound::Loop::CarEngine)->IsLooping());
    // Has to stop both sounds that the patrol car started; the loop then looks at each source up
    // to Count, the end of the enum.
    Sound::Stop_SE_patocar();
    for (int loop = 0; loop < static_cast<int>(Sound::Loop::Count); ++loop) {
        EXPECT_FALSE(Sound::SourceOf(static_cast<Sound::Loop>(loop))->IsPlaying()) << loop;
    }
}

}  // namespace
