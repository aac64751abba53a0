/*
 * Lists the quests for striking poses and for changing the characters or the scene, and appends
 * them to the quest table in three groups. The rows are plain data: nothing here runs when a
 * motion is played. A key ties its row to the game's reports and names its counter and its claim
 * in the save store, so respelling one cuts players off from what they have stored, while a title
 * can be reworded freely. Every pose row pays 39 coins, and each but "BtnEveryMotion" carries the
 * shared motion hint.
 */
#include "catalogues/quest_rows.h"

namespace Quest {
namespace {

// clang-format off
constexpr QuestRow kPoseQuests[] = {
    {"Motion_Bridge", 39, {"Bridge", "ブリッジ"}, kMotionHint},
    {"Motion_jojo", 39, {"GOGOGO..", "ゴゴゴゴ…"}, kMotionHint},
    {"Motion_URYYY", 39, {"URYYY!!!", "URYYY!!!"}, kMotionHint},
    {"Motion_Genbaneko", 39, {"Good!(Genbaneko)Motion", "ヨシ！"}, kMotionHint},
    {"Motion_Ybalance", 39, {"Y balance", "Y字バランス"}, kMotionHint},
    {"Motion_YankiZuwari", 39, {"Squatting", "ヤンキー座り"}, kMotionHint},
    {"Motion_TaikuZuwari", 39, {"GymSit", "体育座り"}, kMotionHint},
    {"Motion_Shaee", 39, {"Shaee!", "シェー！"}, kMotionHint},
    {"Motion_Kancyo", 39, {"Poking", "つんつん"}, kMotionHint},
    {"Motion_Landing", 39, {"Lanfing Motion", "着地のポーズ"}, kMotionHint},
    {"BtnEveryMotion", 39, {"EveryOne motion", "みんなでモーション"}},
    {"Motion_MotionGuitar", 39, {"Guitar Motion", "エアギター"}, kMotionHint},
    {"Motion_motionsaboten", 39, {"Saboten standing", "サボテン立ち"}, kMotionHint},
    {"Motion_MotionNioudachi", 39, {"Leader standing", "仁王立ち"}, kMotionHint},
    {"Motion_MotionVegadachi", 39, {"Teacher standing", "先生立ち"}, kMotionHint},
    {"Motion_MotionYoga", 39, {"Yoga standing", "ヨガ立ち"}, kMotionHint},
    {"Motion_MotionKabuki", 39, {"Kabuki", "歌舞伎の見得"}, kMotionHint},
    {"Motion_MotionKaeruTouritu", 39, {"FrogBalance", "カエル倒立"}, kMotionHint},
    {"Motion_MotionSpiningBird", 39, {"SpiningBird", "スピニングバード"}, kMotionHint},
    {"Motion_MotionPorunarehu", 39, {"GOGOGO2", "ゴゴゴゴ2"}, kMotionHint},
    {"Motion_MotionSailorMoon", 39, {"Punishment", "おしおきのポーズ"}, kMotionHint},
    {"Motion_MotionCrap", 39, {"Crap", "拍手"}, kMotionHint},
    {"Motion_MotionJojoFinger", 39, {"PointingFinger", "指さしポーズ"}, kMotionHint},
    {"Motion_MotionGorilla", 39, {"Gorilla Motion", "ゴリラのまね"}, kMotionHint},
    {"Motion_MotionEatSit", 39, {"EatSit", "座って食べる"}, kMotionHint},
    {"Motion_MotionMatrix", 39, {"Matrix", "のけぞってよける"}, kMotionHint},
    {"Motion_MotionOtagei", 39, {"Otagei", "オタ芸"}, kMotionHint},
    {"Motion_MotionYogaFly", 39, {"YogaFly", "空中浮遊ヨガ"}, kMotionHint},
    {"Motion_MotionNaname", 39, {"Halvick standing", "ハルヴィク立ち"}, kMotionHint},
    {"Motion_motiongenkidama", 39, {"GenkiDama", "元気を集めるポーズ"}, kMotionHint},
    {"Motion_MotionKaiou", 39, {"Charge motion", "気合いをためる"}, kMotionHint},
    {"Motion_MotionKamehameha", 39, {"HadouKen", "波動のポーズ"}, kMotionHint},
    {"Motion_motionzyuunan", 39, {"Stretch", "柔軟体操"}, kMotionHint},
    {"Motion_motionoziicyan", 39, {"OldManMotion", "おじいちゃんのまね"}, kMotionHint},
    {"Motion_motionnawatobi", 39, {"SkipRope", "なわとび"}, kMotionHint},
    {"Motion_motionkosihuri", 39, {"ShakeHips", "フリフリダンス"}, kMotionHint},
    {"Motion_motionsoccer", 39, {"SoccerMotion", "サッカー"}, kMotionHint},
    {"Motion_motionsyouryuu", 39, {"Syouryuu-ken", "ジャンピングアッパー"}, kMotionHint},
    {"Motion_motionjurassic", 39, {"JurassicFreeze", "恐竜ストップ"}, kMotionHint},
    {"Motion_motionmacho", 39, {"Macho", "マッチョ"}, kMotionHint},
    {"Motion_motionzyouba", 39, {"RidingPose", "乗馬のポーズ"}, kMotionHint},
    {"Motion_motionstudy", 39, {"SitStudy", "座って勉強"}, kMotionHint},
    {"Motion_motionain", 39, {"Japanese comedian pose AIN", "アイーン"}, kMotionHint},
    {"Motion_motionzimbleto", 39, {"Japanese movie director Gisbern Stoblin's pose Zimbleto", "ジンブレト"}, kMotionHint},
    {"Motion_motionsenpuukyaku", 39, {"SenpuKyaku", "旋風脚"}, kMotionHint},
    {"Motion_motionballet", 39, {"Ballerina", "バレリーナ"}, kMotionHint},
    {"Motion_motionidlepose1", 39, {"IdlePose", "アイドルポーズ"}, kMotionHint},
    {"Motion_motionpunchup", 39, {"PunchUp", "こぶしを突き上げる"}, kMotionHint},
    {"Motion_motioncastellano1", 39, {"lineDance", "ラインダンス"}, kMotionHint},
    {"Motion_motionspeciumu", 39, {"Japanese hero ULTRAMAN's pose", "ヒーローの光線ポーズ"}, kMotionHint},
    {"Motion_motionkira", 39, {"KIRA★", "キラッ★"}, kMotionHint},
    {"Motion_motionburiko", 39, {"Moe buriko pose", "ぶりっ子ポーズ"}, kMotionHint},
    {"Motion_motionnikoni", 39, {"NicoNicoSmile", "にこにこスマイル"}, kMotionHint},
    {"Motion_motiongrico", 39, {"GoalIn", "ゴールイン"}, kMotionHint},
};

// A crowd quest is counted apart from the single pose of the same name: reporting "Motion_Shaee"
// does nothing for "ManyMotion_shaee". The keys cannot be derived from the pose keys by swapping
// the prefix, because the capitals differ: "Motion_MotionGorilla" stands beside
// "ManyMotion_motiongorilla", and "Motion_URYYY" beside "ManyMotion_uryyy". As keys are
// case-sensitive, copy them exactly when adding a report. No row gives a hint, so a player who
// asks for one is told there is none and keeps the 100 coins.
constexpr QuestRow kCrowdQuests[] = {
    {"ManyMotion_motiongorilla", 39, {"Gorilla pretend in large numbers", "大勢でゴリラのまね"}},
    {"ManyMotion_motionmacho", 39, {"Bodybuilding in large numbers.", "大勢でボディビル"}},
    {"ManyMotion_motionsenpuukyaku", 39, {"SenpuKyaku in large numbers.", "大勢で旋風脚"}},
    {"ManyMotion_motionballet", 39, {"Ballerina in large numbers.", "大勢でバレリーナ"}},
    {"ManyMotion_motionsyouryuu", 39, {"Syouryuu-ken in large numbers.", "大勢でジャンピングアッパー"}},
    {"ManyMotion_motionnaname", 39, {"Halvick standing in large numbers.", "大勢でハルヴィク立ち"}},
    {"ManyMotion_motiongenkidama", 39, {"GenkiDama in large numbers.", "大勢で元気を集める"}},
    {"ManyMotion_motionyogafly", 39, {"YogaFly in large numbers.", "大勢で空中浮遊ヨガ"}},
    {"ManyMotion_motionkabuki", 39, {"Kabuki in large numbers.", "大勢で歌舞伎の見得"}},
    {"ManyMotion_motionsaboten", 39, {"Saboten in large numbers.", "大勢でサボテン立ち"}},
    {"ManyMotion_motionguitar", 39, {"Guitar in large numbers.", "大勢でエアギター"}},
    {"ManyMotion_motionkosihuri", 39, {"ShakeHips in large numbers.", "大勢でフリフリダンス"}},
    {"ManyMotion_jojo", 39, {"GOGOGO in large numbers.", "大勢でゴゴゴゴ"}},
    {"ManyMotion_uryyy", 39, {"URYYY!! in large numbers.", "大勢でURYYY!!"}},
    {"ManyMotion_motionotagei", 39, {"Otagei in large numbers.", "大勢でオタ芸"}},
    {"ManyMotion_shaee", 39, {"Shaee! in large numbers.", "大勢でシェー！"}},
    {"ManyMotion_motionburiko", 39, {"Moe in large numbers.", "大勢でぶりっ子ポーズ"}},
    {"ManyMotion_motionnikoni", 39, {"NicoNicoSmile in large numbers.", "大勢でにこにこスマイル"}},
};

// Quests with no common key pattern. "Motion_shadow" and "Motion_night" begin like the pose keys,
// but the prefix carries no meaning for a quest; the one prefix that QuestData interprets is that
// of the school days. "Piramid", "Piramid10" and "Piramid100" are likewise three separate keys
// with a counter each, and the number in them is not read, so building the largest clears the
// smaller ones only if those are reported too. Rewards differ here: 25 coins for the night,
// evening, chair and water spirit quests, 66 for "hyakiyakou", 777 for "supergolden" and 39 for
// the rest.
constexpr QuestRow kCommandQuests[] = {
    {"Motion_shadow", 39, {"Silhouette", "シルエットになる"}},
    {"Motion_randompump", 39, {"RandomPump", "ランダムにふくらむ"}},
    {"Motion_night", 25, {"Change night", "夜にする"}},
    {"Motion_evening", 25, {"Change evening", "夕方にする"}},
    {"PolterguistChear", 25, {"Poltergeist chair", "イスでポルターガイスト"}},
    {"AquaInPool", 25, {"Become a water spirit", "水の精霊になる"}},
    {"ranranruClown", 39, {"Ranranru clown", "ピエロでランランルー"}},
    {"metaltank", 39, {"MetalTank", "メタル戦車"}},
    {"hyakiyakou", 66, {"Monster'sNight", "百鬼夜行"}},
    {"supergolden", 777, {"SuperGolden", "スーパーゴールデン"}},
    {"roadcone3", 39, {"Becomes cool with road cone", "三角コーンでかっこよくなる"}},
    {"AllChara_deer_male", 39, {"AllCharaDeer", "みんなシカにする"}},
    {"AllChara_pig", 39, {"AllCharaPig", "みんなブタにする"}},
    {"AllChara_tiger", 39, {"AllCharaTiger", "みんなトラにする"}},
    {"AllChara_rabbit", 39, {"AllCharaRabbit", "みんなうさぎにする"}},
    {"AllChara_swan_goose", 39, {"AllCharaGoose", "みんなアヒルにする"}},
    {"AllChara_crocodile", 39, {"AllCharaCrocodile", "みんなワニにする"}},
    {"AllChara_holstein", 39, {"AllCharaHolstein", "みんなホルスタインにする"}},
    {"EquipHand_uchiwa", 39, {"GetJapaneseBlueFan", "青いうちわをゲット"}},
    {"EquipHand_Negi", 39, {"GetNegi", "ネギをゲット"}},
    {"EquipHand_Dango", 39, {"GetDango", "おだんごをゲット"}},
    {"ChangeHead_bear", 39, {"EquipBearHead", "クマの頭をかぶる"}},
    {"Piramid", 39, {"MakePiramid", "ピラミッドを作る"}},
    {"Piramid10", 39, {"MakePiramid10", "10人ピラミッドを作る"}},
    {"Piramid100", 39, {"MakePiramid100", "100人ピラミッドを作る"}},
};
// clang-format on

}  // namespace

// The order of the three calls, and of the rows within each group, fixes the numbers players see.
// If the table already holds 100 quests, the bridge pose becomes No101, the first crowd quest
// No155 and the silhouette No173, as there are 54 poses and 18 crowd quests. A row put in the
// middle moves up the numbers of all that follow, but not their progress or claims, which are
// stored by key.
void AddMotionQuests(Table& table) {
    AddRows(table, kPoseQuests);
    AddRows(table, kCrowdQuests);
    // Comes last of the three, so a row added at the end of this group leaves the numbers of the
    // other motion quests alone.
    AddRows(table, kCommandQuests);
}

}  // namespace Quest
