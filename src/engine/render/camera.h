#pragma once

#include <array>

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Looks along its object's +z. The object's scale does not matter.
class Camera final : public Component {
public:
    enum class Background { Sky, Solid };

    float fieldOfViewDeg = 60;  ///< From the bottom of the screen to the top.
    float nearClip = 0.3f;      ///< At or beyond `farClip`, only the background is drawn.
    float farClip = 200;

    /// For each layer, the distance beyond which its objects are not drawn; 0 for no limit but `farClip`.
    std::array<float, kLayerCount> cullDistances{};

    Background background = Background::Sky;
    Color backgroundColor = kBlack;  ///< When solid. The haze takes it on too.
    TexturePtr backdrop;             ///< When set, this picture covers the background, cropped to fit.

    /// Below 1, the scene is drawn at this fraction of the screen's size and stretched. The UI stays sharp.
    float renderScale = 1;

    Mat4 WorldToClip() const;

    /// x and y in pixels from the screen's bottom left corner; z is the depth, negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;

    /// Takes `fieldOfView`, `near`, `far`, `background` (`sky` or a colour) and `backdrop` (a picture's path).
    void Load(const Properties& settings) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The camera that draws the scene: the one that has been running longest. Empty when there is none.
Handle<Camera> MainCamera();

}  // namespace engine
