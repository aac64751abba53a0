/*
 * Lays out the report card and the ranking, in both languages, with a name as long as the input
 * field allows, and checks the resulting text runs. No two runs may overlap, and a name broken
 * over two lines must stay in its column. The layout needs no real font, since WidthOf stands in
 * for one.
 */
#include "server/pages.h"

#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "engine/ui/text/utf8.h"
#include "platform/web/page_layout.h"

namespace server {
namespace {

using platform::PageLayout;

// The web view's size in page pixels, and the widths of the game's typeface: Japanese letters are square.
constexpr engine::Vec2 kViewSize{800, 428};

// Letters from U+2E80 on are as wide as the font size, and the others take 0.6 of it: "山a" at size
// 20 is 20 + 12 = 32 wide.
float WidthOf(const std::string& text, float fontSize) {
    float width = 0;
    for (const char32_t letter : engine::ui::DecodeUtf8(text)) width += fontSize * (letter >= 0x2e80 ? 1.0f : 0.6f);
    return width;
}

// Areas overlap only if they do so on both axes. The comparisons are strict, so one that ends at x
// = 100 does not overlap another that starts there.
bool Overlap(const PageLayout::Area& a, const PageLayout::Area& b) {
    const engine::Vec2 aEnd = a.corner + a.size;
    const engine::Vec2 bEnd = b.corner + b.size;
    return a.corner.x < bEnd.x && b.corner.x < aEnd.x && a.corner.y < bEnd.y && b.corner.y < aEnd.y;
}

// The input field takes twenty letters.
const std::string kLongestName = "山田さくら子の大冒険スペシャルですよね！";

TEST(PlayerPages, GiveTheLongestNameRoomOfItsOwn) {
    const Standings noOneElse;
    const struct {
        std::string_view page;
        std::function<std::string(const Fields&)> make;
    } pages[] = {
        {"report card", ReportCardPage},
        {"ranking", [&](const Fields& query) { return RankingPage(query, noOneElse); }},
    };
    for (const auto& [pageName, make] : pages) {
        for (const std::string lang : {"jp", "en"}) {
            const PageLayout page = platform::LayOutPage(make(Fields({{"lang", lang},
                                                                      {"charaName", kLongestName},
                                                                      {"firstBootDate", "2026/12/29 07:59:26"},
                                                                      {"playTime", "00:16:16"},
                                                                      {"coin", "621"}})),
                                                         kViewSize, WidthOf);

            for (auto a = page.runs.begin(); a != page.runs.end(); ++a) {
                // Starting after `a` compares each pair once, and no run with itself.
                for (auto b = a + 1; b != page.runs.end(); ++b) {
                    EXPECT_FALSE(Overlap(a->area, b->area))
                        << pageName << ", " << lang << ": " << a->text << " and " << b->text;
                }
            }

            // A name that takes two lines keeps them in one column.
            std::vector<const PageLayout::Run*> nameRuns;
            for (const PageLayout::Run& run : page.runs) {
                // The layout may have split the name, so a run belongs to it if its text is a
                // piece of the name.
                if (kLongestName.find(run.text) != std::string::npos) nameRuns.push_back(&run);
            }
            // front() below needs at least one run.
            ASSERT_FALSE(nameRuns.empty()) << pageName;
            const float nameStart = nameRuns.front()->area.corner.x;
            for (const PageLayout::Run* run : nameRuns) {
                EXPECT_GE(run->area.corner.x, nameStart) << pageName << ", " << lang << ": " << run->text;
            }
        }
    }
}

}  // namespace
}  // namespace server
