/*
 * Runs the dialogs that open when a player taps a quest still to be done, and the one-time notice
 * about skipping. The choice made there either sells a hint for coins or moves the quest down the
 * list and opens the list again.
 */
#include "catalogues/quest_dialogs.h"

#include "catalogues/quest.h"
#include "catalogues/quest_list.h"
#include "core/dialogs.h"
#include "core/save.h"
#include "core/sound.h"
#include "online/banner_manager.h"
#include "online/grants.h"
#include "online/rewards.h"

namespace Quest {
namespace {

constexpr int kHintPrice = 100;
constexpr float kLeastAdGapSec = 60;
constexpr Localized kClose{"Close", "閉じる"};

// Runs as the hint dialog's callback, so the advertisement is tied to a hint that was paid for.
void ShowAdIfDue() {
    if (!Com::isRemoveAds() && BannerManager::GetLastInterstitialDiffSec() > kLeastAdGapSec) {
        BannerManager::ShowInterstitialBanner();
    }
}

// The hint is looked for before any coins are taken, so a quest without one costs nothing. The
// sale is not recorded: asking again costs another 100 coins.
void SellHint(const QuestData& quest) {
    if (!quest.HasHint()) {
        Sound::SndSE("SE_pon");
        Com::ShowDialog(Tr("There are currently no hints for this quest", "現在このクエストにはヒントはありません"));
    } else if (!Com::Spend("coin", kHintPrice)) {
        Sound::SndSE("SE_pon");
        Com::ShowDialog2(Tr("Coin is not enough..", "コインが足りません。。"),
                         {Tr("Movie\nToCoin", "動画でコイン"), kClose.Get()},
                         std::vector<Action>{[] { Com::ShowRewardBanner(); }, [] {}});
    } else {
        Sound::SndSE("SE_kira");
        Sound::SndSE("SE_regi");
        Com::UpdateCoinTxt();
        Com::ShowDialog(Tr("Hint\n\n", "ヒント\n\n") + quest._hint.Get(), ShowAdIfDue);
    }
}

// The skip must be stored first, because Show() sorts the quests into groups as it builds the new
// list.
void Postpone(const QuestData& quest) {
    Skip(quest);
    Show();
    Sound::SndSE("SE_pon");
}

}  // namespace

void ExplainSkippingOnce() {
    constexpr std::string_view kShownKey = "isShowQuestSkipInfo2";
    if (Com::LoadLocalInt(kShownKey) != 0) return;
    // Stored before the dialog opens, so the notice appears once however it is closed.
    Com::SaveLocalInt(kShownKey, 1);
    Com::ShowDialog(
        Tr("You can skip and postpone quest if you tap notyet quest button\n\nIf hint exists quest, you can see hint "
           "100coin",
           "スキップしたいクエストタップで、後回し出来ます\n\nヒントがあるクエストは100コインでヒントを見れます"));
}

void OfferHintOrSkip(const QuestData& quest) {
    const std::string question =
        Tr(" quest is notyet.\n\nSkip and postpone or see hint by 100coin?（Sometimes there is no hint）",
           "は、まだ未達成です。\n\nスキップして後回しにしたり、100コインでヒントを見ますか？（ヒントが無い場合もありま"
           "す）");
    // Each handler keeps its own copy of the quest, as it runs after this function has returned.
    // Handlers and captions pair up by position.
    Com::ShowDialog2(quest.NumberedTitle() + "\n" + question,
                     {Tr("Hint", "ヒント"), Tr("Skip", "スキップ"), kClose.Get()},
                     std::vector<Action>{[quest] { SellHint(quest); }, [quest] { Postpone(quest); }, [] {}});
}

}  // namespace Quest
