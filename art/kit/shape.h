#pragma once

#include <functional>

#include "kit/model.h"

namespace art {

/// A region of space: negative inside, positive outside, and continuous across the border.
using Field = std::function<float(Vec3)>;

/// A mesh with the steps of a recipe. Each step returns a changed copy, so they chain:
///
///     body += Ellipsoid({0.1f, 0.2f, 0.05f}).Turn({0, 0, 20}).Move({0.2f, 1, 0}).Paint(kFur).Bind(head).BothSides();
struct [[nodiscard]] Shape : Mesh {
    Shape& operator+=(const Mesh& other);
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    Shape Move(Vec3 offset) const;
    /// About the origin, in the degrees of Euler().
    Shape Turn(Vec3 degrees) const;
    /// Turns about the origin so that +y, or for Face() +z, points along `direction`.
    Shape Aim(Vec3 direction) const;
    Shape Face(Vec3 direction) const;
    Shape Scale(Vec3 factors) const;
    Shape Scale(float factor) const { return Scale(Vec3(factor)); }
    Shape Transform(const Mat4& matrix) const;
    /// Moves every vertex freely (tapers, bends, bulges) and makes the normals anew.
    Shape Warp(const std::function<Vec3(Vec3)>& move, float creaseDeg = 60) const;

    /// The reflection across x = 0, and the shape together with it.
    Shape Mirror() const { return Scale({-1, 1, 1}); }
    Shape BothSides() const;
    /// `count` copies, each `step` further on, or spread evenly round the y axis.
    Shape Repeat(int count, Vec3 step) const;
    Shape Around(int count) const;
    /// The same surface seen from its other side.
    Shape InsideOut() const;

    /// Edges sharper than `creaseDeg` stay sharp.
    Shape Smooth(float creaseDeg = 180) const;
    Shape Flat() const { return Smooth(1); }

    Shape Paint(Color color) const;
    Shape Paint(const std::function<Color(Vec3)>& colorAt) const;
    /// Multiplies the colours.
    Shape Tint(Color color) const;
    /// Paints inside `region` with a crisp edge, by cutting the triangles that its border crosses.
    Shape Mark(const Field& region, Color color) const;
    /// Only what lies inside `region`, cut along its border and left open.
    Shape Keep(const Field& region) const;

    Shape MapUv(const std::function<Vec2(Vec3)>& uvAt) const;
    /// Projects a picture whose top left corner is at `corner` and whose edges are `right` and `down`.
    Shape ProjectUv(Vec3 corner, Vec3 right, Vec3 down) const;
    /// Squeezes the unit square of coordinates into one cell of an atlas.
    Shape FitUv(Vec2 topLeft, Vec2 bottomRight) const;

    /// Follows one bone rigidly. See rig.h for weights that blend along a chain.
    Shape Bind(int bone) const;
};

Shape operator+(Shape a, const Mesh& b);

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
};

Bounds BoundsOf(const Mesh& mesh);

/// Merges vertices that are the same in every respect and drops unused ones.
Shape Weld(const Mesh& mesh);

Field Above(float y);
Field Below(float y);
/// The side of the plane through `point` that `direction` points to.
Field Beyond(Vec3 point, Vec3 direction);
Field Within(Vec3 center, Vec3 radii);

}  // namespace art
