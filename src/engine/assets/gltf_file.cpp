/*
 * Checks and parses a glTF binary, and builds a Skeleton at rest from its scene. The order of
 * construction matters: the chunks are checked before tinygltf reads them, AddNode then numbers
 * the nodes depth first, and only after that can the skins mark bones through NodeOf. Accessor
 * data passes through ViewBytes and ReadFloats, which check its ranges before any number is read.
 * Poses are mirrored along x on the way in, and a failed Require throws std::runtime_error.
 */
#include "engine/assets/gltf_file.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr int kMaxJsonDepth = 32;
// AddNode recurses once for each level, so this bounds its use of the stack.
constexpr int kMaxNodeDepth = 128;
// Accessors may share a view, so their counts together could far exceed the file's size. A file of
// 1,000 bytes gets a budget of 16,000 elements.
constexpr std::size_t kElementsPerFileByte = 16;

template <class Number>
Number NumberAt(const char* bytes) {
    Number number;
    // Copied because the bytes need not be aligned for a Number.
    std::memcpy(&number, bytes, sizeof number);
    return number;
}

void CheckNesting(std::string_view json) {
    int depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        // An escaped character is skipped, so an escaped quote does not end a string. Brackets
        // within a string add no depth: {"a": "[["} reaches only 1.
        if (json[i] == '\\')
            ++i;
        else if (json[i] == '"')
            isInText = !isInText;
        else if (isInText)
            continue;
        else if (json[i] == '[' || json[i] == '{')
            Require(++depth <= kMaxJsonDepth, "the JSON is nested too deeply");
        else if (json[i] == ']' || json[i] == '}')
            --depth;
    }
}

/// Makes the two checks that tinygltf lacks: it recurses without limit, and lets the binary chunk overhang the file.
void CheckChunks(std::string_view bytes) {
    constexpr std::size_t kFileHeaderBytes = 12;
    constexpr std::size_t kChunkHeaderBytes = 8;
    Require(bytes.size() > kFileHeaderBytes && bytes.starts_with("glTF"), "not a glTF binary");
    for (std::size_t start = kFileHeaderBytes; start < bytes.size();) {
        const std::string_view rest = bytes.substr(start);
        Require(rest.size() >= kChunkHeaderBytes, "the file is cut short");
        const std::size_t length = NumberAt<std::uint32_t>(rest.data());
        // The check before this one keeps the subtraction from wrapping, and adding to `length` is
        // avoided for the same reason.
        Require(length <= rest.size() - kChunkHeaderBytes, "the file is cut short");
        // The format puts the JSON in the first chunk; those after it hold binary data.
        if (start == kFileHeaderBytes) CheckNesting(rest.substr(kChunkHeaderBytes, length));
        // Moves on by at least a chunk header, so the loop ends even when chunks are empty. A
        // first chunk of 20 bytes puts the next at 40.
        start += kChunkHeaderBytes + length;
    }
}

/// Pictures are left encoded, and no other file is ever opened.
tinygltf::Model Parse(std::string_view bytes) {
    CheckChunks(bytes);
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    parser.SetFsCallbacks({});

    tinygltf::Model content;
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!parser.LoadBinaryFromMemory(&content, &error, &warning, data, static_cast<unsigned>(bytes.size()))) {
        // Keeps the first line of the parser's report, or all of it when there is no line break.
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    return content;
}

template <class Vector>
Vector VectorOr(const std::vector<double>& numbers, Vector vector) {
    // tinygltf leaves the list empty for a property that the file omits, and the default then
    // stands.
    Require(numbers.empty() || std::ssize(numbers) == Vector::length(), "a node's pose is malformed");
    for (int i = 0; i < std::ssize(numbers); ++i) {
        vector[i] = static_cast<float>(numbers[i]);
        // Tested after narrowing, as a finite double may be too large for a float.
        Require(std::isfinite(vector[i]), "a node's pose is not finite");
    }
    return vector;
}

Pose PoseOf(const tinygltf::Node& node) {
    Require(node.matrix.empty(), "a node has a matrix in place of a translation, rotation and scale");
    // Scale needs no mirroring: the two changes of sign cancel on a diagonal matrix.
    return {Mirrored(VectorOr(node.translation, Vec3(0))), MirroredRotation(VectorOr(node.rotation, Vec4(0, 0, 0, 1))),
            VectorOr(node.scale, Vec3(1))};
}

