/*
 * Encodes a Model as a glTF file. One ModelEncoder serves one call: it writes the materials, then
 * the single skin that all skinned nodes share, then the meshes and settings of each node into a
 * Document, which finally turns it all into bytes. Nodes and materials keep their indices from the
 * Model, so these are used in the file as they stand. What glTF has no field for goes into the
 * extras of a node.
 */
#include <set>
#include <stdexcept>

#include <glm/gtc/matrix_inverse.hpp>
#include <nlohmann/json.hpp>

#include "kit/gltf.h"
#include "kit/gltf_primitive.h"
#include "kit/picture.h"

namespace art {
namespace {

using tinygltf::Value;

constexpr const char* kUnlitExtension = "KHR_materials_unlit";
// Joint numbers are stored in one byte per slot, so 0 to 255 is all a vertex can name.
constexpr std::size_t kMaxJoints = 256;

Value ToValue(const nlohmann::json& json) {
    if (json.is_boolean()) return Value(json.get<bool>());
    // Must come before the test below, which is true for integers too and would turn 2 into 2.0.
    if (json.is_number_integer()) return Value(json.get<int>());
    if (json.is_number()) return Value(json.get<double>());
    if (json.is_array()) {
        Value::Array array;
        for (const auto& element : json) array.push_back(ToValue(element));
        return Value(std::move(array));
    }
    if (json.is_object()) {
        Value::Object object;
        for (const auto& [key, element] : json.items()) object[key] = ToValue(element);
        return Value(std::move(object));
    }
    // Strings end up here, and so does null, for which the conversion throws.
    return Value(json.get<std::string>());
}

// The types become the keys of one object, so a node can hold each type only once. Text that is
// not valid JSON throws while parsing.
Value ComponentsOf(const Node& node) {
    Value::Object components;
    for (const auto& [type, text] : node.components) {
        nlohmann::json settings = nlohmann::json::parse(text);
        if (settings.empty()) settings["enabled"] = true;  // tinygltf would write an empty object as null.
        if (!components.emplace(type, ToValue(settings)).second) throw std::invalid_argument("a second " + type);
    }
    return Value(std::move(components));
}

const char* AlphaMode(Material::Alpha alpha) {
    switch (alpha) {
        case Material::Alpha::Cutout: return "MASK";
        case Material::Alpha::Blend: return "BLEND";
        default: return "OPAQUE";
    }
}

/// Every node that some skinned vertex follows, in ascending order.
std::vector<int> JointsOf(const Model& model) {
    // The set drops duplicates and sorts. StoreWeights searches the resulting list by bisection
    // and needs that order.
    std::set<int> joints;
    const auto collect = [&](const std::vector<Surface>& surfaces) {
        for (const Surface& surface : surfaces) {
            for (const Vertex& vertex : surface.mesh.vertices) {
                for (int i = 0; i < 4; ++i) {
                    // Slots without weight are skipped, or their unused joint numbers would pull
                    // unrelated nodes into the skin.
                    if (vertex.weights[i] > 0) joints.insert(vertex.joints[i]);
                }
            }
        }
    };
    for (const Node& node : model.nodes) {
        if (!node.skinned) continue;
        collect(node.surfaces);
        collect(node.farSurfaces);
    }
    if (joints.size() > kMaxJoints) throw std::invalid_argument("the skin has too many joints");
    // The set is sorted, so checking its last entry covers them all. Joint numbers are unsigned
    // and need no lower check.
    if (!joints.empty() && *joints.rbegin() >= std::ssize(model.nodes)) {
        throw std::invalid_argument("a vertex follows a node that does not exist");
    }
    return {joints.begin(), joints.end()};
}

// Builds the file for one Model, to which it keeps a reference. Invalid joints throw as early as
// the constructor.
class ModelEncoder {
public:
    explicit ModelEncoder(const Model& model)
        : _model(model), _document(model), _file(_document.File()), _joints(JointsOf(model)) {}

    std::vector<std::uint8_t> Encode() {
        for (const Material& material : _model.materials) AddMaterial(material);
        // Without joints there is no skin 0, but no mesh will ask for it either: StoreWeights
        // rejects a skinned vertex whose weights are all zero.
        if (!_joints.empty()) AddSkin();
        for (int index = 0; const Node& node : _model.nodes) {
            try {
                AddMeshes(index, node);
                AddSettings(index++, node);
            } catch (const std::exception& error) {
                // Gives every standard exception from a node one type and the node's name, be it a
                // bad vertex index or a JSON error.
                throw std::invalid_argument("node " + node.name + ": " + error.what());
            }
        }
        return _document.Encode();
    }

private:
    void AddMaterial(const Material& source) {
        tinygltf::Material& material = _file.materials.emplace_back();
        material.name = source.name;
        material.alphaMode = AlphaMode(source.alpha);
        material.doubleSided = source.doubleSided;
        // glTF defines this factor as linear, while Material holds screen values.
        const Color color = gltf::Linear(source.color);
        material.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, color.a};
        // Must be written out, as glTF takes a missing factor for 1, fully metallic.
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (source.texture) material.pbrMetallicRoughness.baseColorTexture.index = TextureOf(*source.texture);
        if (source.unlit) {
            material.extensions[kUnlitExtension] = Value(Value::Object());
            // Assigned, not appended, so the name is listed once however many materials are unlit.
            _file.extensionsUsed = {kUnlitExtension};
        }
    }

