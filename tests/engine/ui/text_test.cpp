/*
 * Checks text from its markup to the place of each letter: tags are parsed into letters with a
 * size, a color and a weight, lines are broken and shrunk to a box, and pairs of letters are
 * kerned. The parser and the kerning table are tested alone, without the engine. The other tests
 * lay out a real label and read its letters back, so their widths depend on the font in use.
 */
#include "engine/ui/text.h"

#include <fmt/core.h>

#include "engine/engine_fixture.h"
#include "engine/ui/queries.h"
#include "engine/ui/text/kerning.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/utf8.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
    // The settings come after the size within the same braces, so a test can add `shrink: false`.
    // Without it, a text too large for its box gets smaller letters instead of the breaks or gaps
    // a test is after.
    static Handle<Text> MakeText(std::string_view text, Vec2 size, std::string_view settings = "") {
        const ObjectHandle object = Make(fmt::format("components: {{Text: {{size: 20, {}}}}}", settings));
        const Handle<Text> label = object->GetComponent<Text>();
        label->Layout().SetSize(size);
        label->SetText(text);
        return label;
    }

    /// The letters as they are shown, with "|" between the lines.
    static std::string ShownLines(const Text& label) {
        std::u32string shown;
        float baseline = 0;
        for (const auto& [letter, pen] : label.Lines().letters) {
            // A new line is known only by its pen's height, as the letters hold no line breaks.
            // Nor do they hold spaces, so "go to" is shown as "goto".
            if (!shown.empty() && pen.y != baseline) shown += U'|';
            shown += letter.character;
            baseline = pen.y;
        }
        return EncodeUtf8(shown);
    }
};

TEST(RichText, TagsNestByKindAndNeedNotBeClosed) {
    const auto letters = ParseRichText("a<size=30>b<color=#FF0000><size=12>c</size>あ</size><b>d</color></color>e", 20);
    const std::optional<Color> red = Rgb(0xff0000);
    using testing::FieldsAre;
    // Each kind of tag has its own stack: the first </size> ends 12 and brings back 30 while red
    // goes on, and the second brings back 20. The </color> too many does nothing, and <b>, never
    // closed, lasts to the end.
    EXPECT_THAT(letters, ElementsAre(FieldsAre(U'a', 20, std::nullopt, false), FieldsAre(U'b', 30, std::nullopt, false),
                                     FieldsAre(U'c', 12, red, false), FieldsAre(U'あ', 30, red, false),
                                     FieldsAre(U'd', 20, red, true), FieldsAre(U'e', 20, std::nullopt, true)));
}

TEST(RichText, WhatIsNoTagStaysText) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 < 2 <b>> 0", "1 < 2 > 0"},
        {"(>_<)<size=9>!", "(>_<)!"},
        {"<size=><size=-3><size=nan>", "<size=><size=-3><size=nan>"},
        {"<color=#12><color=#GGGGGG>", "<color=#12><color=#GGGGGG>"},
        {"one<br>two<size=2", "one\ntwo<size=2"},
        {"\xe3\x81<b>\xff😀", "\uFFFD\uFFFD\uFFFD😀"},
    };
    // A tag with a value that cannot be used is shown as written, and so is one cut off by the
    // end. Each byte of broken UTF-8 becomes a replacement character of its own, here two before
    // the tag and one after.
    for (const auto& [text, shown] : cases) EXPECT_EQ(StripTags(text), shown);
}

TEST_F(TextTest, LinesBreakWhereEachLanguageAllows) {
    // The box holds four kana a line.
    const std::pair<const char*, const char*> cases[] = {
        {"あいうえおか", "あいうえ|おか"},
        {"あいうえ。お", "あいう|え。お"},
        {"あいうシュー", "あいう|シュー"},
        {"あいう「え」", "あいう|「え」"},
        {"あい100枚", "あい|100枚"},
        {"学校へ移動する", "学校へ|移動する"},
        {"黄色コイン", "黄色|コイン"},
        {"あい\nう", "あい|う"},
        {"go to school", "goto|school"},
        {"go to sc<b>ho</b>ol", "goto|school"},
        {"WWWWWW", "WWW|WWW"},
    };
    // Four kana of 20 take 80 of the 82. A line may not start with 。 or a small kana nor end with
    // 「, so a letter moves down with them, and 100 stays with its counter. A tag inside a word
    // allows no break. Only a word wider than the whole box, as the W's are in 70, is broken
    // between its letters.
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(ShownLines(*MakeText(text, {text[0] == 'W' ? 70 : 82, 200}, "shrink: false")), lines);
    }
}

