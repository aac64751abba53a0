/*
 * Shows the usage guide as a chain of dialogs in which OK on one page opens the next, and OK on
 * the last brings up the footer banner.
 */
#include <fmt/core.h>

#include "core/dialogs.h"
#include "core/text.h"
#include "online/banner_manager.h"

namespace Com {
namespace {

// A page has either a text or a picture. The picture is the name of a child in the dialog
// template.
struct HelpPage {
    Localized text;
    std::string_view picture;
};

// Shown in this order. The end of the guide and the "1/5" in the heading both follow from the
// array's size, so a new page needs no other change.
constexpr HelpPage kPages[] = {
    {{"Welcome to Fennick! Be a student or an animal, go wherever you like, and try touching everything you find. "
      "Explore freely: there is no wrong way to play!",
      "Fennickへようこそ！生徒や動物になって、好きな所へ行って、気になる物には何でも触ってみよう。遊び方は自由です！"}},
    {{}, "controllCaptureImg"},
    {{"<size=18>If you clear the \"QUEST\" you will get coins. You can buy characters and costumes with coins! "
      "</size><size=16>\nCoins can be increased quite quickly if you look at the video. </size>",
      "<size=18>「クエスト」をクリアするとコインがもらえます。コインでキャラや衣装が買えるよ！"
      "</size><size=16>\n動画を見ると、コインがどんどん貯まります。</size>"}},
    {{"There are also other action buttons. Attack to jump, \"UNITE\" etc. It will be interesting if you combine it, "
      "you can carry things. Please try a lot!",
      "ほかにも攻撃、ジャンプ、「合体」などのアクションがあります。合体すると物を運べて楽しいよ。いろいろ試してみてね"
      "！"}},
    {{"There are \"High school\" \"College\" \"Your Home\" place. If there is a request, it may increase by an update "
      ",! ? \nLet's Enjoy Fennick!",
      "「高校」「大学」「自宅」などの場所があります。\nリクエストがあれば、もっと増えるかも！？\n"
      "Fennickを楽しもう！"}},
};

// An index equal to the page count means that the last page was confirmed. Each call returns once
// its dialog is open, and the next one starts from the tap.
void ShowPage(std::size_t index) {
    if (index == std::size(kPages)) return ShowFooterBanner();

    const HelpPage& page = kPages[index];
    const std::string text = fmt::format("<size=30>{} {}/{}</size><size=20>\n\n{}</size>", Tr("Usage", "遊び方"),
                                         index + 1, std::size(kPages), page.text.Get());
    // A picture page passes an empty message, which drops the heading too and leaves the space to
    // the picture.
    ShowDialog(page.picture.empty() ? text : "", [index] { ShowPage(index + 1); },
               {.imgInfo = std::string(page.picture)});
}

}  // namespace

void ShowHelp() { ShowPage(0); }

}  // namespace Com
