#pragma once

#include "architecture/finishes.h"
#include "kit/rays.h"

namespace art {

/// A flat rectangle that gets as many vertices as the shade on it needs. It faces cross(across, along).
struct Panel {
    Vec3 corner;
    Vec3 across;
    Vec3 along;
    Color color;
    Finish finish = Finish::Matte;

    Shape Unshaded() const;
};

/// Bakes soft corners, contact shadows and, outdoors, the afternoon sun's shadows into vertex colours.
class Shade {
public:
    explicit Shade(Mesh scenery) : _scenery(std::move(scenery)) {}

    Shape Cover(const Panel& panel, bool outdoors) const;
    void Darken(Mesh& mesh) const;

private:
    /// Both from 0 to 1.
    float Enclosure(Vec3 point, Vec3 normal, float reach) const;
    float SunShadow(Vec3 point, Vec3 normal) const;

    RayTarget _scenery;
};

/// The renderer's sun shines through roofs, and would leave ceilings and half the walls of a room in gloom. This turns
/// the normals towards it and bakes an even light from above in its place.
void LightIndoors(Mesh& mesh);

}  // namespace art
