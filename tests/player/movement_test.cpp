/*
 * Drives the avatar by stick, keys, buttons and menus and checks its speed, height, animation
 * state and camera. The tests start an avatar with StartAs, give input, let game time pass with
 * Wait or WaitUntil, and only then look at the result, so the waits are part of what is tested.
 * Some tests loop over several models or ways of acting and start or place the avatar anew in each
 * pass, with SCOPED_TRACE naming the pass that failed.
 */
#include "catalogues/data.h"
#include "core/hub.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/game_over.h"
#include "npc/npc.h"
#include "player/camera_boom.h"
#include "player/player_fixture.h"

namespace {

using MovementTest = PlayerTest;

TEST_F(MovementTest, WalksAtSixUnitsASecondAndDashesAtEighteen) {
    StartAs();
    Game().Teleport(Here(), 90);
    Game().Stick({0, 1});
    // Both tolerances are about 1.7 percent of the speed: 0.1 of 6 here and 0.3 of 18 for the
    // dash.
    EXPECT_NEAR(MeasureSpeed(), 6, 0.1);
    EXPECT_EQ(State(), "run");

    Press("BtnDash");
    EXPECT_NEAR(MeasureSpeed(), 18, 0.3);

    Game().Stick({0, 0});
    EXPECT_EQ(MeasureSpeed(), 0);
    EXPECT_EQ(State(), "idle");
    // The dash button is not pressed again, so 18 here would mean that the dash had outlived the
    // release of the stick.
    Game().Stick({0, -1});
    EXPECT_NEAR(MeasureSpeed(), 6, 0.1) << "Letting go ends the dash";
}

TEST_F(MovementTest, JumpsAgainInTheAirAndComesToRest) {
    StartAs();
    const float groundY = Here().y;
    // The presses are 0.3 seconds apart, so the later ones come before the avatar has landed.
    for (int jump = 0; jump < 3; ++jump) {
        Press("BtnJump");
        Game().Wait(0.3);
    }
    EXPECT_GT(Here().y, groundY + 2.5f);
    Game().Wait(3);
    EXPECT_NEAR(Here().y, groundY, 0.01);
    EXPECT_EQ(State(), "idle");
}

TEST_F(MovementTest, TheToucanClimbsUntilThePlayerLooksDown) {
    StartAs("Animal/Prefabs/tucano_bird");
    const float groundY = Here().y;
    Press("BtnJump");
    Press("BtnJump");
    // Long enough for an ordinary jump to be over: the avatar above is back on the ground within 3
    // seconds.
    Game().Wait(4);
    EXPECT_GT(Here().y, groundY + 5);

    Game().Key("up", true);
    Game().Wait(0.5);
    Game().Key("up", false);
    // The key is already released here, so the descent has to go on without further input.
    EXPECT_TRUE(WaitUntil([&] { return Here().y < groundY + 0.1f; }));
}

TEST_F(MovementTest, AJumpAnAttackAndSittingAgainEachGiveTheChairBack) {
    StartAs();
    const std::pair<const char*, Action> waysUp[] = {
        {"jump", [this] { Press("BtnJump"); }},
        {"attack", [this] { Press("BtnAttack"); }},
        {"sitting again", [this] { Perform("SitDown"); }},
    };
    for (const auto& [name, standUp] : waysUp) {
        SCOPED_TRACE(name);
        // Back to the same spot in each pass, since the way of standing up before may have moved
        // the avatar.
        Game().Teleport({-2, -1.25f, 32}, 0);
        Game().Wait(1);
        Dismiss();
        Perform("SitDown");
        Game().Wait(1);
        const ObjectHandle chair = Avatar()._chair;
        // Read while seated: this is the layer that the chair has to get back, whatever it has in
        // the meantime.
        const int layer = Avatar()._chairLayer;
        // Ends the test before an empty handle is dereferenced below.
        ASSERT_TRUE(chair);
        EXPECT_EQ(State(), "sitdown");

        standUp();
        Game().Wait(2);
        EXPECT_EQ(State(), "idle");
        EXPECT_EQ(chair->Layer(), layer);
    }
}

TEST_F(MovementTest, AfterAHandshakeBothMoveAsBefore) {
    StartAs();
    const Handle<NPC> partner = Spawn(kBoy);
    Perform("Handshake");
    EXPECT_EQ(partner->_anime_force_label, "handshake");
    Game().Wait(2.5);
    EXPECT_EQ(partner->_anime_force_label, "");

    // A label or a lock left over from the handshake would show here as an avatar that does not
    // run or punch.
    Game().Stick({0, -1});
    Game().Wait(0.2);
    EXPECT_EQ(State(), "run");
    Press("BtnAttack");
    EXPECT_EQ(State(), "punch");
}

TEST_F(MovementTest, AKeyLetGoWhileDeadDoesNotWalkOnAfterwards) {
    StartAs();
    // With one point left, the first blow that lands kills.
    Player::_hp = 1;
    const Handle<NPC> goat = Spawn("goat", 1.5f);
    goat->_m->SetEuler({0, 180, 0});
    // Held down before the blow, so that the release falls into the time when the avatar is dead.
    Game().Key("w", true);
    goat->AttackNPC();
    Await([] { return Player::_isDead; }, "The goat misses");
    Game().Key("w", false);
    // Removed before the retry, so that it cannot strike again while the speed is measured.
    goat->Destroy();
    GameManager::Retry();
    EXPECT_EQ(MeasureSpeed(), 0);
}

TEST_F(MovementTest, ClimbsTheLadderAndLeavesTheDrumsOnFoot) {
    StartAs();
    const ObjectHandle ladder = Need("Hasigo");
    WalkInto(ladder);
    PressText("Extend");
    EXPECT_TRUE(WaitForText("Ladder "));
    EXPECT_TRUE(Game().Object("Text"));
    EXPECT_FALSE(Game().Object("TextMostFront")) << "toasts of the ladder stay behind the dialogs";
    PressText("Move");
    Game().Wait(2);
    EXPECT_GT(Here().y, ladder->Position().y + 4);

    WalkInto("DrumSet");
    PressText("Play");
    Game().Wait(1);
    EXPECT_EQ(State(), "sitdown");
    // A short push gets the avatar up from the drums. The stick is centred again before the check,
    // as otherwise the state would be run and not idle.
    Game().Stick({0, -1});
    Game().Wait(0.3);
    Game().Stick({0, 0});
    Game().Wait(1);
    EXPECT_EQ(State(), "idle");
}

// A hit and a throw only start their clips: idle or run takes over in the next frame.
TEST_F(MovementTest, TheFlinchAndTheThrowGiveWayInTheNextFrame) {
    StartAs();
    const struct {
        std::string_view clip;
        std::function<void()> start;
    } cases[] = {
        {"damage",
         [&] {
             const Handle<NPC> goat = Spawn("goat", 1.2f);
             // The player's rotation with a half turn added, so the goat faces against the
             // player's direction whichever way that is.
             goat->_t->SetRotation(Player::_m->Rotation() * engine::FromEuler({0, 180, 0}));
             const int hp = Player::_hp;
             goat->AttackNPC();
             // A failed ASSERT leaves only this lambda, so the checks in the loop below still run.
             // It also needs a function that returns void, as start does.
             ASSERT_TRUE(WaitUntil([&] { return Player::_hp < hp; }, 2));
         }},
        {"throw",
         [&] {
             Take(Put("SchoolChair"));
             Game().Wait(0.5);
             Player::GetAndThrow(true);
             ASSERT_TRUE(Avatar()._rideList.empty());
         }},
    };
    for (const auto& [clip, start] : cases) {
        SCOPED_TRACE(clip);
        start();
        // No time is given for the clip to play out: after a longer wait, idle could also mean
        // that the clip had simply ended.
        Game().Wait(0);
        EXPECT_EQ(State(), "idle");
        Dismiss();
        Game().Wait(2);
    }
}

TEST_F(MovementTest, TheCameraShowsSmallAndLargeAvatarsWholeAndStaysOnTheirSideOfWalls) {
    constexpr Vec3 kCorridor{-5.5f, 1.75f, 40};
    for (const std::string_view model : {kBoy, {"Animal/Prefabs/chick"}, {"Animal/Prefabs/indian_elephant"}}) {
        SCOPED_TRACE(model);
        StartAs(model);
        Game().Wait(2);
        const engine::Bounds body = Avatar()._smr->WorldBounds();
        const float middleX = body.Center().x;
        // The lowest and the highest point in the middle of the body's min.z side; if both are in
        // the picture, the avatar is seen at its full height.
        for (const Vec3 point : {Vec3(middleX, body.min.y, body.min.z), Vec3(middleX, body.max.y, body.min.z)}) {
            const Vec3 pixel = Com::_camera->WorldToScreen(point);
            // A positive z means in front of the camera. Only the height is checked against the
            // picture, not the width.
            EXPECT_TRUE(pixel.z > 0 && pixel.y > 0 && pixel.y < _options.size.y) << pixel.y;
        }

        // Twelve directions with three pitches each make 36 views per model.
        for (int yawDeg = 0; yawDeg < 360; yawDeg += 30) {
            for (const float pitchDeg : {-35.0f, 0.0f, 70.0f}) {
                Game().Teleport(kCorridor, yawDeg);
                Player::Boom().SetPitchDeg(pitchDeg);
                Game().Wait(0.4);
                const Vec3 waist = Here() + engine::kUp * 0.7f;
                const Vec3 eye = Com::_camera->Owner().Position();
                // Looks from the avatar to the camera for a wall between them. With the eye 3
                // units away, a static hit at 2 fails, while one at 4 lies behind the camera and
                // passes. Things that are not static may stand in between.
                const auto hit = Game().Ray(waist, eye - waist);
                EXPECT_TRUE(!hit || !hit->object->IsStatic() ||
                            glm::distance(waist, hit->point) > glm::distance(waist, eye))
                    << "yaw " << yawDeg << ", pitch " << pitchDeg;
            }
        }
    }
}

TEST_F(MovementTest, WithItsBackToAWallTheAvatarIsSeenFromAbove) {
    // Against the gym's west wall, facing into the hall.
    constexpr Vec3 kAtTheWall{-84.89f, -0.79f, 101.14f};
    for (const std::string_view model : {kBoy, {"Animal/Prefabs/penguin"}}) {
        SCOPED_TRACE(model);
        StartAs(model);
        Game().Teleport(kAtTheWall, 101);
        Game().Wait(2);
        const engine::Bounds body = Avatar()._smr->WorldBounds();
        const Vec3 pixel = Com::_camera->WorldToScreen({body.Center().x, body.max.y, body.Center().z});
        EXPECT_TRUE(pixel.z > 0 && pixel.y > 0 && pixel.y < _options.size.y) << pixel.y;
        // The top of the head could also be in the picture with the camera inside the body, so the
        // eye must be higher than the whole avatar.
        EXPECT_GT(Com::_camera->Owner().Position().y, body.max.y) << "inside the avatar";
    }
}

TEST_F(MovementTest, EveryAvatarStartsWalksAndLandsABlow) {
    StartAs();
    // A copy, so nothing that StartAs does to the catalogue can disturb the loop.
    const std::vector<CharaData> avatars = Data::_editCharaDataArray;
    ASSERT_EQ(avatars.size(), 40u);
    // Stored before the loop, so that each avatar starts with both items equipped, as far as it
    // can wear them.
    Store().Set("equipBack", "Prefab/AngelWing_White");
    Store().Set("equipLeftArm", "Prefab/Wansyou");

    for (const CharaData& avatar : avatars) {
        SCOPED_TRACE(avatar._key);
        StartAs(avatar._prefabPath);
        // An avatar that could not be loaded would be replaced by the default one, whose name does
        // not end the path.
        EXPECT_THAT(avatar._prefabPath, testing::EndsWith(Player::_fbxName));
        // The catalogue counts the frog man as human, while the avatar keeps a flag of its own for
        // him.
        EXPECT_EQ(Avatar()._isHuman || Avatar()._isFrogMan, avatar._isHuman);
        EXPECT_TRUE(Com::_this->_nowEquipPartMap["equipBack"]);
        // The wings fit every avatar, the item for the left arm only those that the catalogue
        // calls human.
        EXPECT_EQ(static_cast<bool>(Com::_this->_nowEquipPartMap["equipLeftArm"]), avatar._isHuman);

        Game().Stick({0, 1});
        // The condition covers both flags: chick and turtle walk at 3, all others at 6.
        EXPECT_NEAR(MeasureSpeed(), Avatar()._isChick || Avatar()._isTurtle ? 3 : 6, 0.1);
        EXPECT_EQ(State(), "run");
        Game().Stick({0, 0});

        const Handle<NPC> target = Spawn("pig", 2);
        Press("BtnAttack");
        Game().Wait(0.5);
        EXPECT_LT(target->_hp, target->_maxHp);
        // The blow has to be over before the next pass starts another avatar.
        EXPECT_TRUE(WaitUntil([] { return !Player::_isAttack; }, 3));
        EXPECT_THAT(Game().Warnings(), testing::IsEmpty());
    }
}

TEST_F(MovementTest, AnUnknownModelAndItemGiveTheDefaultAvatar) {
    StartAs();
    // Set after the first start, so it is the second one that meets both the unknown item and the
    // unknown model.
    Store().Set("equipBack", "Prefab/NoSuchWing");
    StartAs("Animal/Prefabs/unicorn");
    EXPECT_EQ(Player::_fbxName, "f02_blazer_000_l");
    EXPECT_FALSE(Avatar()._isWing);
}

}  // namespace
