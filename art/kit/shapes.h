#pragma once

#include "kit/shape.h"

// The forms that recipes start from. All are white, and centred on the origin unless they say otherwise.
namespace art {

/// In the xy plane, facing +z. Seen from the front it shows a picture the right way round.
Shape Quad(Vec2 size);
/// Facing the side that cross(b - a, c - a) points to; a picture's corners go top left, top right, bottom right.
Shape Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

/// Every face shows a whole picture. 12 triangles.
Shape Box(Vec3 size);
Shape BoxBetween(Vec3 corner, Vec3 opposite);
/// 44 triangles with one step, which is a bevel shaded as if round; 108 with two; 188 with three.
Shape RoundedBox(Vec3 size, float radius, int steps = 1);

/// The poles are on y. `rings` counts the bands between them; 0 suits it to `sides`.
Shape Ellipsoid(Vec3 radii, int sides = 12, int rings = 0);
Shape Sphere(float radius, int sides = 12, int rings = 0);

/// These three stand on the origin and rise along +y. A cone with a `topRadius` is cut off.
Shape Cylinder(float radius, float height, int sides = 12);
Shape Cone(float radius, float height, int sides = 12, float topRadius = 0);
Shape Capsule(float radius, float height, int sides = 10);

/// An open-ended pipe between two points: legs, rails, spokes.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6);

/// Lying flat, round the y axis.
Shape Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 6);

/// Spins (radius, y) points round the y axis. Going upwards makes an outer wall, going downwards an inner one.
/// u runs round from the back, with 0.5 facing +z; v runs from 1 at the first point to 0 at the last.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 12, float creaseDeg = 50);

/// A simple polygon in the xy plane, which may be concave and wound either way.
using Outline = std::vector<Vec2>;

Outline Oval(Vec2 radii, int sides = 12);
Outline RoundedRectangle(Vec2 size, float radius, int steps = 3);
Outline Star(int points, float outerRadius, float innerRadius);
/// Replaces each corner with a curve of `steps` edges that starts up to `radius` before it.
Outline RoundCorners(const Outline& outline, float radius, int steps = 2);

/// The outline's inside, facing +z.
Shape Polygon(const Outline& outline);
/// Reaches `depth` / 2 to either side along z. A `bevel` rounds the rim of both faces.
Shape Extrude(const Outline& outline, float depth, float bevel = 0);

/// A surface through `rows` of equally many points. Its front is cross(along a row, towards the next row).
Shape Sheet(const std::vector<std::vector<Vec3>>& rows, float creaseDeg = 180);

/// An elliptical cross-section of a loft: `width` is its radius along LoftStyle::side, `depth` the other one.
struct Section {
    Vec3 center{0};
    float width = 0;
    float depth = -1;  ///< Negative makes it a circle.
};

enum class Cap { Open, Flat, Round };

struct LoftStyle {
    int sides = 8;
    int steps = 1;  ///< Bands from one section to the next. More than one follows a smooth curve through them.
    Cap start = Cap::Round;
    Cap end = Cap::Round;
    Vec3 side{1, 0, 0};    ///< Carried along the path without twisting.
    float squareness = 0;  ///< 0 is an ellipse, 1 nearly a rectangle.
    int capSteps = 0;      ///< Bands in a round cap. 0 suits it to `sides`.
};

/// A skin over two or more sections: bodies, limbs, tails, horns, hoses. u runs round it and v along it.
Shape Loft(const std::vector<Section>& sections, const LoftStyle& style = {});
Shape Tube(const std::vector<Vec3>& path, float radius, const LoftStyle& style = {});

/// A smooth curve through `points`, with `steps` edges from one to the next.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps);

}  // namespace art
