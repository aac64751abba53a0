/*
 * Turns a Mesh into one glTF primitive. Each vertex becomes a mirrored and rounded StoredVertex,
 * triangles without an area are dropped, equal vertices are welded, and both lists are reordered
 * for drawing. Only then is each field copied into an accessor of its own. The input is checked
 * before the first write to the Document, so a mesh that is rejected or comes out empty adds
 * nothing to it.
 */
#include "kit/gltf_primitive.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_precision.hpp>
#include <meshoptimizer.h>

namespace art::gltf {
namespace {

/// A vertex as the file holds it. It has no padding, so equal vertices have equal bytes.
struct StoredVertex {
    // Fields that the Attributes leave out stay 0 in every vertex, so differences in them do not
    // prevent a weld.
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};
    glm::u16vec4 color{0};  ///< Linear values band in 8 bits.
    glm::u8vec4 joints{0};
    glm::u8vec4 weights{0};
};
// 12 + 12 + 8 + 8 + 4 + 4 bytes. Welding compares raw memory, so a new field must not bring
// padding with it.
static_assert(sizeof(StoredVertex) == 48);

/// Rounds away the noise that would keep equal values from welding, and the sign of zero with it.
Vec3 Snapped(Vec3 value, float stepsPerUnit) { return glm::round(value * stepsPerUnit) / stepsPerUnit + 0.0f; }

/// glTF wants each joint once, joint 0 where the weight is 0, and weights that add up exactly.
void StoreWeights(const Vertex& vertex, const std::vector<int>& skinJoints, StoredVertex& stored) {
    // Negative weights count as 0, just as JointsOf ignores them.
    Vec4 weights = glm::max(vertex.weights, 0.0f);
    // Moves the weight of a repeated joint to its first slot: joints 5, 7, 5, 0 with weights 0.25,
    // 0.5, 0.25, 0 end up with 0.5, 0.5, 0, 0.
    for (int i = 1; i < 4; ++i) {
        const auto first = std::ranges::find(vertex.joints, vertex.joints[i]) - vertex.joints.begin();
        if (first != i) weights[first] += std::exchange(weights[i], 0.0f);
    }
    const float total = weights.x + weights.y + weights.z + weights.w;
    // Written as a negation so that NaN is rejected too.
    if (!(total > 0)) throw std::invalid_argument("a skinned vertex has no weights");

    // Rounds the running sum instead of each weight, so the shares always add up to 255. Four
    // weights of 0.25 give running sums of 64, 128, 191 and 255, hence shares of 64, 64, 63 and
    // 64.
    float sum = 0;
    long spent = 0;
    for (int i = 0; i < 4; ++i) {
        sum += weights[i];
        const long share = std::lround(sum / total * 255) - spent;
        if (share == 0) continue;
        spent += share;
        stored.weights[i] = share;
        // The position in the skin's list, not the node: with joints 2, 5, 9, node 5 is stored as
        // 1. The search always hits, because JointsOf collected every joint that has a positive
        // weight.
        stored.joints[i] = std::ranges::lower_bound(skinJoints, vertex.joints[i]) - skinJoints.begin();
    }
}

StoredVertex Store(const Vertex& vertex, const Attributes& attributes) {
    // One infinite or NaN coordinate makes the length so too, which covers all three at once.
    if (!std::isfinite(glm::length(vertex.position))) throw std::invalid_argument("a position is not finite");
    // A grid of 1/65536 of a metre, about 0.015 mm.
    StoredVertex stored{.position = Snapped(Mirrored(vertex.position), 65536)};
    if (attributes.shading) {
        // A normal too short to have a direction is replaced by straight up, as normalising it
        // could yield NaN.
        const Vec3 normal = glm::length(vertex.normal) > 1e-12f ? glm::normalize(vertex.normal) : Vec3(0, 1, 0);
        // Rounding changes the length slightly and glTF wants unit normals, hence the second
        // normalisation. Equal rounded values still give equal results.
        stored.normal = glm::normalize(Snapped(Mirrored(normal), 512));
        // Rounding to 255 screen steps first lets nearly equal colours weld. The 16 bits then keep
        // those steps apart once they are linear.
        stored.color = glm::round(Linear(glm::round(vertex.color * 255.0f) / 255.0f) * 65535.0f);
    }
    if (attributes.uvs) stored.uv = vertex.uv;
    if (attributes.skinJoints) StoreWeights(vertex, *attributes.skinJoints, stored);
    return stored;
}

/// Mirroring turns triangles inside out, which swapping two corners undoes.
std::vector<std::uint32_t> StoreTriangles(const Mesh& mesh, const std::vector<StoredVertex>& vertices) {
    if (mesh.indices.size() % 3 != 0) throw std::invalid_argument("a mesh ends in part of a triangle");
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // The checked access throws for an index beyond the vertices.
        const Vec3 corner = vertices.at(a).position;
        // Measured on the rounded positions, so a triangle that collapses on the grid is dropped
        // as well.
        if (glm::cross(vertices.at(b).position - corner, vertices.at(c).position - corner) == Vec3(0)) continue;
        indices.insert(indices.end(), {a, c, b});
    }
    return indices;
}

