#include "engine/render/mesh.h"

#include <cmath>

#include "engine/render/device.h"

namespace engine {
namespace {

/// What skinning sends on. Its normals stay floats, since packing them again each frame costs more than it saves.
struct BentVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    glm::u8vec4 color;
};

/// Skinning runs here and not in the vertex shader, which a software rasteriser would run on this thread anyway. It is
/// a small part of a frame, needs no shader variants of its own, and sets no limit on the number of joints.
BentVertex Bend(const MeshVertex& vertex, const Influence& influence, std::span<const Mat4> joints) {
    Mat4 blend = joints[influence.joints[0]] * influence.weights[0];
    for (std::size_t i = 1; i < influence.joints.size() && influence.weights[i] > 0; ++i) {
        blend += joints[influence.joints[i]] * influence.weights[i];
    }
    const Vec3 normal = UnpackNormal(vertex.normal);
    return {.position = blend * Vec4(vertex.position, 1),
            .normal = blend[0] * normal.x + blend[1] * normal.y + blend[2] * normal.z,
            .uv = vertex.uv,
            .color = vertex.color};
}

template <class Vertex>
std::unique_ptr<gl::Geometry> MakeGeometry(gl::Attribute::Type normals, gl::Geometry::Usage usage) {
    using enum gl::Attribute::Type;
    return std::make_unique<gl::Geometry>(sizeof(Vertex),
                                          std::initializer_list<gl::Attribute>{
                                              {3, Float, offsetof(Vertex, position)},
                                              {normals == Float ? 3 : 4, normals, offsetof(Vertex, normal)},
                                              {2, Float, offsetof(Vertex, uv)},
                                              {4, Byte, offsetof(Vertex, color)},
                                          },
                                          usage);
}

}  // namespace

PackedNormal PackNormal(Vec3 direction) {
    // Shrunk to its largest axis first, so that squaring a long one cannot overflow.
    const Vec3 size = glm::abs(direction);
    const float largest = glm::max(size.x, glm::max(size.y, size.z));
    if (!(largest > 0 && std::isfinite(largest))) return {0, 127, 0, 0};
    return {glm::i8vec3(glm::round(glm::normalize(direction / largest) * 127.0f)), 0};
}

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    _data.vertices.shrink_to_fit();
    _data.influences.shrink_to_fit();
    _data.indices.shrink_to_fit();
    if (_data.vertices.empty()) return;
    _bounds = Bounds::Empty();
    for (const MeshVertex& vertex : _data.vertices) _bounds.Include(vertex.position);
}

Mesh::~Mesh() = default;

const gl::Geometry& Mesh::Upload() const {
    if (!_geometry) CreateGeometry();
    if (!_data.vertices.empty()) _geometry->SetVertices(_data.vertices);
    if (_data.influences.empty()) _data.vertices = std::vector<MeshVertex>();
    return *_geometry;
}

const gl::Geometry& Mesh::Upload(std::span<const Mat4> joints) const {
    if (!_geometry) CreateGeometry();

    static std::vector<BentVertex> bent;
    bent.resize(_data.influences.size());
    for (std::size_t i = 0; i < bent.size(); ++i) bent[i] = Bend(_data.vertices[i], _data.influences[i], joints);
    _geometry->SetVertices(bent);
    return *_geometry;
}

std::vector<std::vector<Vec3>> Mesh::BentByJoint(std::span<const Mat4> joints) const {
    std::vector<std::vector<Vec3>> parts(joints.size());
    for (std::size_t i = 0; i < _data.influences.size(); ++i) {
        const Influence& influence = _data.influences[i];
        parts[influence.joints[0]].push_back(Bend(_data.vertices[i], influence, joints).position);
    }
    return parts;
}

void Mesh::CreateGeometry() const {
    using enum gl::Attribute::Type;
    _geometry = _data.influences.empty() ? MakeGeometry<MeshVertex>(SignedByte, gl::Geometry::Usage::Static)
                                         : MakeGeometry<BentVertex>(Float, gl::Geometry::Usage::Stream);
    _geometry->SetIndices(_data.indices);
    _data.indices = std::vector<std::uint32_t>();
}

}  // namespace engine
