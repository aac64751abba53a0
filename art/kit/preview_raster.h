#pragma once

#include "kit/preview.h"

namespace art {

/// The colour and depth buffers behind Render().
class Raster {
public:
    Raster(const Camera& camera, const Shot& shot);

    /// `mesh` is in the world's space. Blended surfaces must come last.
    void Draw(const Mesh& mesh, const Material& material, Color tint);

    Picture Resolve() const;

private:
    /// A vertex in the camera's space.
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;
        float sunward;  ///< The cosine of the angle to the light.
    };
    using Triangle = std::array<Corner, 3>;

    void FillSky();
    void ClipAndFill(const Triangle& triangle, const Material& material);
    void Fill(const Triangle& triangle, const Material& material);
    void Shade(int index, float inverseDepth, const Corner& point, const Material& material);

    Shot _shot;
    int _width, _height;
    Vec3 _eye;
    glm::mat3 _toCamera;
    float _focalLengthPx;
    std::vector<Color> _colors;  ///< Premultiplied.
    std::vector<float> _inverseDepths;
};

/// The camera's right, up and forward directions, as columns.
glm::mat3 CameraAxes(const Camera& camera);

}  // namespace art
