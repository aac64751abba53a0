#pragma once

#include <deque>

#include "architecture/shade.h"
#include "architecture/sign_atlas.h"
#include "architecture/volume.h"

namespace art {

/// How far away something is still drawn. The values are the game's layers.
enum class Range { Close = 30, Middle = 0, Far = 15 };

/// One model's worth of scenery while it is being built. Recipes add to it through a Builder.
class Site {
public:
    /// What becomes one node: a room, a square of the map or a named object, at one range.
    struct Part {
        Node node;
        int index = 0;  ///< Of the node, once the model is made.
        bool outdoors = true;
        bool castsShade = true;
        std::map<Finish, Shape> meshes;  ///< In the world's space, as are the panels.
        std::vector<Panel> panels;
    };

    /// `name` is the root's, which stands at the world's origin.
    explicit Site(std::string name) : _name(std::move(name)) {}

    Part& RoomPart(const std::string& room, Range range);
    Part& OutdoorPart(Vec3 place, Range range);
    Part& AddPart(Node node);

    void AddSolid(const Pose& pose, Vec3 size);
    void AddOccluder(const Volume& volume, Vec3 facing);
    SignAtlas& Signs() { return _signs; }

    /// Shades everything and merges it into nodes.
    Model Bake();

private:
    Part& SharedPart(const std::string& name, Range range, bool outdoors);
    Mesh ShadeCasters() const;
    void BakeShade();
    void AddOccluders(Model& model) const;

    std::string _name;
    std::deque<Part> _parts;
    std::map<std::pair<std::string, Range>, Part*> _sharedParts;
    std::vector<Node> _solids;
    std::map<std::string, std::vector<std::string>> _occludersByFacing;  ///< All as JSON.
    SignAtlas _signs;
};

}  // namespace art
