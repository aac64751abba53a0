#include "engine/ui/text.h"

#include <fmt/core.h>

#include "engine/engine_fixture.h"
#include "engine/ui/queries.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/utf8.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

class TextTest : public EngineTest {
protected:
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
    EXPECT_EQ(ShownLines(*MakeText("Congratulations", {120, 200})), "Congratulations");

    const Handle<Text> label = MakeText("Congratulations", box);
    EXPECT_LT(label->Lines().letters[0].letter.size, 20);
    label->Layout().SetSize(label->PreferredSize());
    EXPECT_EQ(label->Lines().letters[0].letter.size, 20);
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
