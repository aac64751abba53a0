#include "engine/render/mesh.h"

#include "engine/render/device.h"

namespace engine {
namespace {

/// Skinning runs here and not in the vertex shader, which a software rasteriser would run on this thread anyway. It is
/// a small part of a frame, needs no shader variants of its own, and sets no limit on the number of joints.
MeshVertex Bend(MeshVertex vertex, const Influence& influence, std::span<const Mat4> joints) {
    Mat4 blend = joints[influence.joints[0]] * influence.weights[0];
    for (std::size_t i = 1; i < influence.joints.size() && influence.weights[i] > 0; ++i) {
        blend += joints[influence.joints[i]] * influence.weights[i];
    }
    vertex.position = blend * Vec4(vertex.position, 1);
    vertex.normal = blend[0] * vertex.normal.x + blend[1] * vertex.normal.y + blend[2] * vertex.normal.z;
    return vertex;
}

}  // namespace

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

    static std::vector<MeshVertex> bent;
    bent.resize(_data.influences.size());
    for (std::size_t i = 0; i < bent.size(); ++i) bent[i] = Bend(_data.vertices[i], _data.influences[i], joints);
    _geometry->SetVertices(bent);
    return *_geometry;
}

void Mesh::CreateGeometry() const {
    using enum gl::Attribute::Type;
    const std::initializer_list<gl::Attribute> attributes = {
        {3, Float, offsetof(MeshVertex, position)},
        {3, Float, offsetof(MeshVertex, normal)},
        {2, Float, offsetof(MeshVertex, uv)},
        {4, Byte, offsetof(MeshVertex, color)},
    };
    const auto usage = _data.influences.empty() ? gl::Geometry::Usage::Static : gl::Geometry::Usage::Stream;
    _geometry = std::make_unique<gl::Geometry>(sizeof(MeshVertex), attributes, usage);
    _geometry->SetIndices(_data.indices);
    _data.indices = std::vector<std::uint32_t>();
}

}  // namespace engine
