#pragma once

#include "kit/shape.h"

namespace art::animals {

struct Marking {
    Field region;
    Color color;
};

/// The colouring of one piece of an animal. Later markings cover earlier ones.
struct Coat {
    Coat(Color plain, std::vector<Marking> over = {}) : base(plain), markings(std::move(over)) {}

    Coat With(Field region, Color color) const;
    Color At(Vec3 position) const;

    Color base;
    std::vector<Marking> markings;
};

/// An animal's one texture. Each marked piece gets a column of it, painted by where on the piece a texel lies.
class Hide {
public:
    Hide();

    /// Colours `piece`, whose own texture coordinates must not overlap. Its new ones are in texels.
    Shape Dress(const Shape& piece, const Coat& coat, int widthTexels);
    /// Lets a piece show its vertex colours alone.
    static Shape Plain(const Shape& piece);

    Vec2 Size() const;
    Picture ToPicture() const;

private:
    std::vector<std::vector<Color>> _columns;
};

/// An ellipsoid on each side of the animal.
Field Patch(Vec3 center, Vec3 radii);
Field Both(const Field& a, const Field& b);
/// Wavy bands across `step`, one for each of its lengths, that cover `share` of the surface.
Field Stripes(Vec3 step, float share, float waviness = 0.1f);
/// Bands along z that are widest at `topY` and end in points at `tipY`.
Field TaperedStripes(float spacing, float topY, float tipY);
/// Scattered dots, about `spacing` apart, whose radius is `share` of that.
Field Spots(float spacing, float share);
/// Broken rings round the dots of Spots().
Field Rosettes(float spacing);
/// Polygons with channels between them: scattered, or round the given centres on each side.
Field Cells(float spacing, float channel);
Field Plates(const std::vector<Vec3>& centers, float channel);
/// Gives a region a wandering edge.
Field Ragged(const Field& region, float amount, float wavelength);

}  // namespace art::animals
