/*
 * Ties the game's component classes to the names by which scene and template data refer to them.
 * It creates no components; it only fills the registry it is given, so it has to run before
 * anything looks a name up there.
 */
#include "app/scripts.h"

#include "characters/attack_effects.h"
#include "core/hub.h"
#include "core/main.h"
#include "core/predata.h"
#include "core/splash.h"
#include "devtests/figure_tests.h"
#include "devtests/move.h"
#include "devtests/service_tests.h"
#include "engine/scene/component_registry.h"
#include "game/camera_addons.h"
#include "online/ads/banner_test.h"
#include "player/camera_boom.h"
#include "player/player.h"

// The strings are part of the data format: renaming a class must leave its string alone, or the
// scenes and templates that use the old name no longer find it.
void RegisterScripts(engine::ComponentRegistry& registry) {
    registry.Add<CameraBoom>("CameraBoom");
    // The one entry whose name differs from its class.
    registry.Add<Com::Hub>("Com");
    registry.Add<EffectManager>("EffectManager");
    registry.Add<LowResolutionCamera>("LowResolutionCamera");
    registry.Add<Main>("Main");
    registry.Add<MainScene>("MainScene");
    registry.Add<Player>("Player");
    registry.Add<Predata>("Predata");
    registry.Add<SCCameraCoverTransparent>("SCCameraCoverTransparent");
    registry.Add<SetFPS>("SetFPS");
    registry.Add<Splash>("Splash");

    // The test scenes
    registry.Add<BannerTest>("BannerTest");
    registry.Add<gotoGameTest>("gotoGameTest");
    registry.Add<Move>("Move");
    registry.Add<ShareController>("ShareController");
    registry.Add<ShareManager>("ShareManager");
    registry.Add<Test>("Test");
    registry.Add<Test1>("Test1");
    registry.Add<Test2023>("Test2023");
    registry.Add<test_kaodeka>("test_kaodeka");
    registry.Add<TestAnimalImg>("TestAnimalImg");
    registry.Add<testGamingJk>("testGamingJk");
    registry.Add<testLoadServer>("testLoadServer");
    registry.Add<Zukan>("Zukan");
}
