/*
 * Draws triangles in software into a supersampled colour buffer with a matching inverse-depth
 * buffer, then averages the samples down to a picture. Draw() takes vertices into the camera's
 * space, where x is right, y is up and z is forward, and ClipAndFill() cuts triangles at the near
 * plane before Fill() divides by depth. Samples that pass the depth test go on to Shade(), which
 * writes the buffers. Resolve() only reads them, so it follows the last Draw().
 */
#include "kit/preview_raster.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr float kNearPlaneM = 0.05f;
// In the camera's space, so the light turns with the camera. Its length is about 1, so a dot
// product with a unit normal gives a cosine.
constexpr Vec3 kTowardsLight(-0.42f, 0.62f, -0.66f);  // Over the camera's left shoulder.
constexpr Vec3 kShadeColor(0.76f, 0.73f, 0.82f);
constexpr Color kZenithColor = Rgb(0x6db6f2), kHorizonColor = Rgb(0xe2f2fb);

Color Texel(const Picture& texture, int x, int y) {
    // A negative value has a negative remainder, hence the added size: -1 in a width of 4 gives 3.
    const auto wrap = [](int value, int size) { return (value % size + size) % size; };
    const std::uint8_t* pixel = &texture.pixels[(wrap(y, texture.height) * texture.width + wrap(x, texture.width)) * 4];
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]);
}

Color Sample(const Picture& texture, Vec2 uv) {
    // Taking off 0.5 puts texel centres at whole numbers: u = 0.5 in a width of 4 gives 1.5,
    // halfway between texels 1 and 2.
    const Vec2 point = uv * Vec2(texture.width, texture.height) - 0.5f;
    const glm::ivec2 cell(glm::floor(point));
    const Vec2 share = point - Vec2(cell);
    const auto row = [&](int y) { return glm::mix(Texel(texture, cell.x, y), Texel(texture, cell.x + 1, y), share.x); };
    return glm::mix(row(cell.y), row(cell.y + 1), share.y) / 255.0f;
}

/// Two soft tones, with a little plain shading so that flat faces stay apart.
Vec3 Light(float sunward) {
    return glm::mix(kShadeColor, Vec3(1), glm::smoothstep(0.05f, 0.4f, sunward)) * (0.95f + 0.05f * sunward);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

glm::mat3 CameraAxes(const Camera& camera) {
    const Vec3 forward = glm::normalize(camera.target - camera.position);
    // Straight up or down, the usual hint would be parallel to `forward` and their cross product
    // would have no direction.
    const Vec3 upHint = std::abs(forward.y) > 0.9999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Vec3 right = glm::normalize(glm::cross(upHint, forward));
    return {right, glm::cross(forward, right), forward};
}

Raster::Raster(const Camera& camera, const Shot& shot)
    : _shot(shot),
      _width(shot.width * shot.supersamples),
      _height(shot.height * shot.supersamples),
      _eye(camera.position),
      _toCamera(glm::transpose(CameraAxes(camera))),
      _focalLengthPx(_height / 2.0f / std::tan(glm::radians(camera.verticalFovDeg) / 2)),
      _colors(_width * _height, Color(0)),
      _inverseDepths(_width * _height, 0) {
    if (shot.sky) FillSky();
}

void Raster::FillSky() {
    for (int y = 0; y < _height; ++y) {
        // With the vector on the left, the matrix acts as its transpose and turns the direction
        // back into the world's space. One value serves the whole row because the camera has no
        // roll.
        const float elevation = (glm::normalize(Vec3(0, _height / 2.0f - y, _focalLengthPx)) * _toCamera).y;
        const Color color = glm::mix(kHorizonColor, kZenithColor, glm::smoothstep(0.0f, 0.5f, elevation));
        std::fill_n(_colors.begin() + y * _width, _width, color);
    }
}

void Raster::Draw(const Mesh& mesh, const Material& material, Color tint) {
    std::vector<Corner> corners;
    corners.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        corners.push_back({_toCamera * (vertex.position - _eye), vertex.uv, vertex.color * tint,
                           glm::dot(_toCamera * vertex.normal, kTowardsLight)});
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Triangle triangle = {corners[mesh.indices[i]], corners[mesh.indices[i + 1]], corners[mesh.indices[i + 2]]};
        const Vec3 first = triangle[0].position;
        // A front face has its cross product pointing back towards the eye, which is the origin
        // here. Edge-on triangles count as back faces.
        if (glm::dot(glm::cross(triangle[1].position - first, triangle[2].position - first), first) >= 0) {
            if (!material.doubleSided) continue;
            for (Corner& corner : triangle) corner.sunward = -corner.sunward;
        }
        ClipAndFill(triangle, material);
    }
}

