/*
 * Pins the cipher to a fixed output for a fixed key and start value, and Base64 to exact texts, so
 * that a change in either format shows at once.
 */
#include "platform/net/cipher.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr std::string_view kKey = "0123456789abcdefghijklmnopqrstuv";
constexpr std::string_view kIv = "12345678901234567890123456789012";

TEST(Cipher, GivesTheKnownAnswerAndKeepsItsPadding) {
    const std::string plain = "coin\t500\ngem\t3\nremoveAdsEndTime\t1";
    const std::string bytes = Encipher(plain, kKey, kIv).value();

    std::string hex;
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    EXPECT_EQ(hex,
              "f1417e8b01813462768667de3e2e5f7dd6a4eb9923ffe2aa2f27cc1b5d8c235a"
              "64bcf6e232af9b7420163b64c7cfafe350c1b2670b537f3efdd627e2ba649b2c");
    // The 33 bytes of text fill up to two blocks of 32, and the 31 zeros added are not taken off
    // again.
    EXPECT_EQ(Decipher(bytes, kKey, kIv), plain + std::string(31, '\0'));

    EXPECT_EQ(Encipher("", kKey, kIv), "");
    // Input that already ends on a block border gets no further block.
    EXPECT_EQ(Encipher(kKey, kKey, kIv)->size(), 32u);
    EXPECT_EQ(Decipher("not a block", kKey, kIv), std::nullopt);
}

TEST(Cipher, Base64IsStrict) {
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(ToBase64(bytes), text);
        // A line end after the text is allowed, even after an empty one.
        EXPECT_EQ(FromBase64(text + "\r\n"), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "<br>"}) EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace platform
