/*
 * Collects a recipe's shapes, materials, colliders and bodies in one model, and supplies the shape
 * helpers that recipes share. Shapes are sorted by material: painted, glass and lamp shapes each
 * reuse one material per prop, while each printed picture gets its own. Finish shades the result,
 * adds the far level and hands the model over, so it has to be the last call on a Prop.
 */
#include "props/prop.h"

#include <algorithm>
#include <cmath>

namespace art::props {
namespace {

constexpr float kSignHeightPixels = 48;

// Covers this node's own surfaces; children such as rotors and wheels don't count towards it.
Bounds BoundsOf(const Node& node) {
    Shape all;
    for (const Surface& surface : node.surfaces) all += surface.mesh;
    return art::BoundsOf(all);
}

}  // namespace

// The root is added at once because Root() indexes node 0 without checking.
Prop::Prop(std::string name) { _model.Add(Node{.name = std::move(name)}); }

int Prop::AddChild(std::string name, Vec3 position, int parent) {
    return _model.Add(Node{.name = std::move(name), .parent = parent, .pose = {position}});
}

// Materials are matched by name alone, prefixed with the root's: "paint" on Globe becomes
// "Globe_paint". When the name is already there, the other settings in `wanted` are ignored.
int Prop::MaterialFor(Material wanted) {
    wanted.name = Root().name + "_" + wanted.name;
    const auto found = std::ranges::find(_model.materials, wanted.name, &Material::name);
    if (found == _model.materials.end()) return _model.Add(std::move(wanted));
    return static_cast<int>(found - _model.materials.begin());
}

void Prop::Add(const Shape& shape, int node) { AddMesh(_model.nodes[node], MaterialFor({.name = "paint"}), shape); }

void Prop::AddGlass(const Shape& shape) {
    const Material glass{
        .name = "glass", .color = Rgb(0xb4e2fa, 0.38f), .alpha = Material::Alpha::Blend, .doubleSided = true};
    AddMesh(Root(), MaterialFor(glass), shape);
}

void Prop::AddLamp(const Shape& shape) { AddMesh(Root(), MaterialFor({.name = "lamp", .unlit = true}), shape); }

void Prop::AddPrinted(const Shape& shape, Picture picture, bool lit) {
    // The running count keeps names apart. With just the paint material present this is "print1",
    // and the next is "print2"; a repeated name would make MaterialFor return the earlier picture.
    const Material print{.name = "print" + std::to_string(_model.materials.size()),
                         .texture = std::make_shared<Picture>(std::move(picture)),
                         .unlit = !lit};
    AddMesh(Root(), MaterialFor(print), shape);
}

void Prop::AddSign(std::string_view text, Vec2 size, Color ground, Color ink,
                   const std::function<Shape(Shape)>& place) {
    // Signs are 48 pixels high whatever their size, and their width follows the plate's
    // proportions: 2 by 0.32 gives 300 by 48. A height of zero would divide by zero.
    const Vec2 pixels = size / size.y * kSignHeightPixels;
    Painter painter(static_cast<int>(pixels.x), static_cast<int>(pixels.y), ground);
    painter.Text(text, pixels / 2.0f, {.size = pixels.y * 0.78f, .color = ink, .maxWidth = pixels.x * 0.92f});
    AddPrinted(place(Quad(size)), painter.ToPicture());
}

void Prop::FitBox() {
    const Bounds bounds = BoundsOf(Root());
    FitBox(bounds.min, bounds.max);
}

void Prop::FitBox(Vec3 corner, Vec3 opposite) {
    // The corners may come in any order, thanks to the absolute value.
    AddBoxCollider(Root(), (corner + opposite) / 2.0f, glm::abs(opposite - corner));
}

void Prop::MakeLoose(float mass) { AddRigidBody(Root(), {.mass = mass, .angularDrag = 0.5f}); }

void Prop::MakeSteady(float mass) { AddRigidBody(Root(), {.mass = mass, .angularDrag = 0.5f, .freeze = "all"}); }

void Prop::MakeFixture() {
    Root().isStatic = true;
    Root().tag = "NotFusion";
}

Model Prop::Finish() {
    // Reach is 6% of the root's diagonal but at least 0.05: a diagonal of 3 gives 0.18, and one of
    // 0.5 would give 0.03 and is raised to 0.05.
    BakeOcclusion(_model, {.reach = std::max(0.05f, glm::length(BoundsOf(Root()).Size()) * 0.06f),
                           .strength = 0.25f,
                           .shadesBuried = false});
    AddFarLevel(_model, 0.4f, 0.012f);
    return std::move(_model);
}

Shape Profile(const Outline& side, float width, float bevel) { return Extrude(side, width, bevel).Turn({0, -90, 0}); }

Shape Slab(Vec3 corner, Vec3 opposite, float radius, int steps) {
    return RoundedBox(glm::abs(opposite - corner), radius, steps).Move((corner + opposite) / 2.0f);
}

Shape Disc(float radius, float depth, int sides) {
    return Cylinder(radius, depth, sides).Move({0, -depth / 2, 0}).Turn({90, 0, 0});
}

Shape OnFlanks(const Shape& shape, float halfWidth, float y, float z) {
    // The shape is pushed out and turned to face +x, then repeated by a half turn, not mirrored,
    // so that lettering isn't reversed. The move along z comes last; done earlier, the half turn
    // would send the second copy to the opposite end.
    return shape.Move({0, 0, halfWidth}).Turn({0, 90, 0}).Around(2).Move({0, y, z});
}

Picture SpherePicture(const std::function<Color(Vec3)>& colorAt) {
    Picture picture{384, 192};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Color sum(0);
            for (const Vec2 sample : {Vec2(0.25f, 0.25f), Vec2(0.75f, 0.75f)}) {
                // Columns run once round and rows from +y down to -y. Column 0 looks along -z,
                // column 96 along +x and column 192 along +z.
                const Vec2 angle = (Vec2(x, y) + sample) * kPi / static_cast<float>(picture.height);
                const float ring = std::sin(angle.y);
                sum += colorAt({ring * std::sin(angle.x), std::cos(angle.y), -ring * std::cos(angle.x)});
            }
            // Each pixel sums two samples, so 127.5 both averages them and scales to bytes: 1 + 1
            // gives 255. Colours must stay between 0 and 1.
            for (int i = 0; i < 4; ++i) picture.pixels.push_back(static_cast<std::uint8_t>(sum[i] * 127.5f));
        }
    }
    return picture;
}

}  // namespace art::props
