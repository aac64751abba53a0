/*
 * Holds the fixed lines that boys, girls and animals may say, one table for each kind, and hands
 * each out as a read-only view. Nothing is chosen here: which line is spoken, and when, is up to
 * the caller. A new line only needs an entry in its table, since the view takes its length from
 * the array.
 */
#include "npc/serifu.h"

namespace Serifu {
namespace {

// The two texts of a line are often not translations of each other.
// clang-format off
constexpr Localized kBoyLines[] = {
    {"Beautiful", "信じてるよ、お前ら"},
    {"Incredible!", "自分モテるかも。。"},
    {"Amazing!", "クックック・・・黒にんにく・・"},
    {"Awesome!", "次こそあの娘に告白するぞ。。"},
    {"Wonderful!", "おまえがナンバー１だ！"},
    {"Hey!", "ちょ、待てよ！"},
    {"OK!", "ドゥクシ！"},
    {"Good!", "イエッタイガー！"},
    {"Nice!", "残像だ…！"},
    {"Surprising!", "なんだぁ？揉め事か？"},
    {"Awesome!", "休講？俺のありあまる勉強意欲をどうしてくれるんだ！"},
    {"Hello!", "放課後に二郎食いたい"},
    {"Unexpected", "会いてえな…。"},
    {"Hahahaha", "セカイが僕を必要としている"},
    {"Don't  think...feel!", "いもけんぴ、かみに付いてたよ"},
    {"We'll always have Animal.", "いっしょに帰ろうぜ"},
    {"Oh boy!", "ここはまかせて先に行け！"},
    {"FujiFuji", "フジフジ～ッ！"},
    {"If you can dream it, you can do it.", "文化祭であの娘に告白するぞ。。"},
    {"It's neo Tokyo..", "何マジになってんだよ…俺"},
    {"Eternal force burizerd!", "やれやれ。僕は早退した。"},
    {"I see..", "やれやれ。僕も、彼女も、あるいは皆等しく疲れているのだ。"},
    {"OKOK", "うんなるほど"},
    {"Everything starts here and everything ends here", "ここからすべてが始まるし、ここですべてが終わるんだ"},
    {"Okay, I admit you.", "オーケー、認めよう"},
    {"Is this the choice of the world ...", "これが世界の選択か…"},
    {"Oh, I like meat buns", "あ、僕は肉まんがいいです"},
    {"We are love love", "僕たちラブラブだよね"},
    {"I'm only sleeping for 2 hours today..!", "今日２時間しか寝てないわ～"},
    {"Buruaaaahh!!", "ぶるぁぁぁぁぁ"},
    {"Awesome!", "男のロマンだ！"},
    {"Aiki-do", "お願いします！"},
};

// Entries are told apart by their position, not by their text: "Hi!" stands here nine times, each
// time with another Japanese line. The English text therefore cannot serve as a key.
constexpr Localized kGirlLines[] = {
    {"Yay, I finally did it! Woohoo!!!", "私ってホントバカ…。"},
    {"I said so with a rough face", "僕はキメ顔でそう言った"},
    {"Hi!", "彼ぴっぴどこ～？"},
    {"Hi!", "誰のものにもならないで"},
    {"Hi!", "あなたは私の物"},
    {"Hi!", "オホホホホホ"},
    {"Hi!", "しょうがないにゃあ"},
    {"Hi!", "来てくれたの？うれしー"},
    {"Hi!", "あはっ?"},
    {"Hi!", "私、気になります！"},
    {"Hi!", "私がいないとダメなんだから。。"},
    {"Fufufu..", "うふふふふ。。"},
    {"Fufufu..", "あらあら うふふ?"},
    {"I like festival", "私お祭り好きだから"},
    {"Is this the choice of the world ...", "これが世界の選択か…"},
};

// Some entries, such as "FujiFuji", are in the boys' table as well. The tables share nothing, so a
// change to such a line has to be made in each of them.
constexpr Localized kAnimalLines[] = {
    {"Awesome!!!", "大自然では常に強い物が勝つ・・・とも限らない"},
    {"Beautiful", "信じてるよ、お前ら"},
    {"FujiFuji", "フジフジ～ッ！"},
    {"Oh boy!", "ここはまかせて先に行け！"},
    {"Good!", "イエッタイガー！"},
    {"We'll always have Animal.", "いっしょに帰ろうぜ"},
    {"Meow meow", "今日より明日じゃ…！"},
    {"Moo!", "ヒヒーン！"},
    {"Oink oink", "パオーン！"},
    {"Baa baa", "シカーッ！"},
    {"Neigh", "(ﾟдﾟ)ｳﾏｰ"},
    {"Whinny", "ウマーッ！"},
    {"Buhi Buhi", "ブヒブヒ"},
    {"Roar", "がおがお"},
    {"Cock-a-doodle-doo", "コケコッコー"},
    {"Chirp", "パカランパカラン"},
    {"Quack quack", "オイラ怪しいもんじゃないよ！"},
    {"Hi!", "ひとつ覚えておいていただきたいのですが、ものごとは見かけと違います"},
    {"There is no such thing as a perfect animal. So that there is no perfect despair.", "完璧な動物などといったものは存在しない。完璧な絶望が存在しないようにね。"},
    {"I've done it", "やってしまったでやんす"},
    {"I've done it", "おむかえでごんす"},
    {"Is there anyone going to go together today?", "今日合コン行く人いる～？"},
    {"Pau Pau Pau!", "パウパウパウ！"},
    {"I'm only sleeping for 2 hours today..!", "今日２時間しか寝てないわ～"},
    {"Buruaaaahh!!", "ぶるぁぁぁぁぁ"},
    {"Cos-play!", "お前それサバンナでも同じ事言えんの？"},
    {"Aiki-do", "お願いします！"},
    {"What a weak creature..", "なんとモロい生き物よ…"},
    {"I am the primate of everything", "我は万物の霊長ナリ～"},
    {"You had me at 'hello.", "大自然のおしおきザマス"},
    {"I want to be a movie star.", "映画スターになりたい"},
    {"Crazy is like gravity", "狂気っていうのは、重力みたいなもんだ"},
};
// clang-format on

}  // namespace

// The table lasts as long as the program, so the view may be kept and copied freely, and a call
// copies no text.
std::span<const Localized> BoyLines() { return kBoyLines; }

// This table is less than half as long as the other two, so an index has to be checked against the
// size of this very view.
std::span<const Localized> GirlLines() { return kGirlLines; }

// One table serves every animal, so its lines are not sorted by species: a caller gets the moo and
// the roar in the same view.
std::span<const Localized> AnimalLines() { return kAnimalLines; }

}  // namespace Serifu
