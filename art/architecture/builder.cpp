/*
 * Turns calls made in a local space into world-space geometry, colliders and occluders on a shared
 * site. The state travels in copies: At, Inside, SeenFrom and Object each change a copy, so a
 * builder can go on being used after others are derived from it. Shapes shaded at their vertices
 * pass through Add and large flat faces through Face, and both ask PartAt which part of the site
 * receives them. Solid, Ramp and Occluder bypass the parts and go straight to the site. Stretch
 * places builders along a line on the map.
 */
#include "architecture/builder.h"

#include <fmt/core.h>

namespace art {
namespace {

// The other two axes follow `axis` in cyclic order, so `across` cross `along` points towards
// +axis, and swapping them turns it round for the negative side. For the top of a box, `across`
// runs along z and `along` along x, and z cross x is +y.
Panel FaceOf(const Volume& volume, int axis, int direction, Color color) {
    Panel panel{volume.min, Vec3(0), Vec3(0), color};
    const int first = (axis + 1) % 3, second = (axis + 2) % 3;
    panel.across[first] = volume.Size()[first];
    panel.along[second] = volume.Size()[second];
    if (direction > 0) {
        panel.corner[axis] = volume.max[axis];
    } else {
        std::swap(panel.across, panel.along);
    }
    return panel;
}

}  // namespace

Builder Builder::At(Vec3 offset, float yawDeg) const {
    Builder moved = *this;
    // The offset is measured in the old heading; the yaw is added only to what is built
    // afterwards.
    moved._pose = {ToWorld(offset), _pose.rotation * Euler({0, yawDeg, 0})};
    return moved;
}

Builder Builder::Inside(std::string room) const {
    Builder inside = *this;
    inside._room = std::move(room);
    return inside;
}

Builder Builder::SeenFrom(Range range) const {
    Builder result = *this;
    result._range = range;
    return result;
}

Builder Builder::Object(std::string name) const {
    Node node{.name = std::move(name), .parent = 0, .pose = _pose, .layer = static_cast<int>(_range)};
    if (_object) {
        const Pose& parent = _object->node.pose;
        const Quat undo = glm::inverse(parent.rotation);
        node.parent = _object->index;
        node.pose = {undo * (_pose.position - parent.position), undo * _pose.rotation};
    }
    Builder object = *this;
    // The builder keeps the address of this part, so the site must not move its parts while such a
    // builder is in use.
    object._object = &_site->AddPart(std::move(node));
    object._object->outdoors = _room.empty();
    object._object->castsShade = false;
    return object;
}

Builder Builder::Object(std::string name, const Volume& collider, Touch touch) const {
    Builder object = Object(std::move(name));
    const Vec3 center = collider.Center(), size = collider.Size();
    // Center and size go in untransformed, so `collider` is measured in the object's own space.
    // Touch::Solid leaves both flags false.
    object._object->node.components.emplace_back(
        "BoxCollider",
        fmt::format(R"({{"center":[{},{},{}],"size":[{},{},{}],"trigger":{},"feltUnderfoot":{}}})", center.x, center.y,
                    center.z, size.x, size.y, size.z, touch == Touch::Trigger, touch == Touch::Underfoot));
    return object;
}

Site::Part& Builder::PartAt(Vec3 point) const {
    // An object takes precedence over room and range. Without one, an empty room name means
    // outdoors, where the world position helps to choose the part.
    if (_object) return *_object;
    return _room.empty() ? _site->OutdoorPart(ToWorld(point), _range) : _site->RoomPart(_room, _range);
}

void Builder::Add(const Shape& shape, Finish finish) const {
    // The middle of the shape picks one part for the whole of it, even if it reaches further. That
    // middle is still local, because PartAt converts it to the world where needed.
    PartAt(BoundsOf(shape).Center()).meshes[finish] += shape.Transform(_pose.Matrix());
}

void Builder::Box(Vec3 base, Vec3 size, Color color, Finish finish) const {
    Slab(Volume::On(base, size), color, finish);
}

void Builder::SoftBox(Vec3 base, Vec3 size, Color color, float radius) const {
    Add(RoundedBox(size, radius).Move(base + Vec3(0, size.y / 2, 0)).Paint(color));
}

void Builder::Slab(const Volume& volume, Color color, Finish finish) const {
    Shape shape;
    for (int axis = 0; axis < 3; ++axis) {
        shape += FaceOf(volume, axis, 1, color).Unshaded();
        // The comparison is exact and local: a slab from y = 0 loses its underside, one from y =
        // 0.01 keeps it.
        const bool isOnFloor = axis == 1 && volume.min.y == 0;
        if (!isOnFloor) shape += FaceOf(volume, axis, -1, color).Unshaded();
    }
    Add(shape, finish);
}

void Builder::Post(Vec3 base, float radius, float height, Color color, int sides) const {
    // The profile climbs the side and closes over the top, so a post has no underside.
    Add(Lathe({{radius, 0}, {radius, height}, {0, height}}, sides).Move(base).Paint(color));
}

void Builder::Bar(Vec3 from, Vec3 to, float radius, Color color) const { Add(Rod(from, to, radius, 4).Paint(color)); }

void Builder::Plate(Vec3 center, Vec2 size, Color color, Finish finish) const {
    Add(Quad(size).Move(center).Paint(color), finish);
}

void Builder::Sign(Vec3 center, Vec2 size, const Artwork& artwork, Finish finish) const {
    Add(_site->Signs().Add(artwork, size).Move(center), finish);
}

void Builder::Sign(Vec3 center, Vec2 size, glm::ivec2 pixels, const Artwork& artwork, Color tint, Finish finish) const {
    Add(_site->Signs().Add(artwork, size, pixels).Paint(tint).Move(center), finish);
}

void Builder::Inlay(Vec3 center, Vec2 size, const Artwork& artwork, Finish finish) const {
    Add(_site->Signs().Add(artwork, size).Turn({-90, 0, 0}).Move(center), finish);
}

void Builder::Face(const Volume& volume, int axis, int direction, Color color, Finish finish) const {
    const Panel local = FaceOf(volume, axis, direction, color);
    // The middle of the volume picks the part, not that of the face, so the five faces of a Block
    // stay together.
    PartAt(volume.Center())
        .panels.push_back(
            {ToWorld(local.corner), _pose.rotation * local.across, _pose.rotation * local.along, color, finish});
}

void Builder::Floor(const Area& area, float y, Color color, Finish finish) const {
    Face({area, y, y}, 1, 1, color, finish);
}

void Builder::Block(const Volume& volume, Color sides, Color top, Finish topFinish) const {
    for (const int axis : {0, 2}) {
        for (const int direction : {-1, 1}) Face(volume, axis, direction, sides);
    }
    Face(volume, 1, 1, top, topFinish);
    Solid(volume);
}

void Builder::Solid(const Volume& volume) const {
    _site->AddSolid({ToWorld(volume.Center()), _pose.rotation}, volume.Size());
}

void Builder::Ramp(Vec3 from, Vec3 to, float width, float thickness) const {
    // The slope's z axis runs from `from` to `to`, which must differ or there is no direction to
    // normalize.
    const Quat slope = glm::quatLookAtLH(glm::normalize(to - from), Vec3(0, 1, 0));
    // Sinks the box by half its thickness along its own tilted vertical, so that its top passes
    // through both points. From (0, 0, 0) to (0, 3, 4) the box is 5 long, and the middle of its
    // top is at (0, 1.5, 2).
    const Vec3 center = (from + to) / 2.0f - slope * Vec3(0, thickness / 2, 0);
    _site->AddSolid({ToWorld(center), _pose.rotation * slope}, {width, thickness, glm::distance(from, to)});
}

void Builder::Occluder(const Volume& volume, Vec3 facing) const {
    const Vec3 a = ToWorld(volume.min), b = ToWorld(volume.max);
    // Turning can swap which corner is the smaller, hence min and max. Two corners suffice only
    // for quarter turns: at 45 degrees, a square from (0, 0) to (1, 1) would shrink to no width.
    _site->AddOccluder({glm::min(a, b), glm::max(a, b)}, _pose.rotation * facing);
}

Builder Stretch::At(const Builder& ground, float share) const {
    const Vec2 place = glm::mix(from, to, share);
    // A positive yaw turns +x towards -z, hence the minus sign. A line towards +z has an angle of
    // 90 degrees and gets a yaw of -90.
    return ground.At({place.x, 0, place.y}, -glm::degrees(std::atan2(to.y - from.y, to.x - from.x)));
}

void Stretch::Divide(const Builder& ground, float pieceLength,
                     const std::function<void(const Builder&, float)>& build) const {
    // Rounds to whole pieces, at least one, and stretches them to fit. A length of 10 at 3 apiece
    // gives 3 pieces of 3.33, with middles at 1/6, 1/2 and 5/6 of the way.
    const float count = std::max(std::round(Length() / pieceLength), 1.0f);
    for (int i = 0; i < count; ++i) build(At(ground, (i + 0.5f) / count), Length() / count);
}

}  // namespace art
