// A new player's first two launches, by taps, keys and the stick alone: nothing is preset and nobody is teleported.
#include "catalogues/quest.h"
#include "engine/scene/scene.h"
#include "engine/ui/queries.h"
#include "game/registry.h"
#include "npc/npc.h"
#include "player/player.h"
#include "playthroughs/play_fixture.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using Kind = engine::PointerEvent::Kind;

constexpr int kStartingCoins = 500;
// Rows count from 0, so this is the second one in the list.
constexpr int kPenguinRow = 1;
constexpr int kPenguinPrice = 100;

// Holds the steps of the story, each of which leaves the game on the screen where the next one
// begins, so they cannot be reordered freely. A button or text that does not come throws and ends
// the play, while a failed expectation lets it go on.
class MainRoadTest : public PlayTest {
protected:
    // Takes away the fixture's `ads=none`. The constructor is early enough, as the game is
    // launched on first use.
    MainRoadTest() { _options.settings.clear(); }

    // Relies on the player being the first character that the driver lists.
    Vec3 Here() { return Game().Characters().front().position; }
    float ViewYawDeg() { return Player::_m->LocalEuler().y; }
    int Coins() { return Store().GetInt("coin"); }

    void AwaitText(std::string_view part) {
        Await([&] { return Shows(part); }, part, 20);
    }

    void Hold(std::string_view key, double seconds) {
        Game().Key(key, true);
        Game().Wait(seconds);
        Game().Key(key, false);
    }

    void SetUpAndReachHome() {
        Press("BtnLanguageEnglish");
        AwaitText("You can change it later");
        Press("BtnNameOK");
        EXPECT_THAT(Game().Sounds(), Contains(HasSubstr("BGM_edit")));
    }

    /// Through the video, which is watched to its end.
    void EnterSchool() {
        Await([&] { return Game().Scene() == "Game"; }, "The game scene does not come", 30);
        Press("OpBanner/BtnOpOk");
        Game().Wait(1);
    }

    void TryTheControls() {
        const Vec3 start = Here();
        Walk(0.3f);
        // Measured along the view, so a slide to the side does not count as walking forward.
        EXPECT_GT(glm::dot(Here() - start, Player::_m->Forward()), 0.5f);
        // Twice as long as the walk forward, so the player must end up behind the point where it
        // started.
        Hold("s", 0.6);
        EXPECT_LT(glm::dot(Here() - start, Player::_m->Forward()), 0);

        const float yawDeg = ViewYawDeg();
        Game().Pointer(Kind::Down, {700, 300});
        Game().Pointer(Kind::Move, {800, 300});
        Game().Pointer(Kind::Up, {800, 300});
        // A drag of 100 to the right must turn the view by more than 5 degrees, and the key below
        // must then turn it back past the yaw it had before the drag.
        EXPECT_GT(ViewYawDeg(), yawDeg + 5);
        Hold("left", 0.5);
        EXPECT_LT(ViewYawDeg(), yawDeg);

        Press("BtnJump");
        EXPECT_TRUE(WaitUntil([&] { return Here().y > start.y + 0.5f; }, 1));
        // Lets the jump end before the next step starts to walk.
        Game().Wait(3);
    }

    /// Infinite behind a wall.
    float DistanceInSight(Vec3 target) {
        const float distance = glm::distance(target, Here());
        // Cast from 0.5 above the position, to look over the ground. The infinite distance puts a
        // hidden animal behind all visible ones when the nearest is chosen.
        const auto hit = Game().Ray(Here() + engine::kUp * 0.5f, target - Here());
        return hit && glm::distance(hit->point, Here()) < distance ? INFINITY : distance;
    }