    // Pictures are told apart by address: materials that share one also share its texture, while
    // equal pixels in two Picture objects are stored twice.
    int TextureOf(const Picture& picture) {
        // The size is read before the insertion, so the first picture gets 0. Images and textures
        // grow in step, which lets one number serve as the index of both.
        const auto [entry, isNew] = _textures.try_emplace(&picture, static_cast<int>(_textures.size()));
        if (isNew) {
            const auto png = EncodePng(picture);
            tinygltf::Image& image = _file.images.emplace_back();
            image.mimeType = "image/png";
            image.bufferView = _document.AddView(std::as_bytes(std::span(png)));
            _file.textures.emplace_back().source = entry->second;
        }
        return entry->second;
    }

    void AddSkin() {
        std::vector<Mat4> inverseBinds;
        for (const int joint : _joints) {
            // Takes a vertex from the model's space at rest into the joint's. The vertices are
            // stored mirrored, so the matrix has to be mirrored before it is inverted.
            inverseBinds.push_back(glm::affineInverse(gltf::Mirrored(_model.RestMatrix(joint))));
        }
        tinygltf::Skin& skin = _file.skins.emplace_back();
        // Matrix i belongs to joint i, and JOINTS_0 counts in this same list.
        skin.joints = _joints;
        skin.inverseBindMatrices =
            _document.AddAccessor(inverseBinds, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4);
    }

    // Only the near surfaces become the mesh of the glTF node. The far and collision meshes are
    // named by index in its extras, so they are not drawn along with it. A mesh without any usable
    // triangle leaves no entry at all.
    void AddMeshes(int index, const Node& node) {
        if (const auto mesh = AddSurfaces(node, node.surfaces)) {
            _file.nodes[index].mesh = *mesh;
            if (node.skinned) _file.nodes[index].skin = 0;
        }
        if (const auto mesh = AddSurfaces(node, node.farSurfaces)) _document.SetExtra(index, "farMesh", Value(*mesh));
        if (!node.collisionMesh) return;
        // Empty attributes: a collider stores nothing but positions and indices.
        if (auto primitive = gltf::AddPrimitive(_document, *node.collisionMesh, {})) {
            _document.SetExtra(index, "collisionMesh", Value(AddMesh(node, {std::move(*primitive)})));
        }
    }

    std::optional<int> AddSurfaces(const Node& node, const std::vector<Surface>& surfaces) {
        std::vector<tinygltf::Primitive> primitives;
        for (const Surface& surface : surfaces) {
            // Has to precede AttributesOf, which uses the index unchecked.
            if (surface.material < 0 || surface.material >= std::ssize(_model.materials)) {
                throw std::invalid_argument("a surface has no material");
            }
            auto primitive = gltf::AddPrimitive(_document, surface.mesh, AttributesOf(node, surface));
            if (!primitive) continue;
            primitive->material = surface.material;
            primitives.push_back(std::move(*primitive));
        }
        if (primitives.empty()) return std::nullopt;
        return AddMesh(node, std::move(primitives));
    }

    /// Texture coordinates are kept without a texture too: the game may put one on.
    gltf::Attributes AttributesOf(const Node& node, const Surface& surface) const {
        gltf::Attributes attributes{.shading = true, .skinJoints = node.skinned ? &_joints : nullptr};
        attributes.uvs = _model.materials[surface.material].texture != nullptr;
        for (const Vertex& vertex : surface.mesh.vertices) attributes.uvs |= vertex.uv != Vec2(0);
        return attributes;
    }

    int AddMesh(const Node& node, std::vector<tinygltf::Primitive> primitives) {
        tinygltf::Mesh& mesh = _file.meshes.emplace_back();
        mesh.name = node.name;
        mesh.primitives = std::move(primitives);
        return static_cast<int>(_file.meshes.size()) - 1;
    }

    // Writes only what differs from the defaults of Node, so whoever reads the file must take a
    // missing "active" for true, a missing "static" for false and a missing "layer" for 0.
    void AddSettings(int index, const Node& node) {
        if (!node.active) _document.SetExtra(index, "active", Value(false));
        if (node.isStatic) _document.SetExtra(index, "static", Value(true));
        if (node.layer != 0) _document.SetExtra(index, "layer", Value(node.layer));
        if (!node.tag.empty()) _document.SetExtra(index, "tag", Value(node.tag));
        if (!node.components.empty()) _document.SetExtra(index, "components", ComponentsOf(node));
    }

    const Model& _model;
    gltf::Document _document;
    // Refers into _document and must stay declared after it, since members are initialised in
    // order of declaration.
    tinygltf::Model& _file;
    const std::vector<int> _joints;
    // The index of each picture already stored, in both the textures and the images.
    std::map<const Picture*, int> _textures;
};

}  // namespace

std::vector<std::uint8_t> EncodeModel(const Model& model) { return ModelEncoder(model).Encode(); }

}  // namespace art