// Works in place and needs at least one triangle. Two triangles that share an edge come in with
// six vertices and leave with four, if the shared corners agree in every field.
void WeldAndOrder(std::vector<StoredVertex>& vertices, std::vector<std::uint32_t>& indices) {
    constexpr std::size_t kStride = sizeof(StoredVertex);
    std::vector<std::uint32_t> remap(vertices.size());
    const std::size_t count = meshopt_generateVertexRemap(remap.data(), indices.data(), indices.size(), vertices.data(),
                                                          vertices.size(), kStride);
    // The indices and the vertices must both go through the same table, or triangles would point
    // at the wrong corners.
    meshopt_remapIndexBuffer(indices.data(), indices.data(), indices.size(), remap.data());
    meshopt_remapVertexBuffer(vertices.data(), vertices.data(), vertices.size(), kStride, remap.data());
    // Cuts off the duplicates and the vertices that no remaining triangle uses.
    vertices.resize(count);
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), count);
    // Has to come last: it numbers the vertices by first use, which depends on the final order of
    // the triangles.
    meshopt_optimizeVertexFetch(vertices.data(), indices.data(), indices.size(), vertices.data(), count, kStride);
}

template <typename Field>
int AddAttribute(Document& document, const std::vector<StoredVertex>& vertices, Field StoredVertex::*field,
                 int componentType, bool normalized = false) {
    std::vector<Field> values(vertices.size());
    std::ranges::transform(vertices, values.begin(), field);
    // The codes of the vector types are their lengths.
    const int accessor = document.AddAccessor(values, componentType, Field::length(), TINYGLTF_TARGET_ARRAY_BUFFER);
    // Tells readers to take the integers as fractions of their maximum, so 65535 means 1.
    document.File().accessors[accessor].normalized = normalized;
    return accessor;
}

// glTF requires the bounds of positions. They are taken from the stored values, after mirroring
// and rounding. There must be at least one vertex.
int AddPositions(Document& document, const std::vector<StoredVertex>& vertices) {
    Vec3 low = vertices.front().position, high = low;
    for (const StoredVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const int accessor = AddAttribute(document, vertices, &StoredVertex::position, TINYGLTF_COMPONENT_TYPE_FLOAT);
    document.File().accessors[accessor].minValues = {low.x, low.y, low.z};
    document.File().accessors[accessor].maxValues = {high.x, high.y, high.z};
    return accessor;
}

int AddIndices(Document& document, const std::vector<std::uint32_t>& indices, std::size_t vertexCount) {
    const auto add = [&](const auto& values, int componentType) {
        return document.AddAccessor(values, componentType, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    };
    // With 65535 vertices the highest index is 65534, which fits 16 bits and avoids 65535, a value
    // glTF reserves in such a list.
    if (vertexCount > 0xffff) return add(indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    return add(std::vector<std::uint16_t>(indices.begin(), indices.end()), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
}

}  // namespace

// Alpha is clamped but not converted.
Color Linear(Color color) { return glm::convertSRGBToLinear(glm::clamp(color, 0.0f, 1.0f)); }

std::optional<tinygltf::Primitive> AddPrimitive(Document& document, const Mesh& mesh, const Attributes& attributes) {
    std::vector<StoredVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    // Checks all vertices, so even one that no triangle uses can reject the mesh.
    for (const Vertex& vertex : mesh.vertices) vertices.push_back(Store(vertex, attributes));
    std::vector<std::uint32_t> indices = StoreTriangles(mesh, vertices);
    if (indices.empty()) return std::nullopt;
    WeldAndOrder(vertices, indices);

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.indices = AddIndices(document, indices, vertices.size());
    primitive.attributes["POSITION"] = AddPositions(document, vertices);
    const auto add = [&](const char* name, auto field, int componentType, bool normalized) {
        primitive.attributes[name] = AddAttribute(document, vertices, field, componentType, normalized);
    };
    if (attributes.shading) {
        add("NORMAL", &StoredVertex::normal, TINYGLTF_COMPONENT_TYPE_FLOAT, false);
        add("COLOR_0", &StoredVertex::color, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, true);
    }
    if (attributes.uvs) add("TEXCOORD_0", &StoredVertex::uv, TINYGLTF_COMPONENT_TYPE_FLOAT, false);
    if (attributes.skinJoints) {
        add("JOINTS_0", &StoredVertex::joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, false);
        add("WEIGHTS_0", &StoredVertex::weights, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, true);
    }
    return primitive;
}

}  // namespace art::gltf
