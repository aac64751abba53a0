/*
 * Asks the player to visit the channel or to rate the game, and notes in the save that it asked.
 * The methods that return a bool test saved keys and, for ratings, progress; they return true as
 * soon as the dialog is up, without waiting for an answer. Two of them also read the counters that
 * GetURL keeps, so a player who has already opened the page is not asked.
 */
#include "online/prompts.h"

#include "catalogues/quest.h"
#include "core/device.h"
#include "core/dialogs.h"
#include "core/main.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/timers.h"
#include "online/links.h"
#include "online/unix_time.h"
#include "platform/build_settings.h"
#include "platform/links.h"
#include "platform/save_store.h"

namespace Com {
namespace {

using platform::Store;

// The dialog texts spell out 500 themselves, so they have to change together with this number.
constexpr int kChannelVisitCoins = 500;
constexpr int kRatingFromDay = 3;
constexpr int kRatingFromSceneStart = 2;
constexpr int kRatingFromQuests = 100;

void ThankForChannelVisit() {
    ShowDialog(Tr("You get 500 coins with gratitude!", "感謝を込めて500コインプレゼントしました！"), [] {
        Sound::SndSE("SE_regi");
        Sound::SndSE("SE_hakusyu");
        UpdateCoinTxt();
    });
}

// The coins are paid on the tap, before the browser opens. The display catches up when the thanks,
// shown a second later, are closed.
void VisitChannel() {
    AddLocal("coin", kChannelVisitCoins);
    GetURL(platform::Settings().videoChannelUrl);
    SetTimeout(ThankForChannelVisit, 1);
}

void ThankForRating(const Action& callBack) {
    ShowDialog(Sized(32, Tr("Thank you very much!", "ありがとうございます！")), callBack);
    Sound::SndSE("SE_hakusyu");
    Sound::SndSE("SE_kira");
}

}  // namespace

bool ShowYouTubeDialog(Action callBackCancel) {
    // The second key is GetURL's counter for the channel's address, which also exists after a
    // visit by way of the YouTube button.
    if (Store().HasKey("isEndYouTubeDialog") || Store().HasKey(platform::Settings().videoChannelUrl)) return false;

    // Noted before the player answers, so cancelling uses up the request too.
    SaveLocalInt("isEndYouTubeDialog", 1);
    ShowDialog(Tr("You can see latest update on YouTube. If you like, please subscribe to my YouTube channel! \n\n"
                  "If you look at the page now, Present for you 500 coins with gratitude★",
                  "YouTubeで最新アップデートを公開しています。もし良ければYouTubeチャンネル登録お願いします！\n\n"
                  "今ページを見てくれたら感謝で500コインプレゼント★"),
               VisitChannel, {.is2Btn = true, .callBack2 = std::move(callBackCancel)});
    return true;
}

bool CheckAndroidRateDialog() {
    // On day 3 a `_nowGameCount` of 1 is still refused and 2 is enough. A refusal saves nothing,
    // so a later call can succeed.
    if (IsIOS() || LoadLocalInt("inGameDate") < kRatingFromDay || Main::_nowGameCount < kRatingFromSceneStart ||
        Store().GetBool("isEndAndroidRequestStoreReview") || Store().HasKey("AndroidStore")) {
        return false;
    }

    ShowDialog2(
        Tr("If this app is good, Could you add ★5 rate?",
           "もしこのゲームを気に入って頂けたら、★５評価頂けると嬉しいです！"),
        {Tr("<size=16>Evaluate with ★5\n★★★★★</size>", "<size=18>★5つける\n★★★★★</size>"), Tr("Later", "あとで")},
        std::vector<Action>{GetURLRate, {}});
    // "Later" ends this request as well. ShowAndroidRateDialog goes by a key of its own and can
    // still ask.
    Store().SetBool("isEndAndroidRequestStoreReview", true);
    Store().Flush();
    return true;
}

bool ShowAndroidRateDialog(Action callBack0) {
    const int cleared = Quest::GetEndQuestCount();
    // 99 cleared quests are refused, 100 are enough.
    if (IsIOS() || Store().HasKey("showAndroidRateDialogTime") || cleared < kRatingFromQuests) return false;

    SaveLocal("showAndroidRateDialogTime", std::to_string(GetUnixTime()));
    // Both buttons end here, so `callBack0` is handed to the thanks dialog whether or not the
    // player goes to rate.
    const auto thank = [callBack0 = std::move(callBack0)] { ThankForRating(callBack0); };
    const auto rate = [thank] {
        SaveLocal("getURLAndroidRateDialogTime", std::to_string(GetUnixTime()));
        GetURLRate();
        thank();
    };
    ShowDialog(Tr("<size=40>Congratulations!</size><size=22>\nYou cleared quest over " + std::to_string(cleared) +
                      "!\nYou are a very good grade.\n\n"
                      "If you like this game, I'd be happy if you can support it by evaluation.</size>",
                  "クエスト100個以上クリアおめでとうございます！とても嬉しいです。\n\n"
                  "良ければ評価で応援して頂けると嬉しいです。"),
               rate, {.is2Btn = true, .callBack2 = thank});
    return true;
}

void ShowIOSReview(bool isForce) {
    // A forced request, as from the rating button, skips the tests and leaves the key unset, so it
    // does not use up the unforced one. On day 1 an unforced request returns without setting the
    // key and can be made again later.
    if (!isForce) {
        if (LoadLocalInt("inGameDate") <= 1 || Store().GetBool("isShowIosRequestStoreReview")) return;
        Store().SetBool("isShowIosRequestStoreReview", true);
        Store().Flush();
    }
    platform::RequestStoreReview();
}

}  // namespace Com
