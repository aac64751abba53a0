/*
 * Draws the quest list and pays the rewards claimed in it. Opening it first reports what is
 * overdue, then copies the quest table into an ordered snapshot shared by the scroll's two
 * callbacks. A tap leads to a claim, a notice or the hint and skip dialog. A claim marks its
 * quests in the save store before coins and stones are added, then refreshes the texts, the button
 * and the rows, which read their state from that store again.
 */
#include "catalogues/quest_list.h"

#include <memory>
#include <utility>

#include <fmt/core.h>

#include "catalogues/quest.h"
#include "catalogues/quest_dialogs.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/scroll.h"
#include "core/sound.h"
#include "core/toasts.h"
#include "core/widgets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "home/edit_manager.h"

namespace Quest {
namespace {

constexpr int kGemsPerQuest = 10;
// Three waiting rewards are claimed one by one; from the fourth on, the list starts with a "Get
// all!" row.
constexpr std::size_t kFewestRewardsForGetAll = 4;
// Each must match a count in the defeat quests' table, as the key is built from the number.
constexpr int kDefeatMilestones[] = {10, 50, 100, 255};

std::string Coins(int amount) { return Com::AddComma(amount) + Tr("coin", "コイン"); }

/// The rows in the order they had when the list opened. Whether one is cleared or claimed is always read afresh, since
/// the game goes on behind the list.
class OpenList {
public:
    OpenList();

    int RowCount() const { return static_cast<int>(_rows.size()); }
    int ClaimedCount() const { return _claimedCount; }

    void Draw(int row, ObjectHandle cell) const;
    void Tap(int row);

private:
    void AddGetAllRow();
    void Claim(const QuestData& quest);

    /// Marks what a tap on `quest` pays for as claimed, and returns how many quests that is.
    int Settle(const QuestData& quest);

