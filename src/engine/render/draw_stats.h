#pragma once

namespace engine {

/// What one frame handed to the device.
struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
};

}  // namespace engine
