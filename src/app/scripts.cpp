#include "app/scripts.h"

#include "devtests/figure_tests.h"
#include "devtests/move.h"
#include "devtests/service_tests.h"
#include "engine/scene/component_registry.h"
#include "online/ads/banner_test.h"

void RegisterScripts(engine::ComponentRegistry& registry) {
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
