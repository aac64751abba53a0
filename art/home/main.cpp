// Bakes the round stage that the avatar stands on in the home scene, at the size it has there. Its top is at y = 0.

#include "kit/finish.h"
#include "kit/output.h"
#include "kit/shapes.h"

namespace art {
namespace {

constexpr float kRadius = 2.5f;
constexpr float kHeight = 0.55f;
constexpr int kSides = 48;

Shape Drum() {
    const Shape top = Lathe({{kRadius, -0.2f}, {kRadius + 0.06f, -0.1f}, {kRadius - 0.08f, 0}, {0, 0}}, kSides);
    const Shape side = Lathe({{kRadius - 0.08f, -kHeight}, {kRadius - 0.08f, -0.2f}}, kSides);
    const Shape foot = Torus(kRadius - 0.04f, 0.1f, kSides).Move({0, -kHeight, 0});
    return top.Paint(Rgb(0xfffaf0)) + side.Paint(Rgb(0xff8fb8)) + foot.Paint(Rgb(0xffd257));
}

Shape Blossom() {
    const Outline petal =
        RoundCorners({{0, 0}, {0.85f, 1.3f}, {0.35f, 2.15f}, {0, 1.8f}, {-0.35f, 2.15f}, {-0.85f, 1.3f}}, 0.4f, 4);
    return Polygon(petal).Face({0, 1, 0}).Move({0, 0.02f, 0}).Around(5).Paint(Rgb(0xffcfe0));
}

Shape Studs() { return Sphere(0.08f, 8).Move({0, -0.33f, kRadius - 0.08f}).Around(20).Paint(Rgb(0xffffff)); }

void Bake(const Output& output) {
    Model stage;
    const int paint = stage.Add(Material{.name = "Stage"});
    AddMesh(stage.nodes[stage.Add(Node{.name = "Stage"})], paint, Drum() + Blossom() + Studs());
    output.WriteModel("Home/Stage", stage);
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) { return art::BakerMain(argc, argv, "home", art::Bake); }
