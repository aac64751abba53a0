#pragma once

#include <string_view>

#include "architecture/palette.h"
#include "kit/finish.h"
#include "kit/picture.h"
#include "kit/shapes.h"

namespace art::props {

using namespace palette;

/// A thing being modelled, which faces +z. Shapes go to the root unless a child is named.
class Prop {
public:
    explicit Prop(std::string name);

    Node& Root() { return _model.nodes[0]; }
    int AddChild(std::string name, Vec3 position = Vec3(0), int parent = 0);

    void Add(const Shape& shape, int node = 0);
    void AddGlass(const Shape& shape);
    /// Bright by day and night.
    void AddLamp(const Shape& shape);
    void AddPrinted(const Shape& shape, Picture picture, bool lit = true);
    /// One line of text on a plate of `size`, which `place` takes from facing +z at the origin to where it belongs.
    void AddSign(std::string_view text, Vec2 size, Color ground, Color ink, const std::function<Shape(Shape)>& place);

    /// A box collider round the root's shapes so far.
    void FitBox();
    void FitBox(Vec3 corner, Vec3 opposite);
    void MakeLoose(float mass);
    /// It stays where it stands until something takes it or knocks it loose.
    void MakeSteady(float mass);
    /// It can be touched but never taken.
    void MakeFixture();

    Model Finish();

private:
    int MaterialFor(Material wanted);

    Model _model;
};

/// An outline of (z, y) points, given a thickness along x.
Shape Profile(const Outline& side, float width, float bevel = 0);
Shape Slab(Vec3 corner, Vec3 opposite, float radius, int steps = 1);
/// A cylinder centred on the origin whose axis is z.
Shape Disc(float radius, float depth, int sides = 12);
/// A flat shape facing +z, laid on both flanks of something `halfWidth` wide so that it reads properly on each.
Shape OnFlanks(const Shape& shape, float halfWidth, float y, float z);
/// A texture for Sphere(), from the colour in each direction.
Picture SpherePicture(const std::function<Color(Vec3)>& colorAt);

}  // namespace art::props
