/*
 * Makes up display names for human characters from lists of given names and surnames. InitStatic
 * shuffles the two lists of given names, and GetRandomHumanName then walks through them with a
 * running index for each, while the surname is drawn at random for each call. Shuffled order and
 * indexes are shared by all characters, so given names come back only as often as their list holds
 * them, until a list is used up.
 */
#include <fmt/core.h>

#include "core/random.h"
#include "npc/npc_human.h"

namespace {

// clang-format off
Localized _nameArray_m[] = {
    {"Haruto", "ハルト"}, {"Yuuto", "ユウト"}, {"Souta", "ソウタ"}, {"Minato", "ミナト"},
    {"Haruki", "ハルキ"}, {"Riku", "リク"}, {"Yuuki", "コウキ"}, {"Yuito", "ユイト"},
    {"Hinata", "ヒナタ"}, {"Sousuke", "ソウスケ"}, {"Takasi", "タカシ"}, {"Akira", "アキラ"},
    {"Mamoru", "マモル"}, {"Ataru", "アタル"}, {"Masaru", "マサル"}, {"Syun", "シュン"},
    {"Riku", "リク"}, {"Sora", "ソラ"}, {"Kai", "カイ"}, {"Minoru", "ミノル"},
    {"Hayate", "ハヤテ"}, {"Nagi", "ナギ"}, {"Syun", "シュン"}, {"Satoru", "サトル"},
    {"Mitugu", "ミツグ"}, {"Shin", "シン"}, {"Tsutomu", "ツトム"}, {"Ryu", "リュウ"},
    {"Gou", "ゴウ"}, {"Doragon", "ドラゴン"}, {"Burusu", "ブルース"}, {"Lee", "リー"},
    {"Tsubasa", "ツバサ"}, {"Gaku", "ガク"}, {"Hikaru", "ヒカル"}, {"Homare", "ホマレ"},
    {"Arata", "アラタ"}, {"Dovrin", "ドヴリン"}, {"Ichiro", "イチロー"}, {"Zen", "ゼン"},
    {"Takumi", "タクミ"}, {"Subaru", "スバル"}, {"Itsuki", "イツキ"}, {"Osamu", "オサム"},
    {"Tetuso", "テツオ"}, {"Gaizi", "カイジ"}, {"Guy", "ガイ"}, {"Kensuu", "ケンスウ"},
};

// Not constant, unlike the surnames, because InitStatic shuffles it in place.
Localized _nameArray_f[] = {
    {"Kotori", "ことり"}, {"Haruhi", "ハルヒ"}, {"Hahiru", "ハヒル"}, {"Rei", "レイ"},
    {"Erichi", "エリチ"}, {"Yui", "ユイ"}, {"Akari", "アカリ"}, {"Hana", "ハナ"},
    {"Mei", "メイ"}, {"Ema", "エマ"}, {"Sakura", "サクラ"}, {"Aoi", "アオイ"},
    {"Honoka", "ホノカ"}, {"Himari", "ヒマリ"}, {"Koharu", "コハル"}, {"Miyabi", "みやび"},
    {"Nozomi", "のぞみ"}, {"Akane", "アカネ"}, {"Kaede", "カエデ"}, {"Shizuka", "シズカ"},
    {"Mizuki", "ミズキ"}, {"Reiwa", "レイワ"}, {"Reicyeru", "レイチェル"}, {"Antowanet", "アントワネット"},
    {"Hikari", "ヒカリ"}, {"Miu", "ミウ"}, {"Enishi", "エニシ"},
};

// Drawn from at random and never used up, so two characters may share a surname. The English
// spelling and the Japanese one of an entry are shown in different languages and have to stay
// together.
constexpr Localized _myouziArray[] = {
    {"Satou", "佐藤"}, {"Suzuki", "鈴木"}, {"Takahashi", "高橋"}, {"Tanaka", "田中"},
    {"Itou", "伊藤"}, {"Watanabe", "渡辺"}, {"Yamamoto", "山本"}, {"Nakamura", "中村"},
    {"Kobayashi", "小林"}, {"Katou", "加藤"}, {"Yoshida", "吉田"}, {"Yamada", "山田"},
    {"Sasaki", "佐々木"}, {"Yamaguchi", "山口"}, {"Matumoto", "松本"}, {"Inoue", "井上"},
    {"Kimura", "木村"}, {"Hayashi", "林"}, {"Saitou", "斎藤"}, {"Shimizu", "清水"},
    {"Yamazaki", "山崎"}, {"Mori", "森"}, {"Ikeda", "池田"}, {"Hashimoto", "橋本"},
    {"Abe", "阿部"}, {"Ishikawa", "石川"}, {"Yamashita", "山下"}, {"Nakajima", "中島"},
    {"Ishii", "石井"}, {"Ogawa", "小川"}, {"Maeda", "前田"}, {"Okada", "岡田"},
    {"Hasegawa", "長谷川"}, {"Fujita", "藤田"}, {"Gotou", "後藤"}, {"Kondou", "近藤"},
    {"Murakami", "村上"}, {"Endou", "遠藤"}, {"Aoki", "青木"}, {"Sakamoto", "坂本"},
    {"Saitou", "斉藤"}, {"Fukuda", "福田"}, {"Oota", "太田"}, {"Nishimura", "西村"},
    {"Fujii", "藤井"}, {"Okamoto", "岡本"}, {"Fujiwara", "藤原"}, {"Kaneko", "金子"},
    {"Miura", "三浦"}, {"Nakano", "中野"}, {"Nakagawa", "中川"}, {"Harada", "原田"},
    {"Matsuda", "松田"}, {"Takeuchi", "竹内"}, {"Ono", "小野"}, {"Tamura", "田村"},
    {"Nakayama", "中山"}, {"Wada", "和田"}, {"Ishida", "石田"}, {"Morita", "森田"},
    {"Ueada", "上田"}, {"Hara", "原"}, {"Uchida", "内田"}, {"Shibata", "柴田"},
    {"Sakai", "酒井"}, {"Miyazaki", "宮崎"}, {"Yokoyama", "横山"}, {"Takagi", "高木"},
    {"Andou", "安藤"}, {"Miyamoto", "宮本"}, {"Oono", "大野"}, {"Kojima", "小島"},
    {"Taniguchi", "谷口"}, {"Kudou", "工藤"}, {"Imai", "今井"}, {"Takada", "高田"},
    {"Masui", "増田"}, {"Maruyama", "丸山"}, {"Sugiyama", "杉山"}, {"Murata", "村田"},
    {"Ootsuka", "大塚"}, {"Oyama", "小山"}, {"Arai", "新井"}, {"Hirano", "平野"},
    {"Fujimoto", "藤本"}, {"Kouno", "河野"}, {"Ueno", "上野"}, {"Takeda", "武田"},
    {"Noguchi", "野口"}, {"Matsui", "松井"}, {"Chiba", "千葉"}, {"Sugawara", "菅原"},
    {"Iwasaki", "岩崎"}, {"Kubo", "久保"}, {"Kinoshita", "木下"}, {"Sano", "佐野"},
    {"Nomura", "野村"}, {"Matsui", "松尾"}, {"Kikuchi", "菊地"}, {"Sugimoto", "杉本"},
    {"Daikanyama", "代官山"}, {"Izyuuin", "伊集院"}, {"Arisugawa", "有栖川"}, {"Kurosawa", "黒沢"},
};
// clang-format on

constexpr int kJeffOneIn = 200;
// From this floor on a name carries no class.
constexpr int kFirstFloorWithoutClass = 6;

// Counts on without end, and the remainder by the list's length picks the entry: with 27 girls'
// names, the 28th call gets the first one again. An entry listed twice, such as Riku, turns up
// twice a round.
std::size_t _nameIndex_m = 0;
std::size_t _nameIndex_f = 0;

}  // namespace

