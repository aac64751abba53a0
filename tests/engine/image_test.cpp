#include "engine/render/image.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Half-clear pixels keep their own colour, neither premultiplied nor moved by any gamma.
TEST(ImageTest, APngComesBackAsItWasWritten) {
    const Image picture{
        {3, 2}, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 1, 10, 200, 30, 0, 250, 250, 250, 254, 77, 66, 55, 200}};
    const Image read = Image::Decode(picture.EncodePng());
    EXPECT_EQ(read.size, picture.size);
    EXPECT_THAT(std::vector(read.pixels.begin(), read.pixels.end()),
                testing::ElementsAreArray(picture.pixels.begin(), picture.pixels.end()));

    const std::string file = picture.EncodePng();
    for (const std::string& damaged : {file.substr(0, file.size() / 2), file.substr(0, 40) + std::string(30, 'x')}) {
        EXPECT_THROW(Image::Decode(damaged), std::runtime_error);
    }
    EXPECT_THROW(Image().EncodePng(), std::runtime_error);
}

Image Filled(glm::ivec2 size, std::initializer_list<std::uint8_t> rgba) {
    Image image = Image::Blank(size);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = std::data(rgba)[i % 4];
    return image;
}

// Each level has the size the device expects, down to one pixel, however odd the sides; and a flat colour stays
// exactly that colour, so that nothing darkens with distance.
TEST(ImageTest, HalvingGoesDownToOnePixelAndKeepsAFlatColour) {
    const struct {
        glm::ivec2 size;
        std::vector<glm::ivec2> levels;
    } cases[] = {
        {{4, 4}, {{2, 2}, {1, 1}}},
        {{560, 192}, {{280, 96}, {140, 48}, {70, 24}, {35, 12}, {17, 6}, {8, 3}, {4, 1}, {2, 1}, {1, 1}}},
        {{1, 7}, {{1, 3}, {1, 1}}},
        {{1, 1}, {{1, 1}}},
    };
    for (const auto& [size, levels] : cases) {
        Image image = Filled(size, {200, 17, 90, 255});
        for (const glm::ivec2 level : levels) {
            image.Halve();
            ASSERT_EQ(image.size, level) << size.x << "×" << size.y;
            ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(level.x * level.y * Image::kBytesPerPixel));
            for (std::size_t i = 0; i < image.pixels.size(); ++i) {
                ASSERT_EQ(image.pixels[i], std::data({200, 17, 90, 255})[i % 4]) << size.x << "×" << size.y;
            }
        }
    }
}

TEST(ImageTest, APixelOfTheLevelBelowAveragesWhatItCovers) {
    Image square{{2, 2}, {0, 0, 0, 0, 255, 255, 255, 255, 100, 0, 50, 255, 0, 10, 0, 1}};
    square.Halve();
    EXPECT_THAT(std::vector(square.pixels.begin(), square.pixels.end()), testing::ElementsAre(89, 66, 76, 128));

    // A wider picture, halved in its own buffer: every pixel below is its own two by two, rounded to the nearest.
    Image wide = Image::Blank({6, 4});
    for (std::size_t i = 0; i < wide.pixels.size(); ++i) wide.pixels[i] = static_cast<std::uint8_t>(i * 37 % 251);
    const Image original = wide;
    const auto byteAt = [&](int x, int y, int channel) { return original.pixels[(y * 6 + x) * 4 + channel]; };
    wide.Halve();
    ASSERT_EQ(wide.size, glm::ivec2(3, 2));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = byteAt(2 * x, 2 * y, channel) + byteAt(2 * x + 1, 2 * y, channel) +
                                byteAt(2 * x, 2 * y + 1, channel) + byteAt(2 * x + 1, 2 * y + 1, channel);
                EXPECT_EQ(wide.pixels[(y * 3 + x) * 4 + channel], (sum + 2) / 4) << x << ", " << y << ", " << channel;
            }
        }
    }

    // An odd side: the middle pixel is shared by both halves, and nothing shifts or falls off the edge.
    Image row = Image::Blank({5, 1});
    for (const int x : {0, 2, 4}) row.pixels[x * 4] = 250;
    row.Halve();
    ASSERT_EQ(row.size, glm::ivec2(2, 1));
    for (const int x : {0, 1}) EXPECT_NEAR(row.pixels[x * 4], (250 + 0 + 125) / 2.5, 1) << x;

    Image column = Filled({1, 3}, {0, 0, 0, 255});
    column.pixels[4] = 255;
    column.Halve();
    EXPECT_EQ(column.pixels[0], 85);
}

}  // namespace
}  // namespace engine
