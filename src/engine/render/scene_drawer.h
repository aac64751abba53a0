#pragma once

#include <GLES3/gl3.h>

#include "engine/engine.h"
#include "engine/render/render_world.h"

namespace engine {

class SceneDrawer {
public:
    void Draw(const RenderWorld&, DrawStats&) {
        glViewport(0, 0, ScreenSize().x, ScreenSize().y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

}  // namespace engine
