/*
 * Plays rock-paper-scissors for gems against a box. ShowZyanken adds a first button, OfferHands
 * checks that there is a gem to lose and adds a button for each hand, and Play draws the box's
 * hand, settles the gems and shows the result. The number of the pressed button is the player's
 * hand, so labels, hands and outcomes depend on one order.
 */
#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/action_buttons.h"
#include "core/dialogs.h"
#include "core/random.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/toasts.h"
#include "game/shops.h"

namespace GameManager {
namespace {

/// Each beats the next, and the last the first.
constexpr Localized kHands[] = {{"Rock", "グー"}, {"Scissors ", "チョキ"}, {"Paper", "パー"}};
constexpr int kHandCount = std::size(kHands);

struct Outcome {
    Localized word;
    int gems;
    std::string_view sound;
};

/// By how many places the box's hand follows the player's.
constexpr Outcome kOutcomes[kHandCount] = {
    {{"Draw", "あいこになり"}, 0, "SE_pon"},
    {{"Win", "勝ち"}, 1, "SE_kira"},
    {{"Lose", "負け"}, -1, "SE_dodon"},
};

void Play(int hand) {
    Com::AddLocal("zyankenCount");
    const int boxHand = RandomInt(0, kHandCount);
    // Rock against scissors gives (1 - 0 + 3) % 3 = 1, a win, and paper against rock gives (0 - 2
    // + 3) % 3 = 1 as well. Adding kHandCount keeps the left side positive, since the remainder of
    // a negative number could be negative.
    const Outcome& outcome = kOutcomes[(boxHand - hand + kHandCount) % kHandCount];
    const int before = Com::LoadLocalInt("gem");
    // A draw adds 0, so before and after show the same number.
    const int after = Com::AddLocal("gem", outcome.gems);
    if (outcome.gems > 0) Com::AddLocal("zyankenWinCount");
    Sound::SndSE(outcome.sound);

    Com::ShowDialog(Tr(fmt::format("You {}\nRock-Paper-Scissors Box {}\n\n You {}!\n\nSchool stone {} → {}",
                                   kHands[hand].en, kHands[boxHand].en, outcome.word.en, before, after),
                       fmt::format("あなた {}\nじゃんけんボックス {}\n\n{}ました！\n学校石 {} → {}個", kHands[hand].jp,
                                   kHands[boxHand].jp, outcome.word.jp, before, after)));
}

void OfferHands() {
    // The stake is checked here, before the hands are offered, and Play itself does not check it
    // again.
    if (Com::LoadLocalInt("gem") <= 0) {
        Com::AddAnimeTxt(White(Tr("School Stone is not enough..", "学校石がありません。。")));
        return;
    }
    Sound::SndSE("SE_pon");
    std::vector<std::string> labels;
    for (const Localized& hand : kHands) labels.push_back(hand.Get());
    Com::AddBtn(labels, Play);
}

}  // namespace

void ShowZyanken() {
    Quest::SaveQuestData("findZyankenBox");
    const std::vector<std::string> labels{Sized(18, Tr("Rock-Paper-\nScissors", "学校石\nじゃんけん"))};
    Com::AddBtn(labels, [](int) { OfferHands(); });
}

}  // namespace GameManager