void NPCHuman::InitStatic() {
    // The indexes are not reset here, so a later shuffle goes on from the same position in the new
    // order, and a name used shortly before may come up again.
    Com::ShufflStringArray(_nameArray_m);
    Com::ShufflStringArray(_nameArray_f);
}

std::string NPCHuman::GetRandomHumanName(bool isMale, int floor, int room) {
    // Only the index of the list in use moves on. A reference is enough, as the lists live as long
    // as the program.
    const Localized& given = isMale ? _nameArray_m[_nameIndex_m++ % std::size(_nameArray_m)]
                                    : _nameArray_f[_nameIndex_f++ % std::size(_nameArray_f)];
    // Comes after the index has moved, so the given name picked above is passed over for this
    // round. This name stands alone, without class or surname.
    if (isMale && RandomInt(0, kJeffOneIn) == 0) return Tr("Jeff", "じぇふ");

    // Floor 2 and room 3 give "2-3 " with the trailing space, while floor 6 gives nothing, so that
    // the name starts with the surname.
    const std::string homeRoom = floor < kFirstFloorWithoutClass ? fmt::format("{}-{} ", floor, room) : "";
    // Surname first in both languages, with nothing between the two parts, as in "2-3
    // SatouHaruto".
    return homeRoom + RandomOf(_myouziArray).Get() + given.Get();
}