TEST_F(TextTest, ShrinksUntilItFitsAndKeepsWordsWhole) {
    const Vec2 box(120, 40);
    for (const char* text : {"Formation-change!!", "<size=60>Big</size> and small", "one\ntwo\nthree\nfour",
                             "コインはクエストクリアや動画視聴などで貯められます"}) {
        const Vec2 size = MakeText(text, box)->Lines().size;
        EXPECT_LE(size.x, box.x + 0.1f) << text;
        EXPECT_LE(size.y, box.y + 0.1f) << text;
        EXPECT_GT(std::max(size.x / box.x, size.y / box.y), 0.9f) << "shrunk more than it had to: " << text;
    }
    // The box has height for a second line, but a word is shrunk before it is broken.
    EXPECT_EQ(ShownLines(*MakeText("Congratulations", {120, 200})), "Congratulations");

    const Handle<Text> label = MakeText("Congratulations", box);
    EXPECT_LT(label->Lines().letters[0].letter.size, 20);
    // The preferred size is that of the text unshrunk, so a box of that size must bring the
    // letters back to 20.
    label->Layout().SetSize(label->PreferredSize());
    EXPECT_EQ(label->Lines().letters[0].letter.size, 20);
}

TEST(Kerning, ReadsPairsOfGlyphsAndPairsOfClasses) {
    // Two kerning lookups: glyph 5 before 7 by -80; glyphs 10 and 11 before 20 and 21, through an extension, by -30.
    const std::vector<std::uint16_t> parts[] = {
        {1, 0, 0, 10, 26},                   // the header: features at 10, lookups at 26
        {1, 0x6b65, 0x726e, 8, 0, 2, 0, 1},  // "kern", with lookups 0 and 1
        {2, 6, 38},                          // the lookups, at 32 and 64
        {2, 0, 1, 8},                        // pairs of glyphs
        {1, 12, 4, 0, 1, 18, 1, 1, 5, 1, 7, 0xffb0},
        {9, 0, 1, 8, 1, 2, 0, 8},  // an extension, to pairs of classes
        {2, 24, 4, 0, 34, 46, 2, 2, 0, 0, 0, 0xffe2},
        {2, 1, 10, 12, 0},  // their coverage, and the classes on each side
        {1, 10, 3, 1, 1, 0},
        {2, 1, 20, 21, 1},
    };
    // Words are stored high byte first, and adjustments are signed: 0xffb0 is -80. The offsets
    // within the parts count bytes from the start of their own table, so a word added or removed
    // shifts all that follows.
    std::vector<std::uint8_t> table;
    for (const auto& part : parts) {
        for (const std::uint16_t word : part) table.insert(table.end(), {std::uint8_t(word >> 8), std::uint8_t(word)});
    }

    struct Case {
        unsigned left, right;
        int adjustment;
    };
    constexpr Case kCases[] = {{5, 7, -80},   {5, 8, 0},   {7, 5, 0}, {10, 21, -30},
                               {11, 20, -30}, {12, 20, 0}, {10, 7, 0}};
    const Kerning kerning(table);
    for (const auto [left, right, adjustment] : kCases) EXPECT_EQ(kerning.Between(left, right), adjustment) << left;

    // The last word holds the class of glyphs 20 and 21. Without it the pair must read as
    // unkerned, not from past the end.
    const std::vector<std::uint8_t> cutShort(table.begin(), table.end() - 2);
    EXPECT_EQ(Kerning(cutShort).Between(11, 20), 0) << "a table cut short";
    EXPECT_EQ(Kerning(std::vector<std::uint8_t>{}).Between(5, 7), 0);
}

TEST_F(TextTest, PairsOfLettersKernInOneSize) {
    // The distance between two pens is the first letter's advance and the kerning, so an unkerned
    // pair gives the width of T alone.
    const auto gap = [](std::string_view text) {
        const auto& letters = MakeText(text, {400, 100}, "shrink: false")->Lines().letters;
        return letters.at(1).pen.x - letters.at(0).pen.x;
    };
    const float capitalT = MakeText("T", {400, 100})->Lines().size.x;
    EXPECT_LT(gap("To"), capitalT - 1);
    EXPECT_LT(gap("Ta"), capitalT - 1);
    EXPECT_FLOAT_EQ(gap("TH"), capitalT);
    // What counts is the size itself, not the tag: 20 within 20 still kerns, 30 does not.
    EXPECT_FLOAT_EQ(gap("T<size=20>o"), gap("To"));
    EXPECT_FLOAT_EQ(gap("T<size=30>o"), capitalT);
}

TEST_F(TextTest, FollowsTheLanguageUntilTheCodeSetsIt) {
    const Handle<Text> label =
        Make("components: {Canvas: {}, Text: {text: {en: <b>Yes, ja: はい}}}")->GetComponent<Text>();
    EXPECT_EQ(ShownLines(*label), "Yes");
    SetLanguage("ja");
    EXPECT_EQ(ShownLines(*label), "はい");
    label->SetText("<b>Yes");
    EXPECT_THAT(VisibleTexts(), ElementsAre("Yes"));
    label->SetEnabled(false);
    EXPECT_THAT(VisibleTexts(), ElementsAre());
}

}  // namespace
}  // namespace engine::ui
