/*
 * Brings the avatar into a running game on the field and gives tests shortcuts to place, take and
 * time things there. StartAs must run first, since the other helpers work on the player it brings
 * in.
 */
#include "player/player_fixture.h"

#include "core/main.h"
#include "core/objects.h"

void PlayerTest::StartAs(std::string_view model) {
    if (Player::_this) {
        Retire();
    } else {
        PresetReturningPlayer();
        Store().SetLong("removeAdsEndTime", kNowUnixSec + 100'000);
        EnterHome();
    }
    Store().SetInt("inGameDate", 1);
    // With an empty model the key is not written at all.
    if (!model.empty()) Store().Set("startModel", std::string(model));
    Main::_Main->LoadGame({}, "");
    ASSERT_TRUE(WaitForScene("Game"));
    Press("OpBanner/BtnOpOk");
    GoToField();
    Dismiss();
}

ObjectHandle PlayerTest::Put(std::string_view prefab, float distance) {
    const Vec3 place = Here() + Player::_m->Forward() * distance + engine::kUp * 0.2f;
    const ObjectHandle thing = Com::AddChild("Prefab/" + std::string(prefab), Main::_GameRoot, prefab, place);
    Game().Wait(0.3);
    return thing;
}

void PlayerTest::Take(ObjectHandle thing) {
    Player::_preGetItem = thing;
    Player::GetAndThrow(false);
}

float PlayerTest::MeasureSpeed() {
    // A whole number of both frames and physics steps.
    constexpr float kSec = 0.5f;
    Game().Wait(0.1);
    const Vec3 start = Here();
    Game().Wait(kSec);
    // The mask drops height, so climbing or falling adds nothing: 9 units covered in 0.5 s give
    // 18.
    return glm::length((Here() - start) * Vec3(1, 0, 1)) / kSec;
}