void Raster::ClipAndFill(const Triangle& triangle, const Material& material) {
    // Cutting off one corner leaves four, which make two triangles; cutting off two leaves three,
    // and a triangle wholly behind the plane leaves none.
    std::array<Corner, 4> kept;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Corner &from = triangle[i], &to = triangle[(i + 1) % 3];
        const bool fromInside = from.position.z >= kNearPlaneM;
        if (fromInside) kept[count++] = from;
        if (fromInside == (to.position.z >= kNearPlaneM)) continue;
        const float share = (kNearPlaneM - from.position.z) / (to.position.z - from.position.z);
        kept[count++] = {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
                         glm::mix(from.color, to.color, share), glm::mix(from.sunward, to.sunward, share)};
    }
    for (int i = 2; i < count; ++i) Fill({kept[0], kept[i - 1], kept[i]}, material);
}

void Raster::Fill(const Triangle& triangle, const Material& material) {
    const auto& [a, b, c] = triangle;
    const Vec2 size(_width, _height);
    const Vec3 inverseDepths = 1.0f / Vec3(a.position.z, b.position.z, c.position.z);
    std::array<Vec2, 3> screen;
    for (int i = 0; i < 3; ++i) {
        screen[i] = size / 2.0f + Vec2(triangle[i].position) * Vec2(1, -1) * (_focalLengthPx * inverseDepths[i]);
    }
    const float area = Cross(screen[1] - screen[0], screen[2] - screen[0]);
    if (area == 0) return;

    // Only samples whose centres can lie inside are visited: an extent from 3.2 to 7.4 gives 3 up
    // to but not including 7. Clamping to the buffer comes before the conversion to int.
    const glm::ivec2 low(glm::clamp(glm::min(screen[0], glm::min(screen[1], screen[2])) + 0.5f, Vec2(0), size));
    const glm::ivec2 high(glm::clamp(glm::max(screen[0], glm::max(screen[1], screen[2])) + 0.5f, Vec2(0), size));
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Vec2 pixel(x + 0.5f, y + 0.5f);
            const Vec2 toA = screen[0] - pixel, toB = screen[1] - pixel, toC = screen[2] - pixel;
            // The area is signed, so dividing by it makes the shares positive inside a triangle of
            // either winding.
            Vec3 share = Vec3(Cross(toB, toC), Cross(toC, toA), Cross(toA, toB)) * (1 / area);
            if (share.x < 0 || share.y < 0 || share.z < 0) continue;

            // Inverse depth, unlike depth, is linear across the screen. Larger is nearer, and the
            // buffer's initial 0 is infinitely far.
            const float inverseDepth = glm::dot(share, inverseDepths);
            if (inverseDepth <= _inverseDepths[y * _width + x]) continue;
            // Corrects the shares for perspective. Halfway on screen between depths 1 and 3, the
            // inverse depth is 2/3 and the shares become 0.75 and 0.25.
            share *= inverseDepths / inverseDepth;
            const auto blend = [&](auto field) { return a.*field * share.x + b.*field * share.y + c.*field * share.z; };
            Shade(y * _width + x, inverseDepth,
                  {Vec3(0), blend(&Corner::uv), blend(&Corner::color), blend(&Corner::sunward)}, material);
        }
    }
}

void Raster::Shade(int index, float inverseDepth, const Corner& point, const Material& material) {
    Color color = glm::min(material.texture ? point.color * Sample(*material.texture, point.uv) : point.color, 1.0f);
    if (material.alpha == Material::Alpha::Cutout && color.a < 0.5f) return;

    const Color lit(material.unlit ? Vec3(color) : Vec3(color) * Light(point.sunward), 1);
    // Blending leaves the depth alone, so an opaque surface drawn later would overwrite it even
    // from behind. As `lit` has alpha 1, the mix keeps the buffer premultiplied.
    if (material.alpha == Material::Alpha::Blend) {
        _colors[index] = glm::mix(_colors[index], lit, color.a);
    } else {
        _colors[index] = lit;
        _inverseDepths[index] = inverseDepth;
    }
}

Picture Raster::Resolve() const {
    const int side = _shot.supersamples;
    Picture picture{_shot.width, _shot.height, std::vector<std::uint8_t>(_shot.width * _shot.height * 4)};
    for (int y = 0; y < _shot.height; ++y) {
        for (int x = 0; x < _shot.width; ++x) {
            Color sum(0);
            for (int row = y * side; row < (y + 1) * side; ++row) {
                for (int column = x * side; column < (x + 1) * side; ++column) sum += _colors[row * _width + column];
            }
            if (sum.a == 0) continue;
            // Dividing by the summed alpha undoes the premultiplying, so edges don't darken: two
            // opaque red samples out of four give full red at alpha 0.5.
            const Color color = glm::clamp(Color(Vec3(sum) / sum.a, sum.a / (side * side)), 0.0f, 1.0f);
            for (int i = 0; i < 4; ++i) picture.pixels[(y * _shot.width + x) * 4 + i] = std::lround(color[i] * 255);
        }
    }
    return picture;
}

}  // namespace art
