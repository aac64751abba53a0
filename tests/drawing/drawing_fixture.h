#pragma once

#include "engine/engine_fixture.h"
#include "engine/render/screenshot.h"
#include "platform/window.h"

namespace engine {

/// A base of its own, so that the context is made before the engine and outlives it.
struct OffscreenWindow {
    platform::Window window{{.isOffscreen = true}};
};

/// A running engine that can draw its 1280 by 720 pixels.
class DrawingTest : private OffscreenWindow, public EngineTest {
protected:
    Image DrawFrame() {
        RunFrames(1);
        _engine->Draw();
        return ReadScreen();
    }

    /// How many pixels from `min` up to `max` are close to `color`.
    static int CountPixels(const Image& frame, Color color, glm::ivec2 min, glm::ivec2 max) {
        int count = 0;
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) count += glm::distance(Vec3(frame.At({x, y})), Vec3(color)) < 0.1f;
        }
        return count;
    }
};

}  // namespace engine
