/*
 * Rolls for a trophy from a character and, on a win, counts it and announces it. CheckDropItem is
 * the way in: it makes the roll, lets TrophyOf match the character's kind flags to a Trophy, and
 * passes that trophy's key to Quest::SaveQuestData. The returned total goes into a fading notice,
 * followed by two sounds. Nothing is kept here between calls; the running counts live behind
 * SaveQuestData.
 */
#include <fmt/core.h>

#include "catalogues/quest.h"
#include "characters/chara.h"
#include "core/dialogs.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/text.h"
#include "engine/base/log.h"
#include "game/treasure.h"

namespace GameManager {
namespace {

// Ties a kind of character to the counter its drops go to and the words that announce them.
struct Trophy {
    // A pointer to member, read as `c.*kind`, so a new kind needs a table row and no new branch.
    CharaKind::Flag kind;
    // Names the counter in the quest data. Changing a key would separate a trophy from the total
    // already counted under the old one.
    std::string_view questKey;
    // Has no closing punctuation, because CheckDropItem appends a suffix that starts with the
    // exclamation mark.
    Localized text;
};

// clang-format off
constexpr Trophy kGoldenBearSkin{&CharaKind::_isBear, "dropGoldenBearSkin", {"Drop Golden bear skin", "ゴールデンベアーの皮をゲット"}};

/// Also what a character drops that is of none of the kinds below.
constexpr Trophy kBearSkin{&CharaKind::_isBear, "dropBearSkin", {"Drop bear skin", "クマの皮をゲット"}};

/// The first that fits. Elephant, leopard and penguin share one stored counter.
constexpr Trophy kTrophies[] = {
    {&CharaKind::_isTurtle,    "dropTurtleShell",         {"Drop turtle shell", "カメの甲羅をゲット"}},
    {&CharaKind::_isCamel,     "dropCammelHump",          {"Drop camel hump", "ラクダのコブをゲット"}},
    {&CharaKind::_isBuffalo,   "dropBuffaloHorn",         {"Drop buffalo horn", "バッファローのつのをゲット"}},
    {&CharaKind::_isCattle,    "dropBuffaloCattle",       {"Drop cattle nose ring", "うしの鼻輪をゲット"}},
    {&CharaKind::_isChick,     "dropChickFur",            {"Drop chick fur", "ヒヨコのうぶげをゲット"}},
    {&CharaKind::_isChicken,   "dropChickenCockscomb",    {"Drop chicken cockscomb", "ニワトリのとさかをゲット"}},
    {&CharaKind::_isOotokage,  "dropComodoDragonFang",    {"Drop Comodo dragon's fang", "コモドオオトカゲのキバをゲット"}},
    {&CharaKind::_isWani,      "dropCrocodileScales",     {"Drop Crocodile scales", "ワニのウロコをゲット"}},
    {&CharaKind::_isDeer,      "dropDeerHorn",            {"Drop Deer horn", "シカのツノをゲット"}},
    {&CharaKind::_isGoat,      "dropGoatBeard",           {"Drop Goat's beard", "ヤギのヒゲをゲット"}},
    {&CharaKind::_isHorse,     "dropHorseMane",           {"Drop Horse's mane", "ウマのたてがみをゲット"}},
    {&CharaKind::_isElephant,  "drop",                    {"Drop Elephant's horn", "象のキバをゲット"}},
    {&CharaKind::_isLeopard,   "drop",                    {"Drop Leopard spots", "ヒョウの斑点をゲット"}},
    {&CharaKind::_isPenguin,   "drop",                    {"Drop Penguin egg", "ペンギンの卵をゲット"}},
    {&CharaKind::_isPig,       "dropPigTail",             {"Drop Pig tail", "ブタの尻尾をゲット"}},
    {&CharaKind::_isRabbit,    "dropBunnyEars",           {"Drop Bunny ears", "ウサギの耳をゲット"}},
    {&CharaKind::_isRhino,     "dropRhinocerosHorn",      {"Drop Rhinoceros horn", "サイのツノをゲット"}},
    {&CharaKind::_isSheep,     "dropSheepWool",           {"Drop Sheep wool", "羊の毛をゲット"}},
    {&CharaKind::_isAhiru,     "dropDuckFoot",            {"Drop Duck foot", "アヒルの足をゲット"}},
    {&CharaKind::_isTiger,     "dropTigerFur",            {"Drop Tiger fur", "トラの毛皮をゲット"}},
    {&CharaKind::_isTucano,    "dropToucanBeak",          {"Drop Toucan beak", "オオハシのクチバシをゲット"}},
    {&CharaKind::_isInosisi,   "dropWildBoarFang",        {"Drop Wild boar's fang", "イノシシのキバをゲット"}},
    {&CharaKind::_isWolf,      "dropWolfFur",             {"Drop Wolf fur", "狼の毛皮をゲット"}},
    {&CharaKind::_isZebra,     "dropZebura",              {"Drop Zebura skin", "シマウマのしましまをゲット"}},
    {&CharaKind::_isHipo,      "dropHippoFang",           {"Drop Hippo Fang", "カバのキバをゲット"}},
    {&CharaKind::_isRacoon,    "dropRaccoonTail",         {"Drop Raccoon tail", "アライグマのシッポをゲット"}},
    {&CharaKind::_isGiraffe,   "dropGiraffeHorn",         {"Drop Giraffe horn", "キリンのツノをゲット"}},
    {&CharaKind::_isPanda,     "dropPandaPaws",           {"Drop Panda paws", "パンダの肉球をゲット"}},
    {&CharaKind::_isAoi,       "dropShcoolGirlAoi",       {"Get the schoolgirl's ponytail", "女子高生のポニテをゲット"}},
    {&CharaKind::_isSatomi,    "dropShcoolGirlSatomi",    {"Get the schoolgirl's Twin tail", "女子高生のツインテールをゲット"}},
    {&CharaKind::_isHonoka,    "dropShcoolGirlHonoka",    {"Get a boyish schoolgirl handkerchief", "ボーイッシュな女子高生のハンカチをゲット"}},
    {&CharaKind::_isTaichi,    "dropShcoolBoyTaichi",     {"Get the second button for high school boys Taichi", "男子高生の第２ボタンをゲット"}},
};
// clang-format on

constexpr int kDropOdds = 15;
// Seconds the notice stays up.
constexpr float kNoticeSec = 3;
// Channels are 8-bit values over 255, so 144 becomes about 0.56. The float divisor matters: 144 /
// 255 in integers would be 0.
constexpr Color kNoticeColor{144 / 255.0f, 1, 158 / 255.0f, 200 / 255.0f};

// The reference stays valid after the call, since all the trophies are constants with static
// storage.
const Trophy& TrophyOf(const Chara& c) {
    // Needs both flags and comes before the table. A golden turtle fails this test and still
    // yields the ordinary turtle shell.
    if (c._isGolden && c._isBear) return kGoldenBearSkin;
    for (const Trophy& trophy : kTrophies) {
        // Rows are tried from the top, so a character with two of these flags gets the trophy of
        // the upper row.
        if (c.*trophy.kind) return trophy;
    }
    // Ordinary bears end up here too, as the table has no row for them.
    return kBearSkin;
}

}  // namespace

// Makes one independent roll per call. A miss changes nothing but the log.
void CheckDropItem(const Chara& c) {
    // One single value of the range wins, so raising kDropOdds makes drops rarer.
    const bool isDrop = RandomInt(0, kDropOdds) == 1;
    // Logged before the early return, so that misses show up as well as wins.
    engine::LogInfo("L6204 CheckDropItem isDrop={}", isDrop);
    if (!isDrop) return;

    const Trophy& trophy = TrophyOf(c);
    // Has to come before the text is built, because the notice shows the total that this call
    // returns.
    const int total = Quest::SaveQuestData(trophy.questKey);
    // Both languages are formatted and Tr picks one. The suffix closes the sentence and puts the
    // total on a smaller second line.
    const std::string count =
        Tr(fmt::format("!\n<size=20> Total {}</size>", total), fmt::format("！\n<size=20>現在 {}個</size>", total));
    // With a total of 3, a pig's notice reads "Drop Pig tail!" and below it "Total 3".
    Com::ShowDialogFade(trophy.text.Get() + count, {}, {.showSec = kNoticeSec, .color = kNoticeColor});
    Sound::SndSE("SE_pon");
    Sound::SndSE("SE_kira");
}

}  // namespace GameManager
