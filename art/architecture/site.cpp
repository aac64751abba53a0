/*
 * Gathers scenery into parts, then bakes them into one model. Things added to the same room or map
 * square at the same range share a part, which becomes one node with a surface for each finish.
 * Bake shades all the parts before it converts any, since panels only become meshes during
 * shading. It also moves the solids out and rescales sign coordinates in place, so it can run only
 * once on a site.
 */
#include "architecture/site.h"

#include <fmt/format.h>

#include "kit/finish.h"
#include "kit/parallel.h"

namespace art {
namespace {

/// Small squares cull closely; large ones keep down the number of draws across the whole view.
float SquareSizeM(Range range) { return range == Range::Far ? 48 : 24; }

// Decides alike which meshes cast shade, which are darkened and which are relit indoors. Panels
// are not asked.
bool TakesShade(Finish finish) {
    return finish != Finish::Glow && finish != Finish::LitSign && finish != Finish::Glass;
}

}  // namespace

Site::Part& Site::RoomPart(const std::string& room, Range range) { return SharedPart(room, range, false); }

Site::Part& Site::OutdoorPart(Vec3 place, Range range) {
    // Rounding down rather than towards zero keeps the squares equal on both sides of the origin:
    // at 24 m, x = -10 falls in square -1 and x = 10 in square 0.
    const glm::ivec3 square = glm::floor(place / SquareSizeM(range));
    return SharedPart(fmt::format("Square {} {}", square.x, square.z), range, true);
}

Site::Part& Site::SharedPart(const std::string& name, Range range, bool outdoors) {
    // A new key starts out as a null pointer, and writing through this reference fills the entry
    // in. Parts live in a deque, so the pointers stay valid as more are added at its end.
    Part*& part = _sharedParts[{name, range}];
    if (!part) {
        const char* suffix = range == Range::Close ? "details" : range == Range::Far ? "outline" : "scenery";
        part = &AddPart({.name = fmt::format("{} {}", name, suffix), .parent = 0, .layer = static_cast<int>(range)});
        part->outdoors = outdoors;
    }
    return *part;
}

Site::Part& Site::AddPart(Node node) {
    node.isStatic = true;
    // The root takes index 0, so the first part gets 1. Bake has to add the parts straight after
    // the root and in this order for that to hold.
    return _parts.emplace_back(Part{std::move(node), static_cast<int>(_parts.size()) + 1});
}

void Site::AddSolid(const Pose& pose, Vec3 size) {
    AddBoxCollider(_solids.emplace_back(Node{.name = "Solid", .pose = pose, .isStatic = true}), Vec3(0), size);
}

void Site::AddOccluder(const Volume& volume, Vec3 facing) {
    // Rounding lets directions that differ only by small errors from a rotation share one key.
    const glm::ivec3 way = glm::round(facing);
    _occludersByFacing[fmt::format("[{},{},{}]", way.x, way.y, way.z)].push_back(
        fmt::format("[{:.3f},{:.3f},{:.3f},{:.3f},{:.3f},{:.3f}]", volume.min.x, volume.min.y, volume.min.z,
                    volume.max.x, volume.max.y, volume.max.z));
}

Mesh Site::ShadeCasters() const {
    Shape casters;
    for (const Part& part : _parts) {
        if (!part.castsShade) continue;
        for (const Panel& panel : part.panels) casters += panel.Unshaded();
        for (const auto& [finish, mesh] : part.meshes) {
            if (TakesShade(finish)) casters += mesh;
        }
    }
    return casters;
}

void Site::BakeShade() {
    // The casters are gathered before the threads start, since these then change the meshes and
    // each touches only its own part.
    const Shade shade(ShadeCasters());
    ParallelFor(_parts.size(), [&](std::size_t index) {
        Part& part = _parts[index];
        for (auto& [finish, mesh] : part.meshes) {
            if (TakesShade(finish)) shade.Darken(mesh);
        }
        // Covered panels join the meshes after the darkening above, or they would be shaded twice.
        for (const Panel& panel : part.panels) part.meshes[panel.finish] += shade.Cover(panel, part.outdoors);
    });
}

void Site::AddOccluders(Model& model) const {
    for (const auto& [facing, boxes] : _occludersByFacing) {
        const std::string settings = fmt::format(R"({{"facing":{},"boxes":[{}]}})", facing, fmt::join(boxes, ","));
        model.Add(Node{.name = "Occluders", .parent = 0, .isStatic = true, .components = {{"Occluder", settings}}});
    }
}

Model Site::Bake() {
    BakeShade();

    Model model;
    model.Add(Node{.name = _name, .isStatic = true});
    const auto signs = _signs.ToTexture();
    std::map<Finish, int> materials;
    for (Part& part : _parts) {
        const int index = model.Add(part.node);
        // The meshes are in world space, so each is taken back through its node's own placement.
        const Mat4 toNode = glm::inverse(model.RestMatrix(index));
        for (auto& [finish, mesh] : part.meshes) {
            const bool isSign = finish == Finish::Sign || finish == Finish::LitSign;
            if (!materials.contains(finish)) {
                materials[finish] = model.Add(MaterialOf(finish));
                if (isSign) model.materials.back().texture = signs;
            }
            if (isSign) _signs.Normalize(mesh);
            MapPattern(mesh, finish);
            // This replaces the normals, which BakeShade needed as they were for its rays.
            if (!part.outdoors && TakesShade(finish)) LightIndoors(mesh);
            model.nodes[index].surfaces.push_back({materials[finish], mesh.Transform(toNode)});
        }
    }

    AddOccluders(model);
    const int solids = model.Add(Node{.name = "Solids", .parent = 0, .isStatic = true});
    for (Node& solid : _solids) {
        solid.parent = solids;
        model.Add(std::move(solid));
    }
    return model;
}

}  // namespace art
