#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/math.h"

// What a recipe produces. docs/assets.md says how each field is stored and what the game makes of it.
namespace art {

/// 8-bit RGBA, not premultiplied, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};  ///< (0, 0) is the picture's top left corner.
    Color color{1};
    std::array<std::uint16_t, 4> joints{};  ///< Indices into Model::nodes.
    Vec4 weights{0};                        ///< All zero in a mesh that is not skinned.
};

/// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct Material {
    enum class Alpha { Opaque, Cutout, Blend };

    std::string name;
    Color color{1};
    std::shared_ptr<const Picture> texture;  ///< Multiplies the vertex colours. May be absent.
    Alpha alpha = Alpha::Opaque;
    bool doubleSided = false;
    bool unlit = false;  ///< Shows at full brightness by day and night: lamps, screens, signs.
};

struct Surface {
    int material = 0;  ///< Index into Model::materials.
    Mesh mesh;
};

/// A node becomes one scene object.
struct Node {
    std::string name;
    int parent = -1;  ///< Always an earlier node; -1 for the root only.
    Pose pose;        ///< Relative to the parent. For a bone, the rest pose.

    /// In the node's own space or, when `skinned`, in the model's space at the rest pose.
    std::vector<Surface> surfaces;
    std::vector<Surface> farSurfaces;  ///< A coarser stand-in for the distance. May be empty.
    bool skinned = false;
    std::optional<Mesh> collisionMesh;  ///< A static triangle collider, in the node's own space.

    std::string role;  ///< The bone of a clip that drives this one, when that is not its own name.
    std::string tag;
    int layer = 0;
    bool active = true;
    bool isStatic = false;

    /// Component type and its settings as a JSON object, such as {"RigidBody", R"({"mass": 2})"}.
    std::vector<std::pair<std::string, std::string>> components;
};

struct Model {
    std::vector<Node> nodes;  ///< The first is the root.
    std::vector<Material> materials;

    /// Both return the new index.
    int Add(Node node);
    int Add(Material material);

    /// The index of the first node called `name`. Throws when there is none.
    int Find(std::string_view name) const;

    /// From the space of `node` to the model's, at the rest pose.
    Mat4 RestMatrix(int node) const;
};

/// Evenly spaced samples of one bone, the first at time 0 and the last at the clip's end. A list may be empty.
struct Track {
    std::vector<Quat> rotations;  ///< Local, as Pose::rotation.
    std::vector<Vec3> positions;  ///< Local, as Pose::position.
};

struct Clip {
    std::string name;
    float lengthSec = 1;
    bool loops = true;
    std::map<int, Track> tracks;  ///< By node of the skeleton the clip was made on. Never the root.
};

}  // namespace art
