/*
 * Builds a tree of templates from a glTF binary. A ModelReader walks the nodes from the root down
 * and gives each template its components as functions that make a renderer, collider or rig when
 * called. Those functions hold shared pointers to the meshes, skins and textures, so all objects
 * made from one template use the same data. Meshes, skeletons and textures also pass through
 * Shared, which finds living copies from earlier readings.
 */
#include "engine/assets/gltf_model.h"

#include <map>

#include "engine/animation/rig.h"
#include "engine/assets/gltf_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

/// The scenery's sheets of signs would fill a good part of the memory, and their flat colours do not need the depth.
Texture::Colors ColorsOf(const Image& image) {
    constexpr int kLargePixels = 1024 * 1024;
    // An image of 1024 by 1024 just counts as large, one of 512 by 1024 does not. The size is
    // tested first, so small images skip the test for opacity.
    const bool isSheet = image.size.x * image.size.y >= kLargePixels && image.IsOpaque();
    return isSheet ? Texture::Colors::Coarse : Texture::Colors::Full;
}

/// What is still in use is shared rather than made again, by `key`: many models carry the same picture, such as a
/// student's face in each of her outfits, and a model that is read again finds the meshes of its living copies.
template <class T, class Make>
std::shared_ptr<const T> Shared(std::size_t key, Make make) {
    // Each type has a map of its own, so equal keys of a mesh and a skeleton do not clash. The
    // weak pointers keep nothing alive; an expired entry stays and is filled again on the next
    // request. Nothing locks the map, so calls must not overlap.
    static std::map<std::size_t, std::weak_ptr<const T>> known;
    std::weak_ptr<const T>& entry = known[key];
    std::shared_ptr<const T> shared = entry.lock();
    // If make() throws, the entry stays expired and the next call tries again.
    if (!shared) entry = shared = make();
    return shared;
}

// For one `key`, different values give different results, because adding and xor lose nothing. The
// sum may overflow, which is well defined for unsigned numbers.
std::size_t Combine(std::size_t key, std::size_t value) {
    return key ^ (value + 0x9e3779b97f4a7c15 + (key << 6) + (key >> 2));
}

class ModelReader {
public:
    explicit ModelReader(std::string_view bytes) : _file(bytes), _key(std::hash<std::string_view>()(bytes)) {}

    Template Read() {
        Template root = ReadNode(0);
        // Any skin in the file puts one rig on the root, after the root's own components.
        if (!_file.Content().skins.empty()) {
            const auto skeleton =
                Shared<Skeleton>(_key, [&] { return std::make_shared<const Skeleton>(_file.Nodes()); });
            root.components.push_back({"Rig", {}, [skeleton] { return std::make_unique<Rig>(skeleton); }});
        }
        return root;
    }

private:
    // `index` is a place in Nodes(), whereas `source.children` holds places in the file, hence
    // NodeOf() before each descent. The extras are applied last, when the components and children
    // are already there.
    Template ReadNode(std::size_t index) {
        const tinygltf::Node& source = _file.SourceOf(index);
        const Properties extras = ToProperties(source.extras);

        Template object{source.name, _file.Nodes().nodes[index].rest};
        if (source.mesh >= 0) object.components.push_back(ReadRenderer(index, extras.Get("farMesh", -1)));
        if (const Properties& mesh = extras["collisionMesh"]) object.components.push_back(ReadCollider(mesh.As<int>()));
        for (const int child : source.children) object.children.push_back(ReadNode(_file.NodeOf(child)));
        if (extras) object.Apply(extras);
        return object;
    }

