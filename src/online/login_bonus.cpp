/*
 * Pays a bonus of coins and gems once the interval since the last one is over, and offers more for
 * watching a video. CheckDailyLoginBonus turns away unsuitable moments; Decide then compares the
 * device's or the server's time with the saved stamp and either ends the check or calls Pay and
 * Stamp. The dialog's second button leads through DoubleByVideo to PayAgain. The callbacks are
 * copied into each timer, dialog and request, so they outlive the call that began the check.
 */
#include <utility>

#include "core/dialogs.h"
#include "core/hub.h"
#include "core/random.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/timers.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/scene.h"
#include "online/banner_manager.h"
#include "online/rewards.h"
#include "online/unix_time.h"
#include "platform/save_store.h"

namespace Com {
namespace {

using platform::Store;

constexpr int kMinBonusCoins = 1000;
constexpr int kMaxBonusCoins = 1999;
constexpr int kBaseBonusGems = 10;
constexpr float kServerTimeoutSec = 3;
constexpr float kVideoTimeoutSec = 7;
constexpr float kApplauseDelaySec = 0.1f;
constexpr float kDoublingDelaySec = 0.1f;

// GameTime() of the last check that was let through. A second call while the clock still shows the
// same value is turned away.
float _loginBonuseShowTime = -1;

// `onEnd` runs when no bonus is due yet or when the last dialog closes. `onNoVideo` runs if seven
// seconds pass with the video neither started nor skipped.
struct Callbacks {
    Action onEnd;
    Action onNoVideo;
};

// The balances from before the first payment are kept for both texts, which show them next to the
// current ones.
struct Bonus {
    int coins;
    int gems;
    int coinsBefore;
    int gemsBefore;
};

bool IsHomeScene() { return engine::Find("EditRoot") && !engine::Find("GameRoot"); }

std::string Change(int before, std::string_view key) { return AddComma(before) + " → " + AddComma(LoadLocalInt(key)); }

// Both texts are made after the payment they tell of.

std::string BonusText(const Bonus& bonus) {
    constexpr Localized kFormat{
        "You get daily animal login bonuse!\n<color=#4169e1> {} </color>coins! and\nSchool stone+{}!\n {}coin\n"
        "SchoolStone {} gems\n<size=16>You can get gems go to school days {} +10</size>",
        "1日1回どうぶつログインボーナス！\nコイン<color=#4169e1> {} </color>枚ゲット！\n学校石+{}個！\n {}枚\n"
        "学校石 {} 個\n<size=16>※学校石は登校数{}+10個もらえます</size>"};
    return fmt::format(fmt::runtime(kFormat.Get()), AddComma(bonus.coins), bonus.gems,
                       Change(bonus.coinsBefore, "coin"), Change(bonus.gemsBefore, "gem"), LoadLocalInt("inGameDate"));
}

std::string DoubledText(const Bonus& bonus) {
    constexpr Localized kFormat{"Obtained coins and school stones have x{}!\n\nCoin {} coins\nSchoolStone {} gems",
                                "取得コインと学校石が{}倍になりました！\n\nコイン {}枚\n学校石 {} 個"};
    // The change covers both payments. If TimesAdsRate returns its argument, 5000 coins and a
    // bonus of 1200 read x2 and 5,000 → 7,400. The sum is widened first, so that adding 1 cannot
    // overflow an int.
    return fmt::format(fmt::runtime(kFormat.Get()), std::int64_t{TimesAdsRate(1)} + 1,
                       Change(bonus.coinsBefore, "coin"), Change(bonus.gemsBefore, "gem"));
}

void RingUp(const Action& onEnd) {
    Sound::SndSE("SE_regi");
    UpdateCoinTxt();
    if (onEnd) onEnd();
}

// The two keys are in the save from the start of the video until its reward is paid or it is
// skipped.
void ForgetPendingReward() {
    DeleteKey("rewardCoin");
    DeleteKey("rewardGem");
}

void PayAgain(const Bonus& bonus, const Action& onEnd) {
    ForgetPendingReward();
    AddLocal("coin", TimesAdsRate(bonus.coins));
    AddLocal("gem", TimesAdsRate(bonus.gems));
    ShowDialog(DoubledText(bonus), [onEnd] { RingUp(onEnd); });
}

void DoubleByVideo(const Bonus& bonus, const Callbacks& callbacks) {
    Sound::SndSE("SE_pon");
    // Made before the video is asked for, because the start and skip handlers capture it to stop
    // it.
    const Tween timeout = callbacks.onNoVideo ? SetTimeout(callbacks.onNoVideo, kVideoTimeoutSec) : Tween();

    // Adds to the delay on the ad's side: PayAgain comes about 0.02 + 0.1 = 0.12 seconds after the
    // reward event.
    const auto onReward = [=](double) { SetTimeout([=] { PayAgain(bonus, callbacks.onEnd); }, kDoublingDelaySec); };
    const auto onStart = [=] {
        SaveLocalInt("rewardCoin", bonus.coins);
        SaveLocalInt("rewardGem", bonus.gems);
        timeout.Kill();
    };
    const auto onSkip = [=] {
        ForgetPendingReward();
        timeout.Kill();
    };
    BannerManager::ShowRewardVideo(onReward, onStart, onSkip);
}

// Despite its name, the key holds the time from which the wait for the next bonus is counted.
void Stamp(std::int64_t time) {
    Store().SetLong("lastLogoutSec", time);
    Store().Flush();
}

void Pay(const Callbacks& callbacks) {
    // The old balances have to be read before AddLocal changes them. Gems grow with the days in
    // the game, so day 5 gives 5 + 10 = 15; the sum is made in 64 bits and then limited to the
    // range of an int.
    const Bonus bonus{.coins = RandomInt(kMinBonusCoins, kMaxBonusCoins + 1),
                      .gems = engine::SaturateToInt(std::int64_t{LoadLocalInt("inGameDate")} + kBaseBonusGems),
                      .coinsBefore = LoadLocalInt("coin"),
                      .gemsBefore = LoadLocalInt("gem")};
    AddLocal("coin", bonus.coins);
    AddLocal("gem", bonus.gems);

    const auto close = [callbacks] {
        Sound::SndSE("SE_pon");
        RingUp(callbacks.onEnd);
    };
    // The bonus is already in the balance here. Closing the dialog only plays the sounds,
    // refreshes the coin display and runs `onEnd`.
    ShowDialog2(BonusText(bonus), {Tr("Close", "とじる"), Sized(20, Tr("Movie\nx2", "動画で\n2倍"))},
                std::vector<Action>{close, [=] { DoubleByVideo(bonus, callbacks); }});
    SetTimeout([] { Sound::SndSE("SE_hakusyu"); }, kApplauseDelaySec);
}

void Decide(std::int64_t time, bool isFromServer, const Callbacks& callbacks) {
    // The player has left meanwhile, and would not see the dialog. The next visit pays.
    if (_isLoadStart || !IsHomeScene()) return;

    // A wait of exactly the interval is enough. Coming too early leaves the stamp alone, so asking
    // often does not put the bonus off.
    if (time - kLoginBonusIntervalSec < Store().GetLong("lastLogoutSec")) {
        if (callbacks.onEnd) callbacks.onEnd();
        return;
    }
    Pay(callbacks);
    Stamp(time);
    if (isFromServer) return;

    // From here on the day is counted on the server's clock, which the player cannot set.
    LoadLogin([](std::int64_t serverTime) {
        Store().SetBool("isSaveServerTime", true);
        Stamp(serverTime);
    });
}

// The server races a three-second timer, and one of them decides. An early answer kills the timer;
// a late one finds it inactive and is dropped. When the timer wins, the device's time decides, and
// after a payment Decide asks the server once more to correct the stamp.
void DecideByServerTime(const Callbacks& callbacks) {
    const Tween timeout = SetTimeout([=] { Decide(GetUnixTime(), false, callbacks); }, kServerTimeoutSec);
    LoadLogin([=](std::int64_t serverTime) {
        if (!timeout.IsActive()) return;
        timeout.Kill();
        Decide(serverTime, true, callbacks);
    });
}

}  // namespace

void CheckDailyLoginBonus(Action callBack0, Action callBack2) {
    if (!IsHomeScene()) return;
    const bool usesServerTime = Store().HasKey("isSaveServerTime");
    engine::LogInfo("isSaveServerTime = {}", usesServerTime);

    // In these cases `callBack0` runs at once, whereas outside the home scene neither callback
    // runs. Stamp is reached only past this test, so it never writes the first "lastLogoutSec".
    if (!Store().HasKey("lastLogoutSec") || _isLoadStart || engine::Find("OpBanner") ||
        _loginBonuseShowTime == GameTime()) {
        if (callBack0) callBack0();
        return;
    }
    _loginBonuseShowTime = GameTime();

    const Callbacks callbacks{std::move(callBack0), std::move(callBack2)};
    usesServerTime ? DecideByServerTime(callbacks) : Decide(GetUnixTime(), false, callbacks);
}

}  // namespace Com