    std::vector<QuestData> _rows;
    std::vector<QuestData> _inGetAll;  ///< Exactly the quests whose coins the "Get all!" row holds.
    int _claimedCount = 0;
};

// Sorts by the first test that holds. Claimed comes first because a claimed quest is also clear,
// and clear comes before skipped so that a skipped quest rises again once it is done. Within a
// group the table's order stays.
OpenList::OpenList() {
    std::vector<QuestData> cleared, open, skipped, claimed;
    for (const QuestData& quest : _questArray) {
        (quest.IsEndReward() ? claimed : quest.IsClear() ? cleared : IsSkip(quest) ? skipped : open).push_back(quest);
    }
    _claimedCount = static_cast<int>(claimed.size());
    if (cleared.size() >= kFewestRewardsForGetAll) {
        _inGetAll = cleared;
        // Has to run while `_rows` is still empty: Settle() expects this row at the front.
        AddGetAllRow();
    }
    for (const auto* group : {&cleared, &open, &skipped, &claimed})
        _rows.insert(_rows.end(), group->begin(), group->end());
}

// Its reward is the sum of the quests it stands for: 39, 39, 55 and 100 coins make a row of 233.
void OpenList::AddGetAllRow() {
    int coins = 0;
    for (const QuestData& quest : _inGetAll) coins += quest._rewardCoin;
    const std::string title = Sized(30, Tr("Get all!", "<color=#FF2200>全部GET！</color>"));
    // The row's claim is stored under a fixed key, so one taken from an earlier list would still
    // count. Writing 0 makes the new row claimable.
    _rows.emplace_back(title, std::string(QuestData::kGetAllKey), coins).SaveEndReward(0);
}

void OpenList::Draw(int row, ObjectHandle cell) const {
    const QuestData& quest = _rows[row];
    const bool isClaimed = quest.IsEndReward();
    const bool isClear = quest.IsClear();
    const std::string reward = Coins(quest._rewardCoin) + Tr(" and school stone", "+学校石");
    Com::SetTxt("Text", quest.NumberedTitle() + "\n" + reward, cell);
    Com::SetTexture(cell, isClaimed ? "Img/BtnScroll_green" : isClear ? "Img/BtnScroll_yellow" : "Img/BtnScroll_gray");
    Com::SetActive(cell->FindChild("ImgStamp"), isClaimed);
    Com::SetActive(cell->FindChild("ImgNotYet"), !isClear);
    Com::SetActive(cell->FindChild("ImgRewardOn"), isClear && !isClaimed);
}

// The "Get all!" row takes the same path as a quest: its key always counts as clear, so it is
// claimable until its own claim is stored.
void OpenList::Tap(int row) {
    const QuestData& quest = _rows[row];
    if (quest.IsEndReward()) {
        const std::string text =
            quest.NumberedTitle() + "\n" + Tr(" quest is always cleard.", "は、クリアして報酬獲得済みです。");
        Com::AddAnimeTxt(White(Sized(16, text)), {.alpha = 0.9f});
    } else if (quest.IsClear()) {
        Claim(quest);
    } else {
        OfferHintOrSkip(quest);
    }
}

// Keeps the "Get all!" row and the single rows from paying twice for one quest. Taking 55 coins
// singly out of a row of 233 leaves 178 there and one quest fewer to count.
int OpenList::Settle(const QuestData& quest) {
    quest.SaveEndReward(1);
    if (quest._label == QuestData::kGetAllKey) {
        for (const QuestData& included : _inGetAll) included.SaveEndReward(1);
        // Returns how many quests were still included and empties the list, so a quest claimed
        // later no longer changes the row's amount.
        return static_cast<int>(std::exchange(_inGetAll, {}).size());
    }
    // Compared by place, since several quests may share a label. A quest cleared after the list
    // opened is not in here, and the sum stays as it is.
    const bool wasInGetAll = std::erase_if(_inGetAll, [&](const QuestData& other) { return other._i == quest._i; }) > 0;
    if (wasInGetAll) _rows.front()._rewardCoin -= quest._rewardCoin;
    return 1;
}

/// What a claim paid, which at the most a purse holds can be less than the reward.
struct Payment {
    // The balance before the claim, shown to the left of the arrow.
    int coinsBefore;
    int coins;
    int gems;
    bool isCoinsCut;
    bool isGemsCut;
};

/// Tells what was paid, and why the rest was not.
void AnnouncePayment(const Payment& paid) {
    const std::string gain = Yellow(Coins(paid.coins)) + Tr("!", "をゲットしました！");
    // The new balance is read from the store, so the reward must have been added before this is
    // called.
    const std::string balance =
        Com::AddComma(paid.coinsBefore) + Tr(" to ", " → ") + Yellow(Coins(Com::LoadLocalInt("coin")));
    std::string stones = Tr("school stone", "学校石") + Yellow(fmt::format("+{}", paid.gems));
    if (paid.isCoinsCut) stones += "\n" + kCoinsAtLimit.Get();
    if (paid.isGemsCut) stones += "\n" + kGemsAtLimit.Get();
    Com::AddAnimeTxt(White(Tr("You get ", "") + Sized(18, gain + "\n" + balance + "\n" + stones)),
                     {.outlineWidth0 = 0.2f, .alpha = 1});
}

// What was paid is the difference between the balances, not the reward: if 39 coins are due and
// the balance rises by 20, the toast says 20 and names the limit.
void OpenList::Claim(const QuestData& quest) {
    const int coinsBefore = Com::LoadLocalInt("coin");
    const int gemsBefore = Com::LoadLocalInt("gem");
    // `quest` refers to an element of `_rows`. Settle() may lower the first row's coins but never
    // adds or removes rows, so the reference and the reward read below stay good.
    const int questCount = Settle(quest);
    // Stones go by the number of quests: "Get all!" over five quests gives 50.
    const int gems = questCount * kGemsPerQuest;
    _claimedCount += questCount;
    const int paidCoins = Com::AddLocal("coin", quest._rewardCoin) - coinsBefore;
    const int paidGems = Com::AddLocal("gem", gems) - gemsBefore;

    Sound::SndSE("SE_hakusyu");
    Sound::SndSE("SE_regi");
    AnnouncePayment({.coinsBefore = coinsBefore,
                     .coins = paidCoins,
                     .gems = paidGems,
                     .isCoinsCut = paidCoins < quest._rewardCoin,
                     .isGemsCut = paidGems < gems});
    Com::UpdateCoinTxt();
    if (EditManager::_TxtName) EditManager::_TxtName->SetText("");
    UpdatePerTxt(_claimedCount);
    if (GetQuestRewardCount() == 0) TintQuestButton(false);
    // "Get all!" changes many rows at once, so refreshing the tapped cell alone would not do.
    Scroll::ForceUpdate();
}

/// Saves from before the defeat quests existed hold wins that were never reported.
void CatchUpOnDefeats() {
    // The lowest milestone stands for all: once it has been reported, there is nothing to catch up
    // on.
    if (IsClear("defeat_10")) return;
    const int wins = Com::LoadLocalInt("winCount");
    for (const int milestone : kDefeatMilestones) {
        // With 120 wins this reports 10, 50 and 100, but not 255.
        if (wins >= milestone) SaveQuestData(fmt::format("defeat_{}", milestone));
    }
}

}  // namespace

void Show() {
    // Asked before "openQuest" is reported below, so the notice waits until the list is opened a
    // second time.
    if (IsClear("openQuest")) ExplainSkippingOnce();
    CatchUpOnDefeats();
    SaveQuestData("openQuest");

    // Built after the reports above, so quests they clear are already among the claimable rows.
    // Both callbacks share ownership, which keeps the list alive after this function returns.
    const auto list = std::make_shared<OpenList>();
    Scroll::Add(
        "ScrollQuest", list->RowCount(), [list](int row, ObjectHandle cell) { list->Draw(row, cell); },
        [list](int row, ObjectHandle) { list->Tap(row); },
        {.interval = 60, .type0 = Main::_isGame ? "GameQuest" : "EditQuest", .baseY = -20, .baseX = -60});
    UpdatePerTxt(list->ClaimedCount());
}

// Counts claimed quests, not merely cleared ones: 30 claimed of 400 reads "30/400（7.50%）".
void UpdatePerTxt(int claimedCount) {
    const int total = GetQuestCount();
    std::string text = fmt::format("{}\n {}/{}（{:.2f}%）", Tr("Comp rate ", "コンプ率"), claimedCount, total,
                                   100.0 * claimedCount / total);
    if (const std::string mission = Com::LoadLocal("dailyMissionStr"); !mission.empty()) {
        text += Sized(10, "\n\n") + Sized(30, Tr("DailyMission\n", "デイリーミッション\n") + mission);
    }
    text += Sized(25, Tr("\nYou can see\nnot yet tapping to\nskip or hint btns.",
                         "\n未達成クエスト\nタップで、スキップや\nヒント見れます"));

    // The home scene opens the list before it shows the panel, and a search by name would miss it.
    Com::SetTxt("TextQuestPer", text, Main::_isGame ? ObjectHandle() : EditManager::_Quest);
}

}  // namespace Quest
