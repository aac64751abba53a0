#pragma once

#include "architecture/dice.h"
#include "architecture/palette.h"
#include "architecture/site.h"
#include "kit/shapes.h"

namespace art {

/// How a named object meets the player.
enum class Touch { Solid, Underfoot, Trigger };

/// A place and heading on a site, at which recipes build in their own space: y = 0 is the floor and +z their front.
/// It is a small value; moving it gives a new one.
class Builder {
public:
    /// Outdoors, at the world's origin.
    explicit Builder(Site& site) : _site(&site) {}

    Builder At(Vec3 offset, float yawDeg = 0) const;
    Builder Inside(std::string room) const;
    Builder Close() const { return SeenFrom(Range::Close); }
    Builder Middle() const { return SeenFrom(Range::Middle); }
    Builder Far() const { return SeenFrom(Range::Far); }

    /// Starts an object that the game knows by name, with its origin here. What the result builds belongs to it.
    /// The game may hide such an object, so it leaves no shade on its surroundings.
    Builder Object(std::string name) const;
    Builder Object(std::string name, const Volume& collider, Touch touch = Touch::Solid) const;

    Dice Roll() const { return Dice(_pose.position); }

    // Things to see, shaded at the vertices they have.
    void Add(const Shape& shape, Finish finish = Finish::Matte) const;
    /// `base` is the middle of the underside.
    void Box(Vec3 base, Vec3 size, Color color, Finish finish = Finish::Matte) const;
    void SoftBox(Vec3 base, Vec3 size, Color color, float radius = 0.03f) const;
    void Slab(const Volume& volume, Color color, Finish finish = Finish::Matte) const;
    void Post(Vec3 base, float radius, float height, Color color, int sides = 8) const;
    void Bar(Vec3 from, Vec3 to, float radius, Color color) const;
    /// These two face +z.
    void Plate(Vec3 center, Vec2 size, Color color, Finish finish = Finish::Matte) const;
    void Sign(Vec3 center, Vec2 size, const Artwork& artwork, Finish finish = Finish::Sign) const;
    /// Painted at so many `pixels` and stretched to `size`, so that signs of many sizes share one picture.
    void Sign(Vec3 center, Vec2 size, glm::ivec2 pixels, const Artwork& artwork, Color tint,
              Finish finish = Finish::Sign) const;
    /// A picture that lies on the floor, its top towards -z.
    void Inlay(Vec3 center, Vec2 size, const Artwork& artwork, Finish finish = Finish::Sign) const;

    // Large flat things, which shadows fall on.
    /// The face of `volume` that looks along `axis` in `direction`, which is 1 or -1.
    void Face(const Volume& volume, int axis, int direction, Color color, Finish finish = Finish::Matte) const;
    void Floor(const Area& area, float y, Color color, Finish finish = Finish::Matte) const;
    /// Four sides and a top that are solid too.
    void Block(const Volume& volume, Color sides, Color top, Finish topFinish = Finish::Matte) const;

    // Things unseen.
    void Solid(const Volume& volume) const;
    void Solid(Vec3 base, Vec3 size) const { Solid(Volume::On(base, size)); }
    /// A solid slope whose top runs between two points. A thin and thick one makes a stair's railing.
    void Ramp(Vec3 from, Vec3 to, float width, float thickness = 0.15f) const;
    /// Hides what is behind it from the renderer: from all sides, or only from the one it is `facing`. The heading
    /// must be a multiple of 90 degrees.
    void Occluder(const Volume& volume, Vec3 facing = Vec3(0)) const;

private:
    Builder SeenFrom(Range range) const;
    Vec3 ToWorld(Vec3 point) const { return _pose.position + _pose.rotation * point; }
    Site::Part& PartAt(Vec3 point) const;

    Site* _site;
    Pose _pose;
    Range _range = Range::Middle;
    std::string _room;  ///< Empty outdoors.
    Site::Part* _object = nullptr;
};

/// A line on the map, for whatever runs along one.
struct Stretch {
    Vec2 from, to;  ///< x and z.

    float Length() const { return glm::distance(from, to); }

    /// At `share` of the way, with the line along its x axis and +z to the left of the way.
    Builder At(const Builder& ground, float share) const;

    /// Calls `build(middle, length)` for equal pieces of about `pieceLength`.
    void Divide(const Builder& ground, float pieceLength,
                const std::function<void(const Builder&, float)>& build) const;
};

}  // namespace art