    /// Chases the nearest one in sight.
    ObjectHandle WalkIntoAnAnimal() {
        const auto distance = [&](const Handle<NPC>& npc) {
            return npc->_isAnimal ? DistanceInSight(npc->_m->Position()) : INFINITY;
        };
        // The condition steers as well as tests: each frame it picks the nearest animal again and
        // turns the stick towards it, since the animals move.
        Await(
            [&] {
                const Handle<NPC> touched = GameManager::FindNPC(Player::_preGetItem);
                // The touch alone is not enough, as the next step presses the label.
                if (touched && touched->_isAnimal && ui::FindLabel("Fusion")) return true;
                const Handle<NPC> nearest = std::ranges::min(GameManager::LivingCharas(), {}, distance);
                // In the player's own coordinates x is to the right and z ahead, just as on the
                // stick. The factor keeps the push at 0.6 of its full extent.
                const Vec3 way = Player::_m->InverseTransformPoint(nearest->_m->Position());
                Game().Stick(glm::normalize(Vec2(way.x, way.z)) * 0.6f);
                return false;
            },
            "No animal lets itself be touched", 30);
        // The stick stays as it was last set, so the player would walk on without this.
        Game().Stick({0, 0});
        return Player::_preGetItem;
    }

    void FuseAndThrow(ObjectHandle animal) {
        EXPECT_TRUE(Shows("Greet") && Shows("Size"));
        PressText("Fusion");
        AwaitText("Quest\"FUSION!\" cleared!");
        // What has been fused hangs below the player in the scene, and leaves it again when
        // thrown.
        EXPECT_TRUE(animal->IsWithin(*Player::_m));

        // Back the way it came, which is clear: the animal may have stood by a wall or a vending machine.
        Game().Stick({0, -1});
        Game().Wait(0.3);
        Game().Stick({0, 0});
        PressText("Throw");
        EXPECT_TRUE(WaitUntil([&] { return glm::distance(animal->Position(), Here()) > 3; }, 3));
    }

    void CollectRewards() {
        const int before = Coins();
        Press("UI_Param/BtnQuest");
        // The space at the end keeps numbers such as No10 from matching.
        PressText("No1 ");
        EXPECT_GT(Coins(), before);
        Game().Wait(1);
        Press("BtnCloseQuest");
    }

    /// Such as the invitation to the video channel.
    void DeclineOffers() {
        // Waits before each look, because an offer may come up a moment after the screen or after
        // the previous offer.
        for (Game().Wait(1); engine::Find("Dialog2"); Game().Wait(1)) Press("Dialog2/BtnCancel");
    }

    void BuyThePenguin() {
        DeclineOffers();
        // Read after the offers are closed and right before the purchase, so that the difference
        // is the price alone.
        const int before = Coins();
        Press("BtnShop");
        Press("BtnCharactor");
        TapCell(kPenguinRow);
        Press("BtnOK");
        EXPECT_EQ(Coins(), before - kPenguinPrice);
    }

    void PlayAsThePenguin() {
        DeclineOffers();
        Press("BtnStart");
        EnterSchool();
        EXPECT_THAT(Game().Characters().front().model, HasSubstr("penguin"));
    }
};

TEST_F(MainRoadTest, FromTheFirstLaunchToPlayingAsThePenguinAtTheSecond) {
    // The first launch ends in a killed process, so the second one finds just what had reached the
    // disk.
    PlayAndKill([&] {
        SetUpAndReachHome();
        Press("BtnStart");
        AwaitText("NowQuality");
        Press("BtnOK");
        EnterSchool();

        TryTheControls();
        FuseAndThrow(WalkIntoAnAnimal());
        CollectRewards();
        Retire();
        BuyThePenguin();
        Press("BtnTabClose");
        PlayAsThePenguin();
    });
    // A failure in the first launch ends `PlayAndKill` but not this test, and the rest would have
    // no save to go on with.
    if (HasFailure()) return;

    // More than 400 must be left: 500 less the price of 100, plus the rewards collected.
    EXPECT_GT(Coins(), kStartingCoins - kPenguinPrice);
    // The language chosen in the first launch is in the store, so no preset is written over the
    // saved progress.
    EnterHome();
    PlayAsThePenguin();
    // Nothing is fused in this launch, so the quest must have been cleared in the first one and
    // saved.
    EXPECT_TRUE(Quest::IsClear("ride"));
}

}  // namespace
