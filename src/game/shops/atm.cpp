/*
 * Runs the cash machine, which takes 100 coins and returns them with random interest after eight
 * hours. StartConbiniATM picks one of three dialogs from the saved account: an offer, the time
 * left or the payout, whose dialog leads to a new offer. The account is a flag and a start time in
 * the platform store, so the term runs on while the game is closed. _dialog_ATM holds the latest
 * dialog, which EndConbiniATM destroys when the distance watch finds the player gone.
 */
#include <algorithm>

#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/dialogs.h"
#include "core/random.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "engine/base/numbers.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "game/shops.h"
#include "game/shops/till.h"
#include "online/unix_time.h"
#include "platform/save_store.h"

namespace GameManager {
namespace {

// The dialogs spell out the deposit, the term and the range of interest, so a change to these
// constants needs a change to the texts too.
constexpr int kDeposit = 100;
constexpr std::int64_t kTermSec = 8 * 60 * 60;
constexpr int kMinInterest = 50;
constexpr int kMaxInterest = 1000;
constexpr float kReach = 1.3f;

ObjectHandle _dialog_ATM;
Tween _distanceWatch;

// A timer that renews itself each second while the player is within reach and ends with the call
// that closes the dialog. Killing the old one first leaves a single chain however often the
// machine is opened.
void WatchDistance(Vec3 atm) {
    _distanceWatch.Kill();
    _distanceWatch =
        After(1, [atm] { glm::distance(_player->Position(), atm) > kReach ? EndConbiniATM() : WatchDistance(atm); });
}

// Writes flag and time together, so that a set flag has a start time beside it.
void StoreAccount(bool isSet, std::int64_t startTime) {
    platform::Store().SetBool("isSetATM", isSet);
    platform::Store().SetLong("StartATMTime", startTime);
    platform::Store().Flush();
}

void Deposit() {
    // The account is opened only after the coins are taken. A failed charge leaves the store
    // untouched.
    if (!Till::Charge(kDeposit)) {
        Sound::SndSE("SE_dodon");
        _dialog_ATM = Com::ShowDialog(Tr("Coin is not enough..", "コインが足りません。。"));
        return;
    }
    StoreAccount(true, Com::GetUnixTime());
    Sound::SndSE("SE_regi");
    Quest::SaveQuestData("depositCoinATM");
    _dialog_ATM = Com::ShowDialog(Tr("You have deposited 100 coins! Please come to pick up after 8 hours",
                                     "100コイン預けました！8時間過ぎたら受け取りに来てください"));
}

void OfferDeposit() {
    Sound::SndSE("SE_pon");
    const std::string text =
        Tr("If you deposit 100 coins in an ATM, the interest increases by 50 to 1000 coins in 8 hours. Can you deposit "
           "coin?\n\n<size=18>It doesn't change even if you deposit for more than 8 hours</size>",
           "ATMに100コイン預けると、8時間で利子が50～1000コイン増えます。預けますか？\n\n"
           "<size=18>※8時間以上預けても変化しません</size>");
    _dialog_ATM = Com::ShowDialog(text, Deposit, {.is2Btn = true});
}

void ShowRemainingTime(std::int64_t remainingSec) {
    Sound::SndSE("SE_pon");
    const std::string time = Com::GetSecToStrTime(engine::SaturateToInt(remainingSec));
    _dialog_ATM = Com::ShowDialog(Tr(time + "\n\nremaining up to 8 hours", "8時間まであと\n\n" + time));
}

void PayOut() {
    // The upper bound is exclusive, hence the + 1 that lets 1000 come up.
    const int interest = RandomInt(kMinInterest, kMaxInterest + 1);
    const std::int64_t before = Com::LoadLocalInt("coin");
    const int after = Com::AddLocal("coin", interest + kDeposit);
    StoreAccount(false, 0);
    Com::UpdateCoinTxt();
    Sound::SndSE("SE_regi");
    Sound::SndSE("SE_hakusyu");

    // Coins stop at the most a purse holds: the principal comes back first, then as much of the interest as fits, and
    // the dialog tells only what was paid.
    const std::int64_t paid = after - before;
    const std::int64_t principal = std::min<std::int64_t>(paid, kDeposit);
    const std::int64_t paidInterest = paid - principal;
    const bool isCut = paid < interest + kDeposit;

    const std::string change = Com::AddComma(before) + "→" + Com::AddComma(before + paidInterest);
    std::string text = Tr(fmt::format("8 hours have passed!\nYou got an interest of {} coins.\n\n{}\n+{}coin principal",
                                      paidInterest, change, principal),
                          fmt::format("8時間経過しました！\nあなたは{}コインの利子を得ました。\n\n{}\n+{}コイン返却",
                                      paidInterest, change, principal));
    if (isCut) {
        text += "\n" + kCoinsAtLimit.Get();
    }
    _dialog_ATM = Com::ShowDialog(text, OfferDeposit);
}

}  // namespace

void StartConbiniATM(ObjectHandle atm) {
    // Nothing here clears the handle, so this relies on it turning false once the dialog is gone.
    if (_dialog_ATM) return;
    WatchDistance(atm->Position());
    if (!platform::Store().GetBool("isSetATM")) return OfferDeposit();

    // A deposit from the future, as when the clock was moved back, counts as made just now, and its term starts again.
    // One from longer ago than a term counts as a term ago, so that no stored time overflows the difference.
    const std::int64_t now = Com::GetUnixTime();
    const std::int64_t stored = platform::Store().GetLong("StartATMTime");
    if (stored > now) StoreAccount(true, now);
    // With now at 100000, a start at 90000 gives 10000 elapsed and 18800 to go. A start of 0 is
    // raised to 71200, which gives the full 28800 and pays out.
    const std::int64_t elapsedSec = now - std::clamp(stored, now - kTermSec, now);
    elapsedSec < kTermSec ? ShowRemainingTime(kTermSec - elapsedSec) : PayOut();
}

void EndConbiniATM() { engine::Destroy(_dialog_ATM); }

}  // namespace GameManager
