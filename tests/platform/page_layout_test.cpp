/*
 * Lays out pages with a fixed view size and a made-up text width, then looks at the runs and fills
 * that come back and at whether the page was cut. The hostile pages, run as one parameterised
 * test, must be cut to a bounded size yet keep their start. The plain tests below them hold the
 * other side: untidy markup of ordinary size must come through whole, and a cut must fall between
 * words.
 */
#include "platform/web/page_layout.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using platform::PageLayout;

// Text is measured without a font, so the results are the same on every machine: "Last" at size 10
// is 4 * 10 * 0.6 = 24 wide.
PageLayout LayOut(const std::string& html) {
    return platform::LayOutPage(html, {800, 428}, [](const std::string& text, float size) {
        return static_cast<float>(text.size()) * size * 0.6f;
    });
}

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

std::size_t TextSize(const PageLayout& page) {
    std::size_t size = 0;
    for (const PageLayout::Run& run : page.runs) size += run.text.size();
    return size;
}

struct Case {
    const char* name;
    std::string html;
};

// GoogleTest finds this by its name and uses it for the test names too, so the names in
// kHostilePages may hold only letters, digits and underscores.
void PrintTo(const Case& page, std::ostream* out) { *out << page.name; }

// Each took the better part of a second or more, and the view laid it out again at every change of its size.
const Case kHostilePages[] = {
    {"NineHundredAndFiftyKilobytesOfWords", "<p>" + Repeat("Lorem ipsum dolor sit amet ", 950'000 / 27) + "</p>"},
    {"TwoThousandNestedLists", Repeat("<ul><li>Lorem", 2000) + Repeat("</li></ul>", 2000)},
    {"TwoThousandNestedListsUnclosed", Repeat("<ul>Lorem", 2000)},
    {"NineteenHundredAndNinetyNestedDivisions", Repeat("<div>Lorem", 1990) + Repeat("</div>", 1990)},
    {"ThirtyNestedTables", Repeat("<table><tr><td>Lorem ", 30) + Repeat("</td></tr></table>", 30)},
    {"AHundredNestedFloats", Repeat("<div style='float: left'>Lorem ", 100) + Repeat("</div>", 100)},
    {"AHundredNestedInlineBlocks", Repeat("<span style='display: inline-block'>Lorem ", 100) + Repeat("</span>", 100)},
    {"FiveThousandParagraphs", Repeat("<p>Lorem ipsum</p>", 5000)},
    {"TenThousandBorderedBoxes", Repeat("<div style='border: 1px solid red'>Lorem</div>", 10'000)},
};

class HostilePageTest : public testing::TestWithParam<Case> {};

TEST_P(HostilePageTest, IsCutToWhatCanBeLaidOutQuicklyAndKeepsItsStart) {
    const PageLayout page = LayOut(GetParam().html);
    EXPECT_TRUE(page.isCut);
    ASSERT_FALSE(page.runs.empty());
    EXPECT_THAT(page.runs.front().text, testing::StartsWith("Lorem"));
    EXPECT_LT(TextSize(page), 40'000u);
    EXPECT_LT(page.runs.size() + page.fills.size(), 3000u);
}

INSTANTIATE_TEST_SUITE_P(, HostilePageTest, testing::ValuesIn(kHostilePages), testing::PrintToStringParamName());

TEST(PageLayout, AnUntidyButOrdinaryPageIsShownWhole) {
    std::string rows;
    for (int i = 0; i < 200; ++i) rows += fmt::format("<tr><td>{}<td>Player {}<td>{} coins", i + 1, i, 5000 - i);
    // "Last" is the final text of each page, so finding it in the last run shows that the end was
    // not dropped.
    const Case pages[] = {
        {"unclosed items", "<ul>" + Repeat("<li>Item", 300) + "<li>Last</ul>"},
        {"unclosed paragraphs", Repeat("<p>Some words", 300) + "<p>Last"},
        {"unclosed cells and rows", "<table>" + rows + "<tr><td>Last</table>"},
        {"twenty levels", Repeat("<div>", 20) + "Last" + Repeat("</div>", 20)},
        {"three tables within each other", Repeat("<table><tr><td>", 3) + "Last" + Repeat("</td></tr></table>", 3)},
        {"angle brackets in a script, a comment and a value",
         "<script>if (a < b && c > d) {}</script><!-- <div><div> --><p title='a > b'>Last</p>"},
    };
    for (const auto& [name, html] : pages) {
        const PageLayout page = LayOut(html);
        EXPECT_FALSE(page.isCut) << name;
        ASSERT_FALSE(page.runs.empty()) << name;
        EXPECT_EQ(page.runs.back().text, "Last") << name;
    }
}

TEST(PageLayout, APageCutInItsWordsEndsBeforeTheWordThatWouldBeSplit) {
    // These are 100,000 characters in words of nine letters and a space. A cut inside a word would
    // leave an ending such as " abcd".
    const PageLayout page = LayOut("<p>" + Repeat("abcdefghi ", 10'000) + "</p>");
    ASSERT_TRUE(page.isCut);
    EXPECT_THAT(page.runs.back().text, testing::EndsWith(" abcdefghi"));
}

}  // namespace
