/*
 * Turns a mesh of a glTF file into one MeshData, and a skin into joints with bounds. ReadMesh
 * appends the primitives one after another: vertices first, then influences if there is a skin,
 * then indices, which count back from the end of the vertices and so need them in place. ReadSkin
 * comes afterwards, because it measures the finished vertices through their influences. Damaged
 * input ends in an exception on the way.
 */
#include "engine/assets/gltf_mesh.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/matrix.hpp>

namespace engine {
namespace {

// The sRGB curve: a straight line near black, a power above it. A linear 0.5 becomes about 0.735.
float ToScreenValue(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// The table spares a power for each channel of each vertex. Near black, where the curve is
// steepest, one step moves the result by about 0.4 of a byte, so no byte value is skipped.
glm::u8vec4 ToScreenBytes(Vec4 linear) {
    constexpr int kSteps = 8191;
    static const auto kTable = [] {
        std::array<std::uint8_t, kSteps + 1> table;
        for (int i = 0; i <= kSteps; ++i) table[i] = std::lround(ToScreenValue(static_cast<float>(i) / kSteps) * 255);
        return table;
    }();
    // Adding 0.5 before the cut to integers rounds to the nearest step: 0.5 gives 4095.5 + 0.5 =
    // 4096, which the table turns into 188. Clamping keeps the index inside the table. Alpha is
    // scaled straight to 255 and bypasses the curve.
    const glm::ivec4 step = glm::clamp(linear, 0.0f, 1.0f) * Vec4(kSteps, kSteps, kSteps, 255) + 0.5f;
    return {kTable[step.r], kTable[step.g], kTable[step.b], step.a};
}

/// Empty when the primitive lacks the attribute.
template <class Element>
std::vector<Element> ReadAttribute(GltfFile& file, const tinygltf::Primitive& primitive, const char* name,
                                   std::size_t count) {
    const auto accessor = primitive.attributes.find(name);
    if (accessor == primitive.attributes.end()) return {};
    std::vector<Element> elements = file.Read<Element>(accessor->second);
    // Callers index the result by vertex, so a shorter list would be read past its end.
    Require(elements.size() == count, "a mesh's attributes differ in length");
    return elements;
}

/// The game may lay a pattern on anything, so a mesh without coordinates gets some that show it from every side.
Vec2 ProjectedUv(Vec3 position) { return Vec2(position.x * 0.8f + position.z * 0.6f, position.z * 0.3f - position.y); }

std::size_t AddVertices(GltfFile& file, const tinygltf::Primitive& primitive, MeshData& mesh) {
    // Positions are the one attribute a primitive must have: at() throws without them. Their
    // number sets the length that the others must match.
    const auto positions = file.Read<Vec3>(primitive.attributes.at("POSITION"));
    const auto normals = ReadAttribute<Vec3>(file, primitive, "NORMAL", positions.size());
    const auto uvs = ReadAttribute<Vec2>(file, primitive, "TEXCOORD_0", positions.size());
    const auto colors = ReadAttribute<Vec4>(file, primitive, "COLOR_0", positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        MeshVertex& vertex = mesh.vertices.emplace_back();
        vertex.position = Mirrored(positions[i]);
        // The projection takes the mirrored position. The file's (1, 2, 3) becomes (-1, 2, 3) and
        // gets the coordinates (1, -1.1).
        vertex.uv = uvs.empty() ? ProjectedUv(vertex.position) : uvs[i];
        if (!normals.empty()) vertex.normal = PackNormal(Mirrored(normals[i]));
        if (!colors.empty()) vertex.color = ToScreenBytes(colors[i]);
    }
    return positions.size();
}

// Sorts the joints by falling weight and scales the weights to a sum of 1. Joints (5, 0, 7, 0)
// with weights (0.2, 0, 0.6, 0) give joint 7 a share of 0.75 and joint 5 one of 0.25. ReadSkin
// relies on the heaviest coming first.
Influence MakeInfluence(Vec4 joints, Vec4 weights, std::size_t jointCount) {
    std::array order{0, 1, 2, 3};
    std::ranges::sort(order, std::greater(), [&](int i) { return weights[i]; });
    const float total = weights.x + weights.y + weights.z + weights.w;
    // The last in order is the smallest, so this one test rules out a negative weight among all
    // four.
    Require(total > 0 && weights[order.back()] >= 0, "a skinned vertex has no proper weights");

    Influence influence;
    // Stops at the first zero weight, so the joint number beside an unused weight is not checked
    // and may be anything.
    for (std::size_t i = 0; i < order.size() && weights[order[i]] > 0; ++i) {
        const float joint = joints[order[i]];
        Require(joint >= 0 && joint < static_cast<float>(jointCount), "a vertex follows a joint that does not exist");
        influence.joints[i] = static_cast<std::uint16_t>(joint);
        influence.weights[i] = weights[order[i]] / total;
    }
    return influence;
}

// Adds one influence for each vertex just appended, which keeps `influences` parallel to
// `vertices` over all primitives.
void AddInfluences(GltfFile& file, const tinygltf::Primitive& primitive, std::size_t count, std::size_t jointCount,
                   MeshData& mesh) {
    const auto joints = ReadAttribute<Vec4>(file, primitive, "JOINTS_0", count);
    const auto weights = ReadAttribute<Vec4>(file, primitive, "WEIGHTS_0", count);
    Require(!joints.empty() && !weights.empty(), "a skinned mesh lacks joints or weights");
    for (std::size_t i = 0; i < count; ++i) mesh.influences.push_back(MakeInfluence(joints[i], weights[i], jointCount));
}

/// They index the last `count` vertices of `mesh`.
void AddIndices(GltfFile& file, const tinygltf::Primitive& primitive, std::size_t count, MeshData& mesh) {
    std::vector<float> corners(count);
    // Without an index accessor the vertices are taken in order, three to a triangle.
    if (primitive.indices < 0) {
        std::iota(corners.begin(), corners.end(), 0.0f);
    } else {
        corners = file.Read<float>(primitive.indices);
    }
    // A length divisible by three also keeps the reads at i + 1 and i + 2 below within the list.
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && corners.size() % 3 == 0, "a mesh is not made of triangles");

    for (std::size_t i = 0; i < corners.size(); i += 3) {
        // Mirroring turns a triangle over, and swapping two corners turns it back.
        for (const float corner : {corners[i], corners[i + 2], corners[i + 1]}) {
            Require(corner >= 0 && corner < static_cast<float>(count), "a triangle has a corner that does not exist");
            // The file counts corners from the start of the primitive, the mesh from its own. If
            // 24 vertices were added to 100, corner 5 becomes 124 - 24 + 5 = 105.
            mesh.indices.push_back(mesh.vertices.size() - count + static_cast<std::size_t>(corner));
        }
    }
}

}  // namespace

MeshData ReadMesh(GltfFile& file, int index, std::vector<int>& slots, std::size_t jointCount) {
    MeshData mesh;
    for (const tinygltf::Primitive& primitive : file.Content().meshes.at(index).primitives) {
        const auto firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
        const std::size_t count = AddVertices(file, primitive, mesh);
        if (jointCount > 0) AddInfluences(file, primitive, count, jointCount, mesh);
        AddIndices(file, primitive, count, mesh);

        // A material not yet listed gives slots.size(), which is just the place that push_back
        // then fills. With slots {4}, material 7 gets slot 1.
        const std::size_t slot = std::ranges::find(slots, primitive.material) - slots.begin();
        if (slot == slots.size()) slots.push_back(primitive.material);
        // Neighbouring primitives of one material share a part, as their indices lie side by side.
        // Materials 4, 4, 7 with 30, 60 and 12 indices give two parts, of 90 indices from 0 and 12
        // from 90. A material that returns after another starts a new part.
        if (mesh.parts.empty() || mesh.parts.back().materialSlot != slot) mesh.parts.push_back({firstIndex, 0, slot});
        mesh.parts.back().indexCount += mesh.indices.size() - firstIndex;
    }
    Require(!mesh.parts.empty(), "a mesh is empty");
    return mesh;
}

// `mesh` must have been read with the joint count of this same skin, since its influences index
// `skin.joints` unchecked here.
Skin ReadSkin(GltfFile& file, std::size_t node, const MeshData& mesh) {
    const tinygltf::Skin& source = file.Content().skins.at(file.SourceOf(node).skin);
    const auto inverseBinds = file.Read<Mat4>(source.inverseBindMatrices);
    Require(!source.joints.empty() && inverseBinds.size() == source.joints.size(),
            "a skin needs a matrix for each joint");

    Skin skin;
    for (std::size_t i = 0; i < inverseBinds.size(); ++i) {
        skin.joints.push_back({file.NodeOf(source.joints[i]), Mirrored(inverseBinds[i])});
    }

    const auto& nodes = file.Nodes().nodes;
    const Skin::Joint& first = skin.joints.front();
    // Read from right to left: from the mesh into the first joint, from there at rest into the
    // model, and back into the space of `node`. That one joint stands for the whole skin when the
    // rest bounds are measured.
    const Mat4 meshToNode = glm::inverse(nodes[node].restToModel) * nodes[first.node].restToModel * first.meshToJoint;
    skin.restBounds = Bounds::Empty();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec4 position(mesh.vertices[i].position, 1);
        Skin::Joint& heaviest = skin.joints[mesh.influences[i].joints.front()];
        // Each vertex widens the reach of its heaviest joint alone, measured in that joint's own
        // space. A joint that is nowhere the heaviest keeps the reach it began with.
        heaviest.reach.Include(Vec3(heaviest.meshToJoint * position));
        skin.restBounds.Include(Vec3(meshToNode * position));
    }
    return skin;
}

// Unlike ToScreenBytes this neither clamps nor rounds, so a value above 1 stays above 1.
Color ToScreenColor(Vec4 linear) {
    return {ToScreenValue(linear.r), ToScreenValue(linear.g), ToScreenValue(linear.b), linear.a};
}

}  // namespace engine
