/*
 * Builds the HTML of the ranking, the report card and the staff roll from constant tables and the
 * fields of a query. Each page function picks a language, gathers its body out of small pieces and
 * lets Page wrap it. Line and Page insert their HTML as it is, so text from a player has to go
 * through Escape before it reaches them.
 */
#include "server/pages.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "platform/web/page_links.h"

namespace server {
namespace {

constexpr std::size_t kPlacesShown = 10;

constexpr std::string_view kStyle = R"(
body { margin: 14px 40px 24px; background: #015D3E; color: #F1F3F2; font-size: 16px; text-align: center }
h1 { margin: 0 0 10px; color: #FFE27A; font-size: 30px }
h2 { margin: 8px 0 4px; color: #9FE8C4; font-size: 18px }
.line { min-height: 24px; overflow: hidden; margin: 3px 0; padding: 4px 12px 2px; border-radius: 8px; background: #0B6E4C;
        text-align: left }
.line.own { background: #FFE27A; color: #4A3320 }
.rank { float: left; width: 34px; color: #FFE27A }
.who { margin-left: 34px }
.own .rank { color: #E5533D }
.figure { float: right; max-width: 78%; margin-left: 10px; text-align: right }
.column { float: left; width: 48%; margin: 0 1% }
.row { clear: both }
.grade { margin: 3px 0; padding: 12px; border-radius: 16px; background: #FFF8E7; color: #4A3320 }
.grade b { display: block; color: #E5533D; font-size: 86px }
.note { padding-top: 10px; color: #9FE8C4; font-size: 13px }
.close { position: absolute; left: 16px; top: 16px; padding: 7px 16px; border-radius: 18px; background: #FFF8E7;
         color: #4A3320; font-size: 14px }
)";

// A text in both languages. The views must point at literals or other text that outlives them.
struct Words {
    std::string_view en;
    std::string_view jp;

    std::string_view In(bool isEnglish) const { return isEnglish ? en : jp; }
};

// One column of the ranking page: its heading and the member of Score it sorts by.
struct Board {
    Words title;
    Figure figure;
};

// One row of the report card. isNumber decides whether the field is shown with commas or as
// escaped text.
struct CardRow {
    Words label;
    std::string_view field;
    bool isNumber;
};

// A grade is reached at minPercent and holds up to the next higher one.
struct Grade {
    int minPercent;
    std::string_view letter;
    Words remark;
};

// The names hold markup such as <br> and are inserted unescaped, so they must stay constants.
struct Credit {
    Words role;
    Words names;
};

// clang-format off
constexpr Board kBoards[] = {
    {{"Quests cleared", "クエストクリア"}, &Score::quests},
    {{"Coins",          "コイン"},         &Score::coins},
    {{"School stones",  "学校石"},         &Score::gems},
    {{"Knock-downs",    "倒した相手"},     &Score::wins},
};

// Rows appear in this order, and one whose field is empty is left out.
constexpr CardRow kCardRows[] = {
    {{"Name",           "名前"},         "charaName",     false},
    {{"First day",      "開始日時"},     "firstBootDate", false},
    {{"Play time",      "プレイ時間"},   "playTime",      false},
    {{"Days at school", "登校回数"},     "inGameDate",    true},
    {{"Knock-downs",    "倒した相手"},   "winCount",      true},
    {{"Coins",          "コイン"},       "coin",          true},
    {{"Coins spent",    "消費コイン"},   "consumeCoin",   true},
    {{"School stones",  "学校石"},       "gem",           true},
    {{"No ads until",   "広告なし期限"}, "RemoveAds",     false},
};

// Sorted from the highest down, because GradeBox takes the first row that fits. The last row must
// stay at 0 so that one is found for every percentage.
constexpr Grade kGrades[] = {
    {90, "S", {"A legend of the school.",           "学校の伝説です。"}},
    {60, "A", {"Top of the class!",                 "クラスでいちばん！"}},
    {30, "B", {"Very well done.",                   "たいへんよくできました。"}},
    {10, "C", {"Good work. Keep exploring!",        "よくできました。もっと探検しよう！"}},
    { 0, "D", {"Just starting. Touch everything!",  "これからが楽しみ。何でもさわってみよう！"}},
};

constexpr Credit kCredits[] = {
    {{"Game, art and music", "ゲーム・アート・音楽"}, {"The Quorvel team", "Quorvel チーム"}},
    {{"Starring", "出演"}, {"Aoi, Honoka, Satomi, Taichi<br>and all the animals", "アオイ、ホノカ、サトミ、タイチ<br>どうぶつのみなさん"}},
    {{"Typefaces", "フォント"}, {"M PLUS, VL PGothic", "M PLUS、VL Pゴシック"}},
    {{"Instruments", "音源"}, {"Fluid (R3) General MIDI sound font", "Fluid (R3) General MIDI サウンドフォント"}},
    {{"Special thanks", "スペシャルサンクス"}, {"The authors of the free libraries this game stands on<br>and you!", "このゲームを支えるフリーライブラリの作者のみなさん<br>そして、あなた！"}},
};

// "&" has to be replaced first. Later on it would also hit the entities already written, and "<"
// would end up as "&amp;lt;".
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&#39;"},
};

// The game sends these three in their full-width forms.
constexpr std::pair<std::string_view, std::string_view> kWideMarks[] = {{"　", " "}, {"：", ":"}, {"／", "/"}};
// clang-format on

std::string Escape(std::string text) {
    for (const auto& [character, entity] : kEntities) text = engine::ReplaceAll(text, character, entity);
    return text;
}

// "１" stays as it is; just the three marks change, so "9：30" becomes "9:30".
std::string Narrow(std::string text) {
    for (const auto& [wide, narrow] : kWideMarks) text = engine::ReplaceAll(text, wide, narrow);
    return text;
}

std::string Page(Words title, std::string_view body, bool isEnglish) {
    // The style goes in as an argument and not as part of the format string, so its braces need no
    // doubling. The empty row after the body clears the floating columns.
    return fmt::format(
        "<!DOCTYPE html><html><head><meta charset='utf-8'><style>{}</style></head><body><h1>{}</h1>{}"
        "<div class='row'></div><a class='close' href='{}://close'>{}</a></body></html>",
        kStyle, title.In(isEnglish), body, platform::kMessageScheme, Words{"[x] CLOSE", "[x] 閉じる"}.In(isEnglish));
}

// The figure stands before the label in the HTML because it floats right; after the label's block
// it would drop to the next line.
std::string Line(std::string_view labelHtml, std::string_view figureHtml, bool isOwn = false) {
    return fmt::format("<div class='line{}'><span class='figure'>{}</span>{}</div>", isOwn ? " own" : "", figureHtml,
                       labelHtml);
}

// Escapes the name, the one part of a place that can hold markup. The asker's line gets the "own"
// colours.
std::string PlaceLine(const Place& place) {
    return Line(fmt::format("<span class='rank'>{}</span><div class='who'>{}</div>", place.rank, Escape(place.name)),
                engine::WithCommas(place.figure), place.isAsker);
}

std::string GradeBox(const Fields& query, bool isEnglish) {
    const std::int64_t cleared = query.Number("quest");
    const std::int64_t all = query.Number("allQuestCount");
    // Without a total, or with nothing cleared, this is 0, which avoids dividing by zero and keeps
    // the figure from being negative. 27 of 45 gives 60 and so an A; 26 of 45 gives about 57.8 and
    // a B.
    const double percent = all > 0 && cleared > 0 ? 100.0 * static_cast<double>(cleared) / static_cast<double>(all) : 0;
    const Grade& grade = *std::ranges::find_if(kGrades, [&](const Grade& row) { return percent >= row.minPercent; });
    std::string box =
        fmt::format("<div class='grade'>{}<b>{}</b>{}</div>", Words{"Overall grade", "総合評価"}.In(isEnglish),
                    grade.letter, grade.remark.In(isEnglish));
    // Borrows the title of the first board, so "Quests cleared" must stay first in kBoards.
    box += Line(kBoards[0].title.In(isEnglish), fmt::format("{} / {}", cleared, all));

    // The game knows no HP until an avatar has set out.
    const std::int64_t maxHp = query.Number("maxHp");
    if (maxHp > 0) box += Line("HP", fmt::format("{} / {}", query.Number("hp"), maxHp));
    return box;
}

}  // namespace

std::string RankingPage(const Fields& query, const Standings& standings) {
    // Anything but "jp" means English, a missing field included.
    const bool isEnglish = query.Text("lang") != "jp";
    std::string body;
    for (const Board& board : kBoards) {
        // Starts a new row at every even index: boards 0 and 1 stand side by side, 2 and 3 below
        // them. Two columns fill the width, at 48% and two margins of 1% each.
        if ((&board - kBoards) % 2 == 0) body += "<div class='row'></div>";
        body += fmt::format("<div class='column'><h2>{}</h2>", board.title.In(isEnglish));
        // Gives ten lines, or eleven when the asker stands lower. The asker's figures come from
        // this query and not from the last upload.
        for (const Place& place :
             standings.Rank(board.figure, kPlacesShown, query.Text("uid"), Score::FromFields(query), isEnglish)) {
            body += PlaceLine(place);
        }
        body += "</div>";
    }
    body += fmt::format(
        "<div class='row note'>{}</div>",
        Words{"The school's own characters take part too.", "学校のキャラクターたちも参加しています。"}.In(isEnglish));
    return Page({"Ranking", "ランキング"}, body, isEnglish);
}

// The left column lists the fields of the query, the right one holds the grade.
std::string ReportCardPage(const Fields& query) {
    const bool isEnglish = query.Text("lang") != "jp";
    std::string lines;
    for (const CardRow& row : kCardRows) {
        const std::string text = query.Text(row.field);
        // Tests the text and not the number, so a field of "0" keeps its row while a missing one
        // loses it.
        if (text.empty()) continue;
        // Narrowing comes before escaping, so that the replacements work on the player's plain
        // text.
        lines += Line(row.label.In(isEnglish),
                      row.isNumber ? engine::WithCommas(query.Number(row.field)) : Escape(Narrow(text)));
    }
    return Page(
        {"Report card", "成績表"},
        fmt::format("<div class='column'>{}</div><div class='column'>{}</div>", lines, GradeBox(query, isEnglish)),
        isEnglish);
}

std::string StaffRollPage(const Fields& query) {
    // Reads another field than the two pages above: English unless isEn is exactly "false".
    const bool isEnglish = query.Text("isEn") != "false";
    std::string body;
    for (const Credit& credit : kCredits) {
        body += fmt::format("<h2>{}</h2><div>{}</div>", credit.role.In(isEnglish), credit.names.In(isEnglish));
    }
    return Page({"Staff roll", "スタッフロール"}, body, isEnglish);
}

}  // namespace server
