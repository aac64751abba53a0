/*
 * Offers a random number of coins for watching a video, and pays them multiplied by the granted
 * rate. ShowRewardBanner draws the amount and may ask first, ShowVideo runs the video, and Pay
 * credits the purse and shows the receipt. One Offer is copied from step to step, so the amount
 * drawn at the start is the one paid.
 */
#include <fmt/core.h>

#include "core/dialogs.h"
#include "core/random.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/timers.h"
#include "engine/base/numbers.h"
#include "online/banner_manager.h"
#include "online/rewards.h"
#include "platform/save_store.h"

namespace Com {
namespace {

constexpr int kMinVideoCoins = 255;
constexpr int kMaxVideoCoins = 777;
constexpr float kPayDelaySec = 0.2f;

struct Offer {
    int coins;
    std::string rateText;  ///< " x2", or "" when no multiplier was ever granted.
    bool isShowEndDialog;
    Action callBack;
};

/// At the most a purse holds, fewer coins than were owed are paid, and the receipt tells only those.
void ShowReceipt(const Offer& offer, std::int64_t owed, int before) {
    constexpr Localized kFormat{"You get {}coins from CM!\n{} → {}coin",
                                "CMを見て\n\n{}コイン\n\nゲットしました！\n{} → {}コイン"};
    // Read back after the payment, so the difference is what the purse really took. 300 coins at
    // x2 on top of 1000 give 1600, and the receipt says "300 x2 = 600". When less than `owed` went
    // in, the sum would not add up, so only the paid amount is told.
    const int after = LoadLocalInt("coin");
    const std::int64_t paid = std::int64_t{after} - before;
    const bool isCut = paid < owed;
    std::string amount = AddComma(isCut ? paid : offer.coins);
    if (!offer.rateText.empty() && !isCut) amount += fmt::format("{} = {}", offer.rateText, paid);
    std::string text = fmt::format(fmt::runtime(kFormat.Get()), amount, before, after);
    if (isCut) text += "\n" + kCoinsAtLimit.Get();
    ShowDialog(text, [] {
        Sound::SndSE("SE_regi");
        UpdateCoinTxt();
    });
}

void Pay(const Offer& offer) {
    // Must be read before AddLocal, since the receipt works out the paid amount from it.
    const int before = LoadLocalInt("coin");
    const int owed = TimesAdsRate(offer.coins);
    // The stored promise goes before the coins are added, so the two never stand side by side and
    // cannot both be paid.
    DeleteKey("rewardCoin");
    AddLocal("coin", owed);
    if (offer.isShowEndDialog) ShowReceipt(offer, owed, before);
    if (offer.callBack) offer.callBack();
}

// The coins are stored while the video runs, so that the next launch pays them if the game is ended behind it.
void ShowVideo(const Offer& offer) {
    // The amount that the ad reports is ignored. What is stored meanwhile is the drawn number,
    // before the multiplier.
    BannerManager::ShowRewardVideo([offer](double) { SetTimeout([offer] { Pay(offer); }, kPayDelaySec); },
                                   [coins = offer.coins] { SaveLocalInt("rewardCoin", coins); },
                                   [] { DeleteKey("rewardCoin"); });
}

}  // namespace

// Multiplied in 64 bits, then limited: 777 times 3,000,000 is 2,331,000,000, which gives
// 2,147,483,647.
int TimesAdsRate(int amount) { return engine::SaturateToInt(std::int64_t{amount} * LoadLocalInt("adsRate", 1)); }

void ShowRewardBanner(Action callBack0, RewardOptions options) {
    const Offer offer{
        .coins = RandomInt(kMinVideoCoins, kMaxVideoCoins + 1),
        .rateText = platform::Store().HasKey("adsRate") ? fmt::format(" x{}", LoadLocalInt("adsRate")) : "",
        .isShowEndDialog = options.isShowEndDialog,
        .callBack = std::move(callBack0)};
    if (options.isSkipPreDialog) return ShowVideo(offer);

    constexpr Localized kFormat{
        "You can get {} to {}{} coins by watching the video. Do you want to watch CM and get coins?",
        "動画を見るとコインを\n{}～{}{}枚GETできます。\n\nCMを見てコインをGETしますか？"};
    ShowDialog(fmt::format(fmt::runtime(kFormat.Get()), kMinVideoCoins, kMaxVideoCoins, offer.rateText),
               [offer] { ShowVideo(offer); }, {.is2Btn = true});
}

}  // namespace Com
