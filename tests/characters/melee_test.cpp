/*
 * Checks the order of the player's blows and that a swing reports its end once, even if an object
 * it uses has vanished.
 */
#include "characters/chara.h"
#include "core/objects.h"
#include "npc/npc.h"
#include "player/player_fixture.h"

namespace {

using MeleeTest = PlayerTest;

TEST_F(MeleeTest, AHumanGoesRoundFourBlows) {
    StartAs();
    // The fifth press shows that the round starts again with the first blow.
    for (const std::string_view blow : {"punch", "attack", "punch2", "kick2", "punch"}) {
        Press("BtnAttack");
        EXPECT_EQ(State(), blow);
        ASSERT_TRUE(WaitUntil([] { return !Player::_isAttack; }, 3));
    }
}

TEST_F(MeleeTest, ASwingEndsEvenWhenItsCubeOrItsAttackerIsGone) {
    StartAs();
    for (const bool losesCube : {true, false}) {
        const Handle<NPC> goat = Spawn("goat", 6);
        const ObjectHandle cube = Com::AddChild("Prefab/Attack");
        int ends = 0;
        goat->Attack({.attackCube = cube, .endCallBack = [&ends] { ++ends; }});
        losesCube ? cube->DestroyNow() : goat->Destroy();
        Game().Wait(3);
        // Neither loss may swallow the callback or call it twice. The counter is captured by
        // reference, so the wait has to stay within its scope.
        EXPECT_EQ(ends, 1);
    }
}

}  // namespace
