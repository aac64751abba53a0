/*
 * Runs the boot screen and leads to the home scene. Any video reward still owed is paid first, and
 * its dialog must be answered before GotoStart. After a short wait the first boot asks for a
 * language, while later boots load the home scene directly. The load is asynchronous, so the dots
 * and the panda keep moving meanwhile.
 */
#include "core/splash.h"

#include <algorithm>

#include "core/buttons.h"
#include "core/device.h"
#include "core/dialogs.h"
#include "core/first_boot.h"
#include "core/lang.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/text.h"
#include "core/timers.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/text.h"
#include "online/upload.h"

namespace {

constexpr float kStartDelaySec = 0.16f;
constexpr float kDotsPerSec = 6;
constexpr float kPandaDegreesPerFrame = 2;

/// A white cut-out with black hair.
void PaintAsSilhouette(ObjectHandle model) {
    if (!model) return;
    for (const engine::MaterialPtr& material : model->GetComponentInChildren<engine::Renderer>()->Materials()) {
        material->shader = engine::Shader::Flat;
        // Hair is recognised by the material's name, so a model whose hair material lacks "hair"
        // comes out all white.
        material->color = engine::Contains(material->name, "hair") ? engine::kBlack : Color(10, 10, 10, 1);
    }
}

void LoadHome() { engine::Scenes().LoadAsync("Start"); }

}  // namespace

void Splash::OnCreate() {
    _panda_t = engine::Find("panda");
    PaintAsSilhouette(engine::Find("panda/Bear"));
    PaintAsSilhouette(engine::Find("f02_blazer_200_l"));

    FirstBoot::Init();
    Main::_isFromSplash = true;
    _txt = engine::FindComponent<ui::Text>("Loading");
    Com::LoadTotalMemory();
    Com::SaveSaver("Splash");

    // Every scene start deletes these keys, so they are here only if the game was closed during a video.
    const int coins = std::max(Com::LoadLocalInt("rewardCoin"), 0);
    // A negative stored amount counts as nothing owed.
    const int gems = std::max(Com::LoadLocalInt("rewardGem"), 0);
    // Both branches end in GotoStart, the first only after the player has closed the dialog.
    coins > 0 || gems > 0 ? PayPendingReward(coins, gems) : GotoStart();
}

void Splash::Update() {
    // Zero to three dots, six steps a second: 0.5 seconds gives 3 dots, and 0.7 gives step 4,
    // which wraps to none.
    if (_txt) _txt->SetText("Loading" + std::string(static_cast<int>(Com::GameTime() * kDotsPerSec) % 4, '.'));
    // Turns by the frame and not by time: at 60 frames a second that is 120 degrees, or a full
    // turn in three seconds.
    if (_panda_t) _panda_t->Rotate({0, kPandaDegreesPerFrame, 0});
}

// At the most a purse holds, less than was owed is paid, and the dialog tells only that.
void Splash::PayPendingReward(int coins, int gems) {
    const int coinsBefore = Com::LoadLocalInt("coin");
    const int gemsBefore = Com::LoadLocalInt("gem");
    // The amount really paid is the balance after less the balance before. With 990 in a purse
    // that held at most 1000, a reward of 50 would pay 10.
    const int paidCoins = Com::AddLocal("coin", coins) - coinsBefore;
    const int paidGems = Com::AddLocal("gem", gems) - gemsBefore;
    // Deleted before the dialog opens, so that closing the game while it shows doesn't pay the
    // reward again at the next start.
    Com::DeleteKey("rewardCoin");
    Com::DeleteKey("rewardGem");

    std::string text = Tr("Make up for the video bonus!", "動画ボーナスを補てんしました！");
    // Tests what was owed, so a full purse still shows "+0" with the limit message to explain it.
    if (coins > 0) text += "\n\n+" + std::to_string(paidCoins) + Tr(" coins", " コイン");
    if (gems > 0) text += "\n+" + std::to_string(paidGems) + Tr(" gems", " 学校石");
    if (paidCoins < coins) text += "\n" + kCoinsAtLimit.Get();
    if (paidGems < gems) text += "\n" + kGemsAtLimit.Get();
    Com::ShowDialog(text, [this] { GotoStart(); });
}

void Splash::GotoStart() {
    engine::StartSequence(this, DelayMethod());
    engine::LogInfo("tGotoStart");
}

engine::Sequence Splash::DelayMethod() {
    co_await engine::WaitGameSec(kStartDelaySec);
    // Only a count of exactly 1 brings up the language choice.
    Com::LoadLocalInt("bootCount") == 1 ? InitBootLanguageBtn() : LoadHome();
}

void Splash::InitBootLanguageBtn() {
    const ObjectHandle canvas = Com::FindHide("Canvas");
    const ObjectHandle student = Com::FindHide("f02_blazer_200_l");
    Com::Hide(_panda_t);
    const ObjectHandle choice = Com::AddChild("Prefab/SelectLanguageCanvas");
    // Without the choice screen there would be no button to go on with, so the boot continues to
    // the home scene.
    if (!choice) return LoadHome();

    // Captures by value, because the buttons are tapped long after this method has returned.
    const auto choose = [=, this](bool isEn) {
        Lang::StoreLanguage(isEn);
        FirstBoot::DrawPlayerName();
        Com::Hide(choice);
        // The loading screen comes back before the load starts, to be seen while it runs.
        for (const ObjectHandle hidden : {_panda_t, student, canvas}) Com::Show(hidden);
        LoadHome();
    };
    Com::Btn("BtnLanguageJapanese", [choose] { choose(false); });
    Com::Btn("BtnLanguageEnglish", [choose] { choose(true); });
}

void MainScene::OnCreate() { LoadHome(); }
