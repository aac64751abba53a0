/*
 * Lists the quests for golden characters and animals and for items dropped by defeated ones, and
 * appends them to the quest table in that order. Keys link the rows to the game's reports and to
 * the save store, whereas titles and hints are only shown. The chances and day counts in the hints
 * are plain text that nothing here calculates with, so a change to the game's odds has to be
 * carried into both languages by hand. Each golden quest pays 39 coins except "findGoldenMode",
 * which pays 777.
 */
#include "catalogues/quest_rows.h"

namespace Quest {
namespace {

// Shared by the four "playGolden" quests. The "findGolden" quests for the same characters have
// keys and hints of their own, because playing as a golden character and meeting one are counted
// separately.
constexpr Localized kGoldenSuitHint{
    "It can be found at the bottom of the Costumes tab in the shop on the Start screen.",
    "スタート画面のショップで、服タブの一番下にあります"};

// clang-format off
constexpr QuestRow kGoldenQuests[] = {
    {"findGoldenBear", 39, {"Find golden bear", "ゴールデンベアーを見つける"}, {"If you attend school for more than 30 days, you can see the Golden Bear with 1/200th rare chance of seeing the animal.", "30日を超えて登校すると、動物が出るときに200分の1の確率でゴールデンベアーに出会えます"}},
    {"findwhitebear", 39, {"Find polar bear", "シロクマを見つける"}, {"If you attend school for more than 7 days, you can see the Golden Bear with 1/77th rare chance of seeing the animal.", "7日を超えて登校すると、動物が出るときに77分の1の確率でシロクマに出会えます"}},
    {"findGoldenBull", 39, {"Find golden bull", "ゴールデンブルを見つける"}, {"If you attend school for more than 15 days, you can see the Golden Bull with 1/100th rare chance of seeing the animal.", "15日を超えて登校すると、動物が出るときに100分の1の確率でゴールデンブルに出会えます"}},
    {"findGoldenHorse", 39, {"Find golden horse", "ゴールデンホースを見つける"}, {"If you attend school for more than 35 days, you can see the Golden Bull with 1/100th rare chance of seeing the animal.", "35日を超えて登校すると、動物が出るときに100分の1の確率でゴールデンホースに出会えます"}},
    {"findGoldenGoose", 39, {"Find golden goose", "ゴールデンアヒルを見つける"}, {"If you attend school for more than 40 days, and if you fusioned a lot of goose, it will appear if you are lucky!", "40日を超えて登校して、たくさんのアヒルと合体すると、運が良ければ現れます！"}},
    {"findGoldenWhale", 39, {"Find golden whale", "ゴールデンクジラを見つける"}, {"If you do something to whale 10 times ...!?", "クジラに何かを10回すると…！？"}},
    {"findGoldenMode", 777, {"Experience Golden Mode", "ゴールデンモードを体験する"}, {"You can choose it with the mode button on the Start screen.", "スタート画面のモードボタンから選べます"}},
    {"playGoldenAoi", 39, {"Play golden Aoi", "ゴールデンアオイでプレイ"}, kGoldenSuitHint},
    {"playGoldenTaichi", 39, {"Play golden Taichi", "ゴールデンタイチでプレイ"}, kGoldenSuitHint},
    {"playGoldenHonoka", 39, {"Play golden Honoka", "ゴールデンホノカでプレイ"}, kGoldenSuitHint},
    {"playGoldenSatomi", 39, {"Play golden Satomi", "ゴールデンサトミでプレイ"}, kGoldenSuitHint},
    {"findGoldenAoi", 39, {"Find in game golden Aoi", "ゲーム内でゴールデンアオイを見つける"}, {"Touch golden Aoi with normal Aoi", "ゴールデンアオイで、普通のアオイにさわってみましょう"}},
    {"findGoldenTaichi", 39, {"Find in game golden Taichi", "ゲーム内でゴールデンタイチを見つける"}, {"Touch golden Taichi with normal Taichi", "ゴールデンタイチで、普通のタイチにさわってみましょう"}},
    {"findGoldenHonoka", 39, {"Find in game golden Honoka", "ゲーム内でゴールデンホノカを見つける"}, {"Touch golden Honoka with normal Honoka", "ゴールデンホノカで、普通のホノカにさわってみましょう"}},
    {"findGoldenSatomi", 39, {"Find in game golden Satomi", "ゲーム内でゴールデンサトミを見つける"}, {"Touch golden Satomi with normal Satomi", "ゴールデンサトミで、普通のサトミにさわってみましょう"}},
    {"findGoldenFrogMan", 39, {"Find in game golden FrogMan", "ゲーム内でゴールデンフロッグマンを見つける"}, {"TouchDebu golden wing Aoi with normal frogman", "羽をつけたぽっちゃりゴールデンアオイで、普通のフロッグマンにさわってみましょう"}},
};

// Three rows have the key "drop", so a single report clears the elephant, leopard and penguin
// quests together. Their claims are still apart: the elephant's is stored under
// "isQuestRewardEnd_drop", the others' under the same name ending in "_459" and "_460". Without
// those claim keys, claiming one would mark all three as claimed and pay 39 coins instead of 117.
// The endings are part of players' saves, so they must stay as they are even if the rows move. The
// fields are filled in order, so a row with a claim key has to give a hint before it.
constexpr QuestRow kDropQuests[] = {
    {"dropBearSkin", 39, {"Drop bear skin", "クマの毛皮をゲット"}, {"1/16 drop when you defeat a bear", "クマを倒すと16分の1の確率で落とします"}},
    {"dropTurtleShell", 39, {"Drop turtle shell", "カメの甲羅をゲット"}, {"1/16 drop when you defeat a turtle", "カメを倒すと16分の1の確率で落とします"}},
    {"dropCammelHump", 39, {"Drop camel hump", "ラクダのコブをゲット"}, {"1/16 drop when you defeat a camel", "ラクダを倒すと16分の1の確率で落とします"}},
    {"dropBuffaloHorn", 39, {"Drop buffalo horn", "バッファローの角をゲット"}, {"1/16 drop when you defeat a buffalo", "バッファローを倒すと16分の1の確率で落とします"}},
    {"dropBuffaloCattle", 39, {"Drop cattle nose ring", "うしの鼻輪をゲット"}, {"1/16 drop when you defeat a cattle", "うしを倒すと16分の1の確率で落とします"}},
    {"dropChickFur", 39, {"Drop chick fur", "ヒヨコの羽毛をゲット"}, {"1/16 drop when you defeat a chick", "ヒヨコを倒すと16分の1の確率で落とします"}},
    {"dropChickenCockscomb", 39, {"Drop chicken cockscomb", "にわとりのトサカをゲット"}, {"1/16 drop when you defeat a chicken", "にわとりを倒すと16分の1の確率で落とします"}},
    {"dropComodoDragonFang", 39, {"Drop Comodo dragon's fang", "コモドオオトカゲの牙をゲット"}, {"1/16 drop when you defeat a comodo dragon", "コモドオオトカゲを倒すと16分の1の確率で落とします"}},
    {"dropCrocodileScales", 39, {"Drop Crocodile scales", "ワニのウロコをゲット"}, {"1/16 drop when you defeat a crocodile", "ワニを倒すと16分の1の確率で落とします"}},
    {"dropDeerHorn", 39, {"Drop Deer horn", "シカの角をゲット"}, {"1/16 drop when you defeat a deer", "シカを倒すと16分の1の確率で落とします"}},
    {"dropGoatBeard", 39, {"Drop Goat's beard", "ヤギのひげをゲット"}, {"1/16 drop when you defeat a Goat", "ヤギを倒すと16分の1の確率で落とします"}},
    {"dropHorseMane", 39, {"Drop Horse's mane", "ウマのたてがみをゲット"}, {"1/16 drop when you defeat a Horse", "ウマを倒すと16分の1の確率で落とします"}},
    {"drop", 39, {"Drop Elephant's horn", "ゾウの牙をゲット"}, {"1/16 drop when you defeat a Elephant", "ゾウを倒すと16分の1の確率で落とします"}},
    {"drop", 39, {"Drop Leopard spots", "ヒョウの模様をゲット"}, {"1/16 drop when you defeat a Leopard", "ヒョウを倒すと16分の1の確率で落とします"}, "drop_459"},
    {"drop", 39, {"Drop Penguin egg", "ペンギンの卵をゲット"}, {"1/16 drop when you defeat a Penguin", "ペンギンを倒すと16分の1の確率で落とします"}, "drop_460"},
    {"dropPigTail", 39, {"Drop Pig tail", "ブタのしっぽをゲット"}, {"1/16 drop when you defeat a Pig", "ブタを倒すと16分の1の確率で落とします"}},
    {"dropBunnyEars", 39, {"Drop Bunny ears", "うさぎの耳をゲット"}, {"1/16 drop when you defeat a Bunny", "うさぎを倒すと16分の1の確率で落とします"}},
    {"dropRhinocerosHorn", 39, {"Drop Rhinoceros horn", "サイの角をゲット"}, {"1/16 drop when you defeat a Rhinoceros", "サイを倒すと16分の1の確率で落とします"}},
    {"dropSheepWool", 39, {"Drop Sheep wool", "ヒツジの毛をゲット"}, {"1/16 drop when you defeat a Sheep", "ヒツジを倒すと16分の1の確率で落とします"}},
    {"dropDuckFoot", 39, {"Drop Duck foot", "アヒルの水かきをゲット"}, {"1/16 drop when you defeat a Duck", "アヒルを倒すと16分の1の確率で落とします"}},
    {"dropTigerFur", 39, {"Drop Tiger fur", "トラの毛皮をゲット"}, {"1/16 drop when you defeat a Tiger", "トラを倒すと16分の1の確率で落とします"}},
    {"dropToucanBeak", 39, {"Drop Toucan beak", "オオハシのくちばしをゲット"}, {"1/16 drop when you defeat Toucana ", "オオハシを倒すと16分の1の確率で落とします"}},
    {"dropWildBoarFang", 39, {"Drop Wild boar's fang", "イノシシの牙をゲット"}, {"1/16 drop when you defeat a wild boar", "イノシシを倒すと16分の1の確率で落とします"}},
    {"dropWolfFur", 39, {"Drop Wolf fur", "オオカミの毛皮をゲット"}, {"1/16 drop when you defeat a wolf", "オオカミを倒すと16分の1の確率で落とします"}},
    {"dropZebura", 39, {"Drop zebra skin", "シマウマの毛皮をゲット"}, {"1/16 drop when you defeat a zebra", "シマウマを倒すと16分の1の確率で落とします"}},
    {"dropHippoFang", 39, {"Drop Hippo Fang", "カバの牙をゲット"}, {"1/16 drop when you defeat a hipo", "カバを倒すと16分の1の確率で落とします"}},
    {"dropRaccoonTail", 39, {"Drop Raccoon tail", "アライグマのしっぽをゲット"}, {"1/16 drop when you defeat a raccoon", "アライグマを倒すと16分の1の確率で落とします"}},
    {"dropGiraffeHorn", 39, {"Drop Giraffe horn", "キリンの角をゲット"}, {"1/16 drop when you defeat a giraffe", "キリンを倒すと16分の1の確率で落とします"}},
    {"dropPandaPaws", 39, {"Drop Panda paws", "パンダの肉球をゲット"}, {"1/16 drop when you defeat a panda", "パンダを倒すと16分の1の確率で落とします"}},
    {"dropGoldenBearSkin", 39, {"Drop Golden bear skin", "ゴールデンベアーの毛皮をゲット"}, {"1/16 drop when you defeat a golden bear", "ゴールデンベアーを倒すと16分の1の確率で落とします"}},
    {"dropShcoolGirlAoi", 39, {"Get the schoolgirl's ponytail", "女子高生のポニーテールをゲット"}, {"1/16 drop when you defeat a ponytail school girl Aoi", "ポニーテールの女子高生アオイを倒すと16分の1の確率で落とします"}},
    {"dropShcoolGirlSatomi", 39, {"Get the schoolgirl's Twin tail", "女子高生のツインテールをゲット"}, {"1/16 drop when you defeat a twin tail school girl Satomi", "ツインテールの女子高生サトミを倒すと16分の1の確率で落とします"}},
    {"dropShcoolGirlHonoka", 39, {"Get a boyish schoolgirl handkerchief", "ボーイッシュな女子高生のハンカチをゲット"}, {"1/16 drop when you defeat a shortcut school girl Honoka", "ショートカットの女子高生ホノカを倒すと16分の1の確率で落とします"}},
    {"dropShcoolBoyTaichi", 39, {"Get the second button for high school boys Taichi", "男子高校生タイチの第二ボタンをゲット"}, {"1/16 drop when you defeat a school boy Taichi", "男子高校生タイチを倒すと16分の1の確率で落とします"}},
};
// clang-format on

}  // namespace

// Golden quests come first, and their 16 rows push the drops back: if the table already holds 200
// quests, the golden bear is No201 and the bear skin No217. The order also matters for the quest
// suggested next, which is the first in the table that is neither cleared nor skipped.
void AddRarityQuests(Table& table) {
    AddRows(table, kGoldenQuests);
    // A drop added at the end of its group keeps the numbers of the 50 quests here; one placed
    // among them shifts those after it, though their stored progress stays with the keys.
    AddRows(table, kDropQuests);
}

}  // namespace Quest
