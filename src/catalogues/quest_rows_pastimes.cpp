/*
 * Lists quests for side activities: customizing colours, fusing with things and people, finding
 * places and eating. The rows are appended to the quest table in the order written. A key has to
 * match the game's report letter for letter, so "eatHambuger" keeps its spelling even if the title
 * changes.
 */
#include "catalogues/quest_rows.h"

namespace Quest {
namespace {

// Shared by the seven food quests, which pay 15 coins each. The text names that number, so adding
// a food means changing both languages here.
constexpr Localized kCafeteriaHint{
    "Seven kinds of food will appear randomly near the kitchen on the left after entering the school cafeteria",
    "学食入って左側の厨房近くにランダムで7種類の食べ物が出現します"};

// clang-format off
constexpr QuestRow kPastimeQuests[] = {
    {"ColorCustomize", 39, {"Color customize", "色をカスタマイズする"}},
    {"FusionGymMat", 39, {"Fusion SportMattress", "体操マットと合体"}},
    {"FusionAnba", 39, {"Fusion pommel horse", "あん馬と合体"}},
    {"Fusion_2_polices", 39, {"Fusion 2 polices", "警察官2人と合体"}},
    {"Fusion_2_astronauts", 39, {"Fusion 2 astronauts", "宇宙飛行士2人と合体"}},
    {"Fusion_2_clowns", 39, {"Fusion 2 clowns", "ピエロ2人と合体"}},
    {"Fusion_2_professors", 39, {"Fusion 2 professors", "教授2人と合体"}},
    {"Fusion_2_frogmans", 39, {"Fusion 2 frogmans", "フロッグマン2人と合体"}},
    {"findManseiSteak", 129, {"Find steak in Akihabara", "秋葉原でステーキを見つける"}, {"Located on the roof of the Meat Mansei Building, near the entrance of Akiba, near Mansei Bridge", "アキバの入口、万世橋のそばにある肉の万世ビルの屋上にあります"}},
    {"findAkibaGameCenter", 39, {"Find game center in Akihabara", "秋葉原でゲームセンターを見つける"}},
    {"findAkibaSoba", 39, {"Find soba restaurant in Akihabara", "秋葉原でそば屋を見つける"}},
    {"eatCake", 15, {"Eat cake", "ケーキを食べる"}, kCafeteriaHint},
    {"eatDonuts", 15, {"Eat donuts", "ドーナツを食べる"}, kCafeteriaHint},
    {"eatHambuger", 15, {"Eat hambuger", "ハンバーガーを食べる"}, kCafeteriaHint},
    {"eatHamEgg", 15, {"Eat hamEgg", "ハムエッグを食べる"}, kCafeteriaHint},
    {"eatIceCream", 15, {"Eat iceCream", "アイスクリームを食べる"}, kCafeteriaHint},
    {"eatMilk", 15, {"Drink milk", "牛乳を飲む"}, kCafeteriaHint},
    {"eatWaffle", 15, {"Eat waffle", "ワッフルを食べる"}, kCafeteriaHint},
};
// clang-format on

}  // namespace

// Appends to what the table already holds, so these quests' numbers depend on the groups added
// before them.
void AddPastimeQuests(Table& table) { AddRows(table, kPastimeQuests); }

}  // namespace Quest
