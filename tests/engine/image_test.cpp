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

}  // namespace
}  // namespace engine
