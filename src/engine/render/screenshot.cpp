/*
 * Reads the drawn frame back into an Image, top row first and fully opaque, and queues receivers
 * for a coming frame on the shared rendering state.
 */
#include "engine/render/screenshot.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/engine.h"
#include "engine/render/render_world.h"

namespace engine {

Image ReadScreen() {
    Image image = Image::Blank(ScreenSize());
    glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // The device counts rows from the bottom, and the screen's alpha means nothing.
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{image.size.x} * Image::kBytesPerPixel;
    // Rows trade places in pairs from the outside in, and an odd middle one stays put: of 5 rows,
    // 0 swaps with 4 and 1 with 3.
    for (int row = 0; row < image.size.y / 2; ++row) {
        const auto top = image.pixels.begin() + row * rowBytes;
        std::swap_ranges(top, top + rowBytes, image.pixels.end() - (row + 1) * rowBytes);
    }
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::kBytesPerPixel) image.pixels[alpha] = 255;
    return image;
}

void CaptureNextFrame(std::function<void(Image)> receiver) {
    Rendering().captureReceivers.push_back(std::move(receiver));
}

}  // namespace engine
