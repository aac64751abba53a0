/*
 * Gathers a glTF file in memory and writes it as one binary. The constructor lays down the node
 * tree, after which callers append views and accessors and refer to them by the index returned.
 * All bytes go into a single buffer, and extras wait in a list beside the nodes until `Encode`
 * attaches them. Positions and rotations are mirrored along x on the way in.
 */
#include "kit/gltf_document.h"

#include <sstream>
#include <stdexcept>

namespace art::gltf {
namespace {

tinygltf::Node PosedNode(const Node& source) {
    tinygltf::Node node;
    node.name = source.name;
    const Vec3 position = Mirrored(source.pose.position);
    const Vec4 rotation = Mirrored(source.pose.rotation);
    const Vec3 scale = source.pose.scale;
    // Values equal to glTF's defaults are left out. Scale needs no mirroring, as it is the same on
    // both sides.
    if (position != Vec3(0)) node.translation = {position.x, position.y, position.z};
    if (rotation != Vec4(0, 0, 0, 1)) node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    if (scale != Vec3(1)) node.scale = {scale.x, scale.y, scale.z};
    return node;
}

}  // namespace

// Mirroring before and after keeps the matrix a proper rotation: a move by (2, 3, 4) becomes (-2,
// 3, 4), and turns about y and z are reversed.
Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

Vec4 Mirrored(Quat rotation) {
    const Quat unit = glm::normalize(rotation);
    return {unit.x, -unit.y, -unit.z, unit.w};
}

Document::Document(const Model& model) : _extras(model.nodes.size()) {
    if (model.nodes.empty()) throw std::invalid_argument("the model has no root node");
    _file.asset.version = "2.0";
    _file.asset.generator = "Quorvel art kit";
    _file.scenes.emplace_back().nodes = {0};
    _file.defaultScene = 0;

    for (int index = 0; const Node& node : model.nodes) {
        // The first node must have no parent and the others an earlier one. That rules out cycles
        // and second roots, and means the parent is already in `_file.nodes` when the child is
        // linked.
        if (node.parent >= index || (index > 0 && node.parent < 0)) {
            throw std::invalid_argument("the parent of " + node.name + " is not an earlier node");
        }
        _file.nodes.push_back(PosedNode(node));
        if (index > 0) _file.nodes[node.parent].children.push_back(index);
        if (!node.role.empty()) SetExtra(index, "role", tinygltf::Value(node.role));
        ++index;
    }
}

int Document::AddView(std::span<const std::byte> bytes, int target) {
    tinygltf::BufferView& view = _file.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = _data.size();
    view.byteLength = bytes.size();
    view.target = target;

    const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
    _data.insert(_data.end(), first, first + bytes.size());
    // Padding to a multiple of 4 aligns the next view. Six bytes take up 8, while `byteLength`
    // still says 6.
    _data.resize((_data.size() + 3) / 4 * 4);
    return static_cast<int>(_file.bufferViews.size()) - 1;
}

// Bounds are left unset, so a caller whose data needs them fills them in afterwards.
int Document::AddAccessor(int view, std::size_t count, int componentType, int type) {
    tinygltf::Accessor& accessor = _file.accessors.emplace_back();
    accessor.bufferView = view;
    accessor.count = count;
    accessor.componentType = componentType;
    accessor.type = type;
    return static_cast<int>(_file.accessors.size()) - 1;
}

void Document::SetExtra(int node, const std::string& key, tinygltf::Value value) {
    _extras[node][key] = std::move(value);
}

// Extras and data are moved out, so this can be called only once, after everything has been added.
std::vector<std::uint8_t> Document::Encode() {
    for (std::size_t i = 0; i < _extras.size(); ++i) {
        if (!_extras[i].empty()) _file.nodes[i].extras = tinygltf::Value(std::move(_extras[i]));
    }
    if (!_data.empty()) _file.buffers.emplace_back().data = std::move(_data);

    tinygltf::TinyGLTF writer;
    writer.SetImageWriter(nullptr, nullptr);  // Textures are in the buffer already.
    std::ostringstream stream;
    if (!writer.WriteGltfSceneToStream(&_file, stream, false, true)) throw std::runtime_error("cannot encode glTF");
    const std::string_view bytes = stream.view();
    return {bytes.begin(), bytes.end()};
}

}  // namespace art::gltf
