#include <gmock/gmock.h>

#include "platform/window.h"

namespace {

TEST(StopNoticeTest, LinesBreakBetweenWordsAndBetweenJapaneseCharacters) {
    struct Case {
        std::string_view sentence;
        std::size_t width;
        std::string_view lines;
    };
    const Case cases[] = {
        {"The saved game /tmp/a/save.db cannot be opened just now.", 20,
         "The saved game\n/tmp/a/save.db\ncannot be opened\njust now."},
        {"a  b", 20, "a b"},
        {"a /a/very/long/folder/name b", 8, "a\n/a/very/long/folder/name\nb"},
        {"いまはセーブデータ /tmp/a/save.db を開けません。", 16,
         "いまはセーブデー\nタ\n/tmp/a/save.db\nを開けません。"},
        {"ほかのプログラムが、使用中です。", 8, "ほかのプ\nログラム\nが、使用\n中です。"},
    };
    for (const auto& [sentence, width, lines] : cases) {
        EXPECT_EQ(platform::BreakIntoLines(sentence, width), lines) << sentence;
    }
}

}  // namespace
