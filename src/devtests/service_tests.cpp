/*
 * Tries one service per script and tells the progress in the log or on a label: a rewarded video,
 * sharing a screenshot, loading the game scene and downloading a file. Sharing runs as a sequence,
 * which waits frame by frame for the capture before it looks for the image.
 */
#include "devtests/service_tests.h"

#include <algorithm>
#include <filesystem>

#include "core/timers.h"
#include "core/widgets.h"
#include "engine/base/log.h"
#include "engine/scene/scene_loader.h"
#include "online/banner_manager.h"
#include "online/server_client.h"
#include "platform/build_settings.h"
#include "platform/net/http.h"
#include "platform/share_sheet.h"

using engine::LogInfo;

namespace {

constexpr float kVideoDelaySec = 20;

/// A download is binary, and must not reach a terminal as it is.
std::string Printable(std::string bytes) {
    // Line breaks become dots too, and the length stays the same.
    std::ranges::replace_if(
        bytes, [](unsigned char c) { return c < ' ' || c > '~'; }, '.');
    return bytes;
}

}  // namespace

void Test1::Start() {
    BannerManager::Init();
    const auto showVideo = [] {
        BannerManager::ShowRewardVideo([](double amount) { LogInfo("L40 reward OK! n={}", amount); });
        LogInfo("L44 setTimeout");
    };
    Com::SetTimeout(showVideo, kVideoDelaySec);
}

void ShareManager::Start() { LogInfo("L17 シェアテスト"); }

void ShareController::Start() {
    LogInfo("L14 Share()");
    engine::StartSequence(*this, Share());
    // This may be logged while Share is still waiting for the screenshot.
    LogInfo("L17 Share:END()");
}

engine::Sequence ShareController::Share() {
    const auto tell = [](const std::string& step) { Com::SetTxt("Canvas/Text", step); };
    tell("L26");
    const std::string imgPath = platform::Sharing().DataDir() + "/image.png";
    std::error_code error;
    // An image left from an earlier run would pass the file check below even if this capture
    // failed. The error code keeps a failed removal from throwing.
    std::filesystem::remove(imgPath, error);
    platform::Sharing().CaptureScreen(imgPath);

    tell("L40");
    tell("L49 ループ待機中 imgPath=" + imgPath);
    while (platform::Sharing().IsCapturing() || platform::Sharing().IsSaving()) co_await engine::NextFrame();
    // The end of the wait does not show that the capture worked; the file does.
    if (!std::filesystem::is_regular_file(imgPath, error)) {
        tell("The screenshot could not be taken");
        co_return;
    }

    tell("L50 imgPath=" + imgPath);
    platform::Sharing().Share("dovrin", platform::Settings().shareTestUrl, imgPath);
    tell("L51 END Share");
    LogInfo("imgPath= {}", imgPath);
}

void gotoGameTest::OnCreate() { engine::Scenes().LoadAsync("Game"); }

void testLoadServer::Start() {
    LogInfo("L10 testLoadServer");
    const auto report = [](const platform::HttpTransfer& www) {
        LogInfo("{}", Printable(www.Body()));
        LogInfo("{}", www.Body().size());
    };
    Com::LoadServer(Com::ServerUrl("dl/motionhandsup.fbx"), {}, {.callBackWWW = report});
}
