/*
 * Gives the vertices of finished shapes their joints and weights, and gathers the layers into one
 * model. The binding methods only return bound shapes, and the caller adds these to a layer.
 * Finish binds nothing itself, so a shape must be bound before it goes in. It works on a copy of
 * the model and leaves the figure as it was.
 */
#include "people/figure/figure.h"

#include "kit/finish.h"
#include "kit/rig.h"

namespace art::people {
namespace {

constexpr Occlusion kFoldShade{.reach = 0.1f, .strength = 0.24f, .rays = 12};

/// How much a point at height `y` follows a thigh rather than the hips.
float ThighShare(float y) { return 1 - glm::smoothstep(kHips.y - 0.14f, kHips.y + 0.07f, y); }

// The weights must already add up to 1, as nothing here evens them out. A bone without weight is
// written as joint 0, so the fillers in the callers' bone lists have no effect.
void Weigh(Vertex& vertex, std::array<int, 4> bones, Vec4 weights) {
    vertex.weights = weights;
    for (int i = 0; i < 4; ++i) vertex.joints[i] = weights[i] > 0 ? bones[i] : 0;
}

}  // namespace

Figure::Figure(std::string name, Rig rig, Color skin) : skin(skin), _model(MakeSkeleton(std::move(name), rig)) {}

Shape Figure::OnHead(const Shape& shape) const { return Enlarged(shape).Bind(BoneOf(_model, "Head")); }

Shape Figure::OnChain(const Shape& shape, const std::vector<std::string>& roles, float blend) const {
    std::vector<int> chain;
    for (const std::string& role : roles) chain.push_back(BoneOf(_model, role));
    // A single bone holds the whole shape stiffly, and `blend` then plays no part.
    return chain.size() == 1 ? shape.Bind(chain.front()) : BindChain(shape, _model, chain, blend);
}

// Roles come without their side: "Arm" becomes "RightArm" for the shape as given and "LeftArm" for
// its mirror image.
Shape Figure::OnBothSides(const Shape& shape, const std::vector<std::string>& roles, float blend) const {
    const auto on = [&](const char* side) {
        std::vector<std::string> sided = roles;
        for (std::string& role : sided) role.insert(0, side);
        return sided;
    };
    return OnChain(shape, on("Right"), blend) + OnChain(shape.Mirror(), on("Left"), blend);
}

Shape Figure::OnBody(Shape shape) const {
    const auto bone = [&](std::string_view role) { return BoneOf(_model, role); };
    const std::array trunk = {bone("Hips"), bone("Spine"), bone("Spine2"), 0};
    const std::array lap = {bone("LeftUpLeg"), bone("RightUpLeg"), bone("Hips"), 0};
    const std::array calves = {bone("LeftUpLeg"), bone("RightUpLeg"), bone("LeftLeg"), bone("RightLeg")};
    for (Vertex& vertex : shape.vertices) {
        const Vec3 point = vertex.position;
        // `low` grows from 0 just under the hips to 1 at the knee, and narrows the band in which
        // both legs share a vertex. At the knee the band is 0.09 to either side: x = 0 gives each
        // leg half, and x = 0.045 gives the right one about 0.84.
        const float low = 1 - glm::smoothstep(kKnee.y, kHips.y - 0.05f, point.y), parting = glm::mix(0.13f, 0.09f, low);
        const float right = glm::smoothstep(-parting, parting, point.x);
        const Vec2 sides(1 - right, right);

        // A skirt's front lags behind a rising thigh and its back is drawn in by the calf, so that it lies on the legs.
        const float thighs = ThighShare(point.y) * (1 - 0.06f * low * glm::smoothstep(0.0f, 0.16f, point.z));
        const float shins = 0.36f * low * low * glm::smoothstep(0.0f, 0.16f, -point.z);
        // The exact comparison works because smoothstep returns exactly 0 outside its range. Low
        // vertices in front of z = 0 fall just short of 1 and go to the next case, which hands up
        // to 0.06 to the hips. The shins' share is 0 there, so it is not missed.
        if (thighs == 1) {
            Weigh(vertex, calves, {sides * (1 - shins), sides * shins});
        } else if (thighs > 0) {
            Weigh(vertex, lap, {sides * thighs, 1 - thighs, 0});
        } else {
            // The second range starts where the first ends, so the chest takes nothing until the
            // waist's share is full. That keeps the middle weight from going below zero.
            const float aboveWaist = glm::smoothstep(0.92f, 1.01f, point.y),
                        aboveChest = glm::smoothstep(1.01f, 1.14f, point.y);
            Weigh(vertex, trunk, {1 - aboveWaist, aboveWaist - aboveChest, aboveChest, 0});
        }
    }
    return shape;
}

Shape Figure::OnLegs(const Shape& shape) const {
    Shape both;
    for (const std::string side : {"Left", "Right"}) {
        const std::array bones = {BoneOf(_model, "Hips"), BoneOf(_model, side + "UpLeg"), BoneOf(_model, side + "Leg"),
                                  BoneOf(_model, side + "Foot")};
        Shape leg = side == "Left" ? shape.Mirror() : shape;
        for (Vertex& vertex : leg.vertices) {
            const float y = vertex.position.y, thigh = ThighShare(y);
            const float shin = 1 - glm::smoothstep(kKnee.y - 0.06f, kKnee.y + 0.06f, y);
            const float foot = 1 - glm::smoothstep(kAnkle.y, kAnkle.y + 0.06f, y);
            // Each bone gets the difference between neighbouring shares, so the four add up to 1.
            // They stay positive while the bands follow one another down the leg. At the knee's
            // height, with `thigh` 1 and `foot` 0, thigh and shin get half each.
            Weigh(vertex, bones, {1 - thigh, thigh - shin, shin - foot, foot});
        }
        both += leg;
    }
    return both;
}

Model Figure::Finish(std::string_view owner) const {
    Model model = _model;
    const std::string name = model.nodes.front().name;
    Shape shadedCloth = cloth;
    // Trim casts shade on the cloth but receives none. The shading goes into a copy, because
    // `cloth` itself must stay as built.
    BakeOcclusion(shadedCloth, cloth + trim, kFoldShade);
    const auto add = [&](const Shape& layer, Material material) {
        if (!layer.indices.empty()) AddMesh(model.nodes[kSkinNode], model.Add(std::move(material)), layer);
    };
    const auto clothTexture = swatches.ToTexture();
    add(shadedCloth, {.name = name + "_c", .texture = clothTexture});
    add(hair, {.name = std::string(owner) + "_hair_00_l", .color = hairTint, .texture = hairTexture});
    add(face, {.name = std::string(owner) + "_face_00_l", .texture = faceTexture});
    add(trim, {.name = std::string(owner) + "_l_s", .texture = clothTexture});
    // Comes after every layer has been added, so the model is complete by then.
    AddFarLevel(model);
    return model;
}

Shape Enlarged(Shape onHead) {
    for (Vertex& vertex : onHead.vertices) vertex.position = Enlarged(vertex.position);
    return onHead;
}

Shape Grid(int columns, int rows, const std::function<Vec3(float, float)>& point, float creaseDeg) {
    std::vector<std::vector<Vec3>> points(rows + 1);
    for (int row = 0; row <= rows; ++row) {
        // Both ends are included, so a closed shape has its first column twice, with shares 0 and
        // 1. Neither count may be 0, as the shares are divided by them.
        for (int column = 0; column <= columns; ++column) {
            points[row].push_back(point(static_cast<float>(column) / columns, static_cast<float>(row) / rows));
        }
    }
    return Sheet(points, creaseDeg);
}

}  // namespace art::people
