/*
 * Hands out three gifts of gems, each once a day: at the notice board, from a present at home and
 * at the convenience store. Each has a save key holding the date it was last taken, which
 * IsTakenToday compares with today's and TakeGift writes. The board leads through news and the
 * daily mission before its gift, while the present waits for a touch and a short delay. Gems are
 * saved before the dialog that reports them appears, so its button only plays a sound or tidies
 * up.
 */
#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/dialogs.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/widgets.h"
#include "engine/scene/scene.h"
#include "game/daily_mission.h"
#include "game/game_manager.h"
#include "game/hit_test.h"
#include "game/layers.h"
#include "game/snack_time.h"
#include "online/banner_manager.h"

namespace GameManager {
namespace {

constexpr Vec3 kPresentPosition{-200.854f, -0.027f, 26.777f};
constexpr float kPresentOpenDelaySec = 0.5f;
constexpr int kPresentBaseGems = 10;

// A new player gets no ad after the present on the first day, and up to the third only after a pause.
constexpr int kAdFreeDays = 1;
constexpr int kFewAdsDays = 3;
constexpr float kFewAdsPauseSec = 120;

// The board's three dialogs take turns in this handle, so ending the touch can remove whichever
// was stored last.
ObjectHandle _boardDialog;
ObjectHandle _conbiniDialog;

// Nothing has to be reset at midnight: a new date simply no longer matches the saved one.
bool IsTakenToday(std::string_view dayKey) { return Com::LoadLocal(dayKey) == Com::GetDateStr(); }

/// Gives `gems`, marks the gift as taken, and returns the balance as "before → after".
std::string TakeGift(std::string_view dayKey, int gems) {
    // Read before AddLocal changes it: with 12 gems and a gift of 1, the result is "12 → 13".
    const int before = Com::LoadLocalInt("gem");
    Com::SaveLocal(dayKey, Com::GetDateStr());
    return fmt::format("{} → {}", before, Com::AddLocal("gem", gems));
}

void RingTill() { Sound::SndSE("SE_regi"); }

// The last step at the board. The gift is checked here, so the news and the mission can be read
// again on a day when it is already taken.
void ShowBoardGift() {
    Sound::SE_ok();
    if (IsTakenToday("bbsGemDay")) {
        const std::string text = Tr("Today's BBS school stone gift is over.\nPlease come again tomorrow.",
                                    "本日のBBS学校石プレゼントは配布済みです。\nまた明日お越しください。");
        _boardDialog = Com::ShowDialog(Sized(16, text), [] { Sound::SE_ok(); });
    } else {
        const std::string change = TakeGift("bbsGemDay", 1);
        const std::string text =
            Tr("Check today's BBS bonus!\n" + change + "gem", "今日の掲示板を確認ボーナス！\n" + change + "個");
        _boardDialog = Com::ShowDialog(Sized(18, text), RingTill);
        Sound::SndSE("SE_hakusyu");
    }
    Sound::SndSE("SE_kira");
}

void ShowBoardMission() {
    Sound::SE_ok();
    // The open mission's message brings its own line break; the cleared one follows the title on its line.
    const std::string text = Sized(30, Tr("Daily mission", "デイリーミッション")) + Sized(20, GetDailyMission()) + "\n";
    _boardDialog = Com::ShowDialog(text, ShowBoardGift, {.is2Btn = true});
}

void ShowBoardNews() {
    Sound::SndSE("SE_pon");
    Quest::SaveQuestData("findBBS");
    // Clears away a dialog left from an earlier touch before its handle is overwritten.
    engine::Destroy(_boardDialog);
    _boardDialog = Com::ShowDialog(Com::GetUpdateStr({}, 14, 14), ShowBoardMission, {.is2Btn = true});
}

// Runs when the player answers the present's dialog. The present may be gone by then, so its
// handle is checked.
void PutPresentAway(ObjectHandle present) {
    if (present) present->DestroyNow();
    RingTill();
    Quest::SaveQuestData("getMyHomePresent");

    const int day = Com::LoadLocalInt("inGameDate");
    if (day <= kAdFreeDays) return;
    // On day 2 or 3, 90 seconds since the last interstitial is too soon and 121 is enough. From
    // day 4 the time is not looked at.
    if (day > kFewAdsDays || BannerManager::GetLastInterstitialDiffSec() > kFewAdsPauseSec) ShowInsteGame();
}

void OpenPresent(ObjectHandle present) {
    Sound::SndSE("SE_pon");
    Sound::SndSE("SE_kira");
    // The halving is done in integers: 7 quests on day 4 give 11 / 2 = 5, and 15 gems with the
    // base.
    const int gems = (Quest::GetEndQuestCount() + Com::LoadLocalInt("inGameDate")) / 2 + kPresentBaseGems;
    const std::string change = TakeGift("lastDailyPresent", gems);
    const std::string text =
        Tr(fmt::format("Daily present from Mysterious beautiful girl!\nSchool stone {} gem!\n{}gem\n"
                       "<size=18>You can get 10+(Attendance+QuestClearCount)/2 gem once a day</size>",
                       gems, change),
           fmt::format("謎の美少女からデイリープレゼント！\n学校石{}個！\n\n{}個\n"
                       "<size=18>※1日1回 10+(登校数+クエストクリア数)/2個もらえます</size>",
                       gems, change));
    Com::ShowDialog(text, [present] { PutPresentAway(present); });
}

}  // namespace

void InitBBS() {
    HitTest::Add("BBS_plane_front", ShowBoardNews, [] { engine::Destroy(_boardDialog); });
}

void Init_PresentMyHome() {
    // Once the gift is taken, the present is not placed again that day.
    if (IsTakenToday("lastDailyPresent")) return;
    const ObjectHandle present = Com::AddChild("Prefab/PresentMyHome", {}, "PresentMyHome", kPresentPosition);
    if (!present) return;
    present->SetTag("NotFusion");
    SetLayer(present, Layer::kMiddleObject);

    // The hook gives it a frozen body, and ends at the first touch.
    HitTest::Add(present, [present] {
        // OpenPresent does not check the date itself, so a second touch during the delay must not
        // be able to start it again.
        present->GetComponent<HitTest>()->DestroyNow();
        After(kPresentOpenDelaySec, [present] { OpenPresent(present); });
    });
}

void StartConbiniDialog() {
    // Keeps to one dialog at a time, as the handle can follow only one.
    EndConbiniDialog();
    Sound::SndSE("SE_pon");
    // Saved before the date is checked, so a visit counts even when today's gift is gone.
    Quest::SaveQuestData("FindConbini");

    if (IsTakenToday("conbiniGemDay")) {
        _conbiniDialog = Com::ShowDialog(
            Sized(24, Tr("Today's convenience store school stone gift is over. Please come again tomorrow!",
                         "本日のコンビニ学校石プレゼントは終了しました。また明日お越しください！")));
        return;
    }
    // The gem is added as the dialog opens; closing it only plays the till.
    const std::string change = TakeGift("conbiniGemDay", 1);
    const std::string text =
        Tr(fmt::format("<size=20>Convenience store construction has begun. Thank you for coming to the completion of "
                       "the school stone once a day ★\n\n{}gem</size>",
                       change),
           fmt::format("<size=24>コンビニの建築が始まりました。来てくれた感謝で1日1回学校石をプレゼント★"
                       "(完成するまで)\n\n{}個</size>",
                       change));
    _conbiniDialog = Com::ShowDialog(text, RingTill);
}

// Also called at the start of StartConbiniDialog, when there may be no dialog yet.
void EndConbiniDialog() { engine::Destroy(_conbiniDialog); }

}  // namespace GameManager