    ComponentTemplate ReadRenderer(std::size_t index, int farMesh) {
        const tinygltf::Node& source = _file.SourceOf(index);
        // A node without a skin gets 0, which makes ReadMesh leave out the influences. So does a
        // skin without joints.
        const std::size_t jointCount = source.skin < 0 ? 0 : _file.Content().skins.at(source.skin).joints.size();

        std::vector<int> slots;
        MeshData near = ReadMesh(_file, source.mesh, slots, jointCount);
        // The skin is measured on the near mesh, so this must come before the next line moves the
        // mesh away.
        const auto skin = jointCount > 0 ? std::make_shared<const Skin>(ReadSkin(_file, index, near)) : nullptr;
        MeshLevels meshes{SharedMesh(index, false, std::move(near))};
        // The far mesh goes on with the same slots and the same joint count, so it can share the
        // materials and the skin of the near one.
        if (farMesh >= 0) meshes.far = SharedMesh(index, true, ReadMesh(_file, farMesh, slots, jointCount));

        std::vector<Material> materials;
        // This has to wait until both meshes have added their slots. If the near mesh uses
        // materials 3 and 5 and the far one 5 and none, the slots are {3, 5, -1}, and the last
        // gets a default Material.
        for (const int material : slots) materials.push_back(material < 0 ? Material() : ReadMaterial(material));
        if (!skin) return {"MeshRenderer", {}, [=] { return std::make_unique<MeshRenderer>(meshes, materials); }};
        return {
            "SkinnedMeshRenderer", {}, [=] { return std::make_unique<SkinnedMeshRenderer>(meshes, materials, skin); }};
    }

    // Collision needs neither influences nor materials, so the mesh is read as rigid and its slots
    // are dropped. Positions keep their order, which keeps the indices valid.
    ComponentTemplate ReadCollider(int mesh) {
        std::vector<int> slots;
        MeshData triangles = ReadMesh(_file, mesh, slots, 0);
        std::vector<Vec3> positions;
        for (const MeshVertex& vertex : triangles.vertices) positions.push_back(vertex.position);
        const auto shared = std::make_shared<const CollisionMesh>(std::move(positions), std::move(triangles.indices));
        return {"MeshCollider", {}, [shared] { return std::make_unique<MeshCollider>(shared); }};
    }

    Material ReadMaterial(int index) {
        const tinygltf::Material& source = _file.Content().materials.at(index);
        const std::vector<double>& color = source.pbrMetallicRoughness.baseColorFactor;

        Material material{.name = source.name,
                          .color = ToScreenColor(Vec4(color.at(0), color.at(1), color.at(2), color.at(3))),
                          .doubleSided = source.doubleSided,
                          .unlit = source.extensions.contains("KHR_materials_unlit")};
        // With any other mode the material keeps its default alpha.
        if (source.alphaMode == "MASK") material.alpha = Material::Alpha::Cutout;
        if (source.alphaMode == "BLEND") material.alpha = Material::Alpha::Blend;
        // A material names a texture, and the texture names the image that holds the picture.
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
            material.texture = ReadTexture(_file.Content().textures.at(texture).source);
        }
        return material;
    }

    // Looks in two places: `_textures` spares hashing the same image again within this file, and
    // Shared finds equal bytes from other files.
    TexturePtr ReadTexture(int image) {
        TexturePtr& texture = _textures[image];
        if (!texture) {
            const std::string_view encoded = _file.ViewBytes(_file.Content().images.at(image).bufferView);
            texture = Shared<Texture>(std::hash<std::string_view>()(encoded),
                                      [&] { return std::make_shared<const Texture>(std::string(encoded), ColorsOf); });
        }
        return texture;
    }

    std::shared_ptr<const Mesh> SharedMesh(std::size_t node, bool isFar, MeshData data) {
        // Node 3 uses 6 for its near mesh and 7 for its far one. The node is part of the key
        // because the slot numbers in a far mesh depend on the near mesh read before it. If a
        // living mesh is found, `data` is simply dropped.
        return Shared<Mesh>(Combine(_key, node * 2 + (isFar ? 1 : 0)),
                            [&] { return std::make_shared<const Mesh>(std::move(data)); });
    }

    GltfFile _file;
    std::size_t _key;  ///< Of the whole file.
    std::map<int, TexturePtr> _textures;
};

}  // namespace

std::shared_ptr<const Template> ParseModel(std::string_view glbBytes) {
    // The reader ends with this statement. The template lives on, as its components own what they
    // captured.
    return std::make_shared<const Template>(ModelReader(glbBytes).Read());
}

}  // namespace engine