/// How an accessor's numbers lie in its view. Sizes are in bytes.
struct Layout {
    std::size_t numberSize;
    std::size_t numbersPerElement;
    std::size_t stride;
};

template <class Number>
void Convert(const char* source, const Layout& layout, const tinygltf::Accessor& accessor, float* target,
             std::size_t floatsPerElement) {
    // Normalized integers map their full range onto 0 to 1, so a byte of 51 becomes 0.2. Floats
    // and plain integers keep their value.
    const float unit = std::is_integral_v<Number> && accessor.normalized
                           ? 1.0f / static_cast<float>(std::numeric_limits<Number>::max())
                           : 1;
    bool isFinite = true;
    for (std::size_t element = 0; element < accessor.count;
         ++element, source += layout.stride, target += floatsPerElement) {
        for (std::size_t i = 0; i < layout.numbersPerElement; ++i) {
            target[i] = static_cast<float>(NumberAt<Number>(source + i * sizeof(Number))) * unit;
            isFinite &= std::isfinite(target[i]);
        }
    }
    Require(isFinite, "a number is not finite");
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes)
    : _content(Parse(bytes)),
      _nodeOfSource(_content.nodes.size(), -1),
      _elementBudget(bytes.size() * kElementsPerFileByte) {
    // tinygltf gives -1 when no default scene is named, and the first scene is then taken. A file
    // without scenes throws here.
    const std::vector<int>& roots = _content.scenes.at(std::max(_content.defaultScene, 0)).nodes;
    Require(roots.size() == 1, "there must be one root node");
    AddNode(roots.front(), 0, 0, 0);

    // A bone that moves no vertex itself still carries those below it.
    for (const tinygltf::Skin& skin : _content.skins) {
        for (const int joint : skin.joints) {
            // The walk marks the joint and its ancestors but stops short of the root, which
            // therefore never counts as a bone.
            for (std::size_t node = NodeOf(joint); node != 0; node = _skeleton.nodes[node].parent) {
                _skeleton.nodes[node].isBone = true;
            }
        }
    }
}

void GltfFile::AddNode(int source, std::size_t parent, std::size_t siblingIndex, int depth) {
    // A node with two parents, or in a cycle, is met again with its index already set and is
    // refused. The lookup by at() throws for a child number out of range.
    Require(_nodeOfSource.at(source) < 0 && depth < kMaxNodeDepth, "the nodes do not form a tree");
    const tinygltf::Node& description = _content.nodes[source];
    const std::size_t index = _skeleton.nodes.size();
    // Numbered before its children are visited, so a parent's index is always lower than theirs.
    // Rig::Load and ReadClip rely on this order.
    _nodeOfSource[source] = static_cast<int>(index);
    _sourceOfNode.push_back(source);

    Skeleton::Node node{description.name, parent, siblingIndex, PoseOf(description)};
    // The node's name serves as its role unless the extras give another.
    if (description.extras.Has("role")) node.role = description.extras.Get("role").Get<std::string>();
    // The root keeps the identity in both fields, so its own pose stays out of model space.
    if (index != 0) {
        // This reference must not be used after the push_back below, which may move the nodes.
        const Skeleton::Node& above = _skeleton.nodes[parent];
        node.restRotationInModel = above.restRotationInModel * node.rest.rotation;
        node.restToModel = above.restToModel * ComposeMatrix(node.rest.position, node.rest.rotation, node.rest.scale);
    }
    _skeleton.nodes.push_back(std::move(node));
    for (std::size_t i = 0; i < description.children.size(); ++i) AddNode(description.children[i], index, i, depth + 1);
}

std::size_t GltfFile::NodeOf(int source) const {
    // Nodes that AddNode never reached still hold -1.
    Require(_nodeOfSource.at(source) >= 0, "a node lies outside the scene");
    return _nodeOfSource[source];
}

std::string_view GltfFile::ViewBytes(int view) const {
    const tinygltf::BufferView& range = _content.bufferViews.at(view);
    const std::vector<unsigned char>& buffer = _content.buffers.at(range.buffer).data;
    // The subtraction cannot wrap, as a sum of two huge values could. In a buffer of 100 bytes, a
    // view at offset 90 may hold at most 10. The returned bytes belong to `_content` and last no
    // longer than it does.
    Require(range.byteOffset <= buffer.size() && range.byteLength <= buffer.size() - range.byteOffset,
            "a view overhangs its buffer");
    return {reinterpret_cast<const char*>(buffer.data()) + range.byteOffset, range.byteLength};
}

