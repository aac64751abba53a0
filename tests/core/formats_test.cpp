/*
 * Compares the text helpers and the choice of the first quality level with fixed results, without
 * starting the game.
 */
#include <gmock/gmock.h>

#include "core/first_boot.h"
#include "core/text.h"

namespace {

TEST(Formats, WriteNumbersAndCleanTexts) {
    // The eighths are exact in binary and so are true ties, which go to the even digit: 0.125 to
    // 0.12, 0.375 to 0.38. Hours run on past 24 and past two digits, and a "<" that opens no tag
    // stays.
    const std::pair<std::string, std::string_view> cases[] = {
        {Com::AddComma(-123456), "-123,456"},
        {Com::GetSecToStrTime(3725), "01:02:05"},
        {Com::GetSecToStrTime(360000), "100:00:00"},
        {Com::GetRound(2), "2"},
        {Com::GetRound(0.125f), "0.12"},
        {Com::GetRound(0.375f), "0.38"},
        {Com::AddZero(1.5f), "1.50"},
        {Com::RemHTML("<size=9>a</size>\nb < c"), "ab < c"},
        {Com::URLencode("a b&あ~"), "a%20b%26%E3%81%82~"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(FirstLaunch, QualityFollowsTheMemory) {
    EXPECT_EQ(FirstBoot::DefaultQuality(false, 2048), 1);
    // With the same memory as the line above, the flag alone lifts the level from 1 to 2.
    EXPECT_EQ(FirstBoot::DefaultQuality(true, 2048), 2);
    EXPECT_EQ(FirstBoot::DefaultQuality(false, 4096), 2);
    EXPECT_EQ(FirstBoot::DefaultQuality(false, 6000), 3);
}

}  // namespace
