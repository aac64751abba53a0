/*
 * Turns shade into vertex colours by casting rays at the scenery. Enclosure and SunShadow each
 * rate one point from 0 to 1, and Shaded blends a colour towards kShadeColor by such a figure.
 * Cover samples both over a panel and meshes the result, while Darken puts enclosure alone on the
 * vertices a mesh already has. LightIndoors overwrites the normals, so it must come after Darken,
 * which aims its rays by them.
 */
#include "architecture/shade.h"

#include "architecture/sample_grid.h"
#include "kit/shapes.h"

namespace art {
namespace {

/// The rotation of the game's sun.
constexpr Vec3 kSunEuler{50, 65, 0};

/// What full shade multiplies a colour by: cool rather than black.
constexpr Color kShadeColor{0.46f, 0.49f, 0.63f, 1};

constexpr int kRayCount = 10;
constexpr float kLiftM = 0.012f;
constexpr float kSunReachM = 70;
constexpr float kSunShadowDepth = 0.46f;
constexpr float kMeshReachM = 0.45f;
constexpr float kMeshShadeDepth = 0.5f;

/// Panels overlap by this much, because their rims share no vertices and the sky would sparkle through.
constexpr float kOverlapM = 0.002f;

struct Sampling {
    float stepM, reachM, tolerance;
};
constexpr Sampling kIndoors{0.4f, 1.0f, 0.11f};
constexpr Sampling kOutdoors{0.7f, 1.2f, 0.14f};

/// A spiral over the hemisphere round +z, denser towards its pole.
const std::array<Vec3, kRayCount> kRays = [] {
    constexpr float kGoldenAngle = 2.399963f;
    std::array<Vec3, kRayCount> rays;
    for (int i = 0; i < kRayCount; ++i) {
        // The root spreads the points evenly over the disc, so once lifted to the hemisphere they
        // favour the pole by the cosine, and Enclosure can take a plain average.
        const float radius = std::sqrt((i + 0.5f) / kRayCount);
        rays[i] = {radius * std::cos(i * kGoldenAngle), radius * std::sin(i * kGoldenAngle),
                   std::sqrt(1 - radius * radius)};
    }
    return rays;
}();

const Vec3 kTowardsSun = Euler(kSunEuler) * Vec3(0, 0, -1);

Color Shaded(Color color, float shade) { return color * glm::mix(Color(1), kShadeColor, shade); }

}  // namespace

Shape Panel::Unshaded() const {
    return Quad(corner, corner + across, corner + across + along, corner + along).Paint(color);
}

float Shade::Enclosure(Vec3 point, Vec3 normal, float reach) const {
    // The second axis steps in for normals close to vertical, where a cross product with +y would
    // shrink to nothing and could not be normalized.
    const Vec3 tangent = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    const glm::mat3 frame(tangent, glm::cross(normal, tangent), normal);
    float sum = 0;
    for (const Vec3 ray : kRays) {
        if (const auto hit = _scenery.Cast(point, frame * ray, reach)) {
            // Near hits count most: one at half the reach adds 0.75, one at the full reach adds
            // nothing.
            sum += 1 - hit->distance * hit->distance / (reach * reach);
        }
    }
    return sum / kRayCount;
}

float Shade::SunShadow(Vec3 point, Vec3 normal) const {
    // A face that is turned away is dimmed by the renderer already.
    if (glm::dot(normal, kTowardsSun) <= 0) return 0;
    return _scenery.Cast(point, kTowardsSun, kSunReachM) ? 1 : 0;
}

Shape Shade::Cover(const Panel& panel, bool outdoors) const {
    const Sampling& sampling = outdoors ? kOutdoors : kIndoors;
    const Vec3 normal = glm::normalize(glm::cross(panel.across, panel.along));
    const Vec2 size(glm::length(panel.across), glm::length(panel.along));
    // At least one cell each way: indoors a panel of 2 by 0.1 m gets 5 by 1.
    SampleGrid grid(glm::max(glm::round(size / sampling.stepM), 1.0f));
    const auto place = [&](SampleGrid::Point point, float margin) {
        const Vec2 share = glm::mix(-margin / size, 1.0f + margin / size, Vec2(point) / Vec2(grid.Cells()));
        return panel.corner + panel.across * share.x + panel.along * share.y;
    };

    for (SampleGrid::Point point(0); point.y <= grid.Cells().y; ++point.y) {
        for (point.x = 0; point.x <= grid.Cells().x; ++point.x) {
            // Rays start a little inside the rim and off the face, clear of the panel itself and
            // of those that meet it at its edges.
            const Vec3 at = place(point, -kLiftM) + normal * kLiftM * 3.0f;
            const float sun = outdoors ? kSunShadowDepth * SunShadow(at, normal) : 0;
            // Enclosure closes part of the gap between the sun's shadow and full shade, so the
            // result cannot pass 1: 0.46 with an enclosure of 0.4 gives 0.46 + 0.54 * 0.3, about
            // 0.62.
            grid[point] = glm::mix(sun, 1.0f, 0.75f * Enclosure(at, normal, sampling.reachM));
        }
    }
    grid.Blur();

    Shape shape;
    for (const auto& triangle : grid.Triangulate(sampling.tolerance)) {
        for (const SampleGrid::Point point : triangle) {
            shape.indices.push_back(shape.vertices.size());
            shape.vertices.push_back({place(point, kOverlapM), normal, {}, Shaded(panel.color, grid[point])});
        }
    }
    return shape;
}

void Shade::Darken(Mesh& mesh) const {
    for (Vertex& vertex : mesh.vertices) {
        const float enclosure = Enclosure(vertex.position + vertex.normal * kLiftM, vertex.normal, kMeshReachM);
        vertex.color = Shaded(vertex.color, kMeshShadeDepth * enclosure);
    }
}

void LightIndoors(Mesh& mesh) {
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 normal = vertex.normal;
        // An upward normal adds nothing, a ceiling or a wall that faces x gets 0.1 and a wall that
        // faces z gets 0.2, so neighbouring walls differ.
        vertex.color = Shaded(vertex.color, 0.1f * (1 - std::max(normal.y, 0.0f)) + 0.1f * normal.z * normal.z);
        vertex.normal = glm::normalize(kTowardsSun + normal * 0.6f);
    }
}

}  // namespace art