std::size_t GltfFile::Count(int accessor) {
    const std::size_t count = _content.accessors.at(accessor).count;
    // Zero is refused as well, because ReadFloats subtracts one from the count.
    Require(count > 0 && count <= _elementBudget, "an accessor's size is absurd");
    // The budget is shared by the whole file and spent on each call, so counting one accessor
    // twice costs twice.
    _elementBudget -= count;
    return count;
}

// Needs a valid accessor index, and room at `target` for the accessor's count times
// `elementBytes`.
void GltfFile::ReadFloats(int index, float* target, std::size_t elementBytes) const {
    const std::size_t floatsPerElement = elementBytes / sizeof(float);
    const tinygltf::Accessor& accessor = _content.accessors[index];
    const std::string_view bytes = ViewBytes(accessor.bufferView);
    // ViewBytes has already checked the view's index. ByteStride gives the packed size when the
    // view names no stride, and -1 for a layout it rejects.
    const int stride = accessor.ByteStride(_content.bufferViews[accessor.bufferView]);
    Require(stride > 0 && !accessor.sparse.isSparse, "an accessor's layout is not supported");

    const Layout layout{static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(accessor.componentType)),
                        static_cast<std::size_t>(tinygltf::GetNumComponentsInType(accessor.type)),
                        static_cast<std::size_t>(stride)};
    // Three numbers may fill an element of four floats; Convert then leaves the fourth as the
    // caller set it.
    Require(layout.numbersPerElement == floatsPerElement || (layout.numbersPerElement == 3 && floatsPerElement == 4),
            "an accessor has the wrong type");
    // The last element needs its own bytes but not a full stride. Ten elements of three floats at
    // a stride of 32 take 9 * 32 + 12 = 300 bytes.
    const std::size_t length = (accessor.count - 1) * layout.stride + layout.numbersPerElement * layout.numberSize;
    Require(accessor.byteOffset <= bytes.size() && length <= bytes.size() - accessor.byteOffset,
            "an accessor overhangs its view");

    // Only the argument's type matters; it picks the instance of Convert.
    const auto convert = [&](auto number) {
        Convert<decltype(number)>(bytes.data() + accessor.byteOffset, layout, accessor, target, floatsPerElement);
    };
    // Signed bytes and shorts fall to the default, so Convert's scaling by the maximum is only
    // ever used for unsigned numbers.
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return convert(float{});
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return convert(std::uint8_t{});
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return convert(std::uint16_t{});
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return convert(std::uint32_t{});
        default: throw std::runtime_error("an accessor's type of number is not supported");
    }
}

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

Properties ToProperties(const tinygltf::Value& value) {
    if (value.IsBool()) return Properties::Value(value.Get<bool>() ? "true" : "false");
    // Tested before IsNumber, which holds for integers too and would pass them through a float:
    // 16777217 would come out as 16777216.
    if (value.IsInt()) return Properties::Value(std::to_string(value.Get<int>()));
    if (value.IsNumber()) return Properties::Value(fmt::format("{}", static_cast<float>(value.GetNumberAsDouble())));
    if (value.IsString()) return Properties::Value(value.Get<std::string>());

    Properties result;
    // At most one of these loops has items, as the value is either an array or an object. A null
    // value gives empty properties.
    for (const tinygltf::Value& item : value.Get<tinygltf::Value::Array>()) result.Append(ToProperties(item));
    for (const auto& [key, item] : value.Get<tinygltf::Value::Object>()) result.Append(key, ToProperties(item));
    return result;
}

// Mirroring x reverses turns about y and z but keeps those about x, so a quarter turn about y goes
// the other way. The constructor takes w first, though the vector holds it last.
Quat MirroredRotation(Vec4 xyzw) { return glm::normalize(Quat(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z)); }

Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0].x = -1;
    // The right-hand mirror takes a mirrored point back to the file's space, and the left-hand one
    // mirrors the result. A translation of (3, 1, 0) becomes (-3, 1, 0).
    return mirror * matrix * mirror;
}

}  // namespace engine
