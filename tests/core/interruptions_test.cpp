/*
 * Takes the game through suspensions and through the end of its process, and checks what the
 * player finds on coming back: sound, pause and time scale in one test, the quick save in the
 * other.
 */
#include "core/quick_save.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/game_manager.h"
#include "npc/npc.h"
#include "player/player.h"
#include "playthroughs/game_fixture.h"

namespace {

class InterruptionTest : public GameTest {
protected:
    void StayAway(double seconds) {
        Game().Suspend();
        EXPECT_EQ(engine::Audio().MasterVolume(), 0);
        Game().Skip(seconds);
        Game().Resume();
        Game().Wait(0.2);
    }
};

TEST_F(InterruptionTest, OnlyALongAbsencePausesAndThePauseOutlastsAnother) {
    EnterGame();
    // 178 seconds pass without a pause and 180 bring one, so the limit lies in that narrow gap.
    StayAway(178);
    EXPECT_FALSE(Shows("PAUSE"));
    EXPECT_EQ(engine::Audio().MasterVolume(), 1);

    StayAway(180);
    EXPECT_TRUE(Shows("PAUSE"));
    StayAway(500);
    EXPECT_EQ(engine::Time().Scale(), 0);

    // One tap has to clear the pause after two long absences; a second dialog stacked on the first
    // would still show it.
    Game().Tap("Dialog/BtnOK");
    EXPECT_FALSE(Shows("PAUSE"));
    EXPECT_EQ(engine::Time().Scale(), 1);
}

TEST_F(InterruptionTest, TheSnapshotOutlivesTheProcess) {
    constexpr Vec3 kPlace{-28, -1.3f, 20};
    // The state is set and saved in the run that is killed, so what the next run shows has come
    // through the store.
    PlayAndKill([&] {
        EnterGame();
        Game().Teleport(kPlace, 0);
        Player::_preGetItem = engine::Find("SuccerBall_big");
        Player::GetAndThrow(false);
        Player::_hp = 2;
        GameManager::_this->_yandereNPC->_hp = 7;
        Game().Tap("BtnSave");
        Game().Wait(0.1);
    });

    EnterGame();
    EXPECT_LT(glm::distance(Player::_m->Position(), kPlace), 0.2f);
    EXPECT_EQ(Player::_hp, 2);
    EXPECT_EQ(GameManager::_this->_yandereNPC->_hp, 7);
    EXPECT_EQ(Player::_getItem, engine::Find("SuccerBall_big"));

    Player::GetAndThrow(true);
    Com::SaveTemp();
    // With empty hands, a new snapshot must also drop the item that the earlier one recorded.
    EXPECT_FALSE(Store().HasKey("saveFusionName"));
    Com::RemoveTemp();
    EXPECT_FALSE(Store().HasKey("savePos") || Store().HasKey("saveYanderePos"));
}

}  // namespace
