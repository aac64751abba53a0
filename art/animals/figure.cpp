/*
 * Builds a jointed animal piece by piece. Pieces are painted into one shared hide, bound to bones
 * and added to the skin or the legs, while the skeleton notes the bones' indexes. The torso has to
 * come first: it supplies the body bone and the surface from which legs and neck take their
 * shading. A neck has to precede the head. Finish() bakes the shade, builds near and far meshes
 * and colliders, and moves the animal out, so a figure can be finished once.
 */
#include "animals/figure.h"

#include <algorithm>
#include <sstream>

#include "kit/finish.h"
#include "kit/rays.h"
#include "kit/rig.h"

namespace art::animals {
namespace {

/// How the wings' template is turned when they sit straight on a back.
constexpr Vec3 kWornWingsDeg{6.211f, 42.52f, -2.199f};

/// From the origin of that template, so turned and at scale 1, to the point that should rest on the back.
constexpr Vec3 kWingSeat{0.155f, -0.25f, -0.18f};

constexpr int kBodyTexels = 176;
constexpr int kPieceTexels = 72;
constexpr int kLimbTexels = 40;

/// How much further than it stands an animal's head goes in a stride or a blow, for the length of its body.
constexpr float kHeadThrow = 0.1f;

// An empty path gives no names at all, which is how Body() tells that a species has no path to the
// head.
std::vector<std::string> BoneNames(const std::string& path) {
    std::vector<std::string> names;
    std::istringstream stream(path);
    for (std::string name; std::getline(stream, name, '/');) names.push_back(name);
    return names;
}

/// Standing on the origin, for an ankle of radius 1.
Shape FootShape(Foot foot, Color color) {
    // Three toes from one: the toe itself points straight ahead, and a copy turned by the spread
    // is mirrored to both sides.
    const auto toes = [](const Shape& toe, float spreadDeg) { return toe + toe.Turn({0, spreadDeg, 0}).BothSides(); };
    const Shape pad = Lathe({{0, 0}, {1.1f, 0}, {1.2f, 0.5f}, {0.85f, 1.15f}, {0, 1.3f}}, 8, 180).Paint(color);
    switch (foot) {
        // The pad's radius of 1.2 ends up reaching from about 1.25 behind the ankle to 1.75 ahead
        // of it.
        case Foot::Paw: return pad.Scale({1, 1, 1.25f}).Move({0, 0, 0.25f});
        case Foot::Hoof: return Lathe({{0, 0}, {1.3f, 0}, {1.12f, 1.15f}, {0, 1.3f}}, 8).Paint(color);
        case Foot::Stump: {
            const Shape nail = Polygon({{-0.24f, 0}, {0.24f, 0}, {0.17f, 0.3f}, {0, 0.4f}, {-0.17f, 0.3f}});
            return Lathe({{0, 0}, {1.1f, 0}, {1.04f, 0.6f}, {0.9f, 1.1f}}, 8).Paint(color) +
                   toes(nail.Paint(kIvory).Turn({-4, 0, 0}).Move({0, 0, 1.11f}), 36);
        }
        case Foot::Claw:
            return pad.Scale({1.1f, 0.9f, 1.2f}) +
                   toes(Spike({0, 0.35f, 1}, {0, 0.05f, 2.05f}, 0.33f, 3).Paint(kIvory), 30);
        case Foot::Bird: {
            const Shape toe =
                Loft({{{0, 0.8f, -0.5f}, 0.9f}, {{0, 0.6f, 3.8f}, 0.7f}}, {.sides = 5, .start = Cap::Open});
            return (toes(toe, 42) + Spike({0, 0.8f, 0}, {0, 0.3f, -3}, 0.8f)).Paint(color);
        }
        case Foot::Web: {
            const Outline web{{-0.9f, -1}, {0.9f, -1},    {2.3f, 3.3f}, {1.1f, 3.1f},
                              {0, 4.1f},   {-1.1f, 3.1f}, {-2.3f, 3.3f}};
            // The quarter turn lays the outline flat with its y pointing forwards, and the other
            // 12 degrees turn the toes outwards. Lifting by 0.45, half the thickness, rests the
            // web on the ground.
            return Extrude(web, 0.9f, 0.25f).Turn({90, 12, 0}).Move({0, 0.45f, 0}).Paint(color);
        }
    }
    // Each case returns, so only a value outside the enum gets here.
    return {};
}

}  // namespace

// The order of these nodes matters: Finish() finds the root at 0 and the skin at 1. Since the root
// holds 0, no bone can have that index, and the skeleton can use it for a missing part.
Figure::Figure(std::string name, WingMount mount) : _mount(std::move(mount)) {
    _animal.model.Add(Node{.name = std::move(name)});
    _animal.model.Add(Node{.name = "Skin", .parent = 0});
}

void Figure::Body(const std::vector<Section>& sections, const Coat& coat) {
    Body(Loft(sections, {.sides = 14, .capSteps = 5}), coat);
}

// Needs at least two names in the mount's path, and either none or at least two in the path to the
// head.
void Figure::Body(const Shape& torso, const Coat& coat) {
    Model& model = _animal.model;
    _torso = torso;
    _animal.torso = BoundsOf(torso);
    const Vec3 center = _animal.torso.Center();

    // The first bone stays on the ground, the last one only carries the wings, and the one before it is the body.
    const std::vector<std::string> names = BoneNames(_mount.path);
    int bone = AddBone(model, names.front(), 0, Vec3(0));
    // Of four names, the second and third both start at the torso's centre and the third is the
    // body. With two, the loop does nothing and the bone on the ground is the body too.
    for (std::size_t i = 1; i + 1 < names.size(); ++i) bone = AddBone(model, names[i], bone, center);
    _animal.bones.body = _neckParent = bone;

    const Vec3 size = _animal.torso.Size();
    // A torso taller than it is long belongs to an upright animal, whose back is found up and
    // behind rather than straight above.
    const Vec3 outwards = size.y > size.z ? Vec3(0, 0.6f, -0.8f) : Vec3(0, 1, 0);
    const Vec3 back = RayTarget(torso).Cast(center, outwards).value().position;
    // Solves for the bone's turn: followed by the mount's own rotation, it has to give the worn
    // pose. The position is solved likewise, so that bone, mount offset and seat add up to the
    // point on the back. The seat is already turned, so it is just scaled: at scale 2 it is (0.31,
    // -0.5, -0.36).
    const Quat turn = Euler(kWornWingsDeg) * glm::inverse(Euler(_mount.eulerDeg));
    bone = AddBone(model, names.back(), bone, back - kWingSeat * _mount.scale - turn * _mount.position, turn);

    // This chain goes on from the wings' bone. Of "a/b/c/d", a and b become bones now, while c and
    // d are kept as names for the neck and head, whose places are not known yet.
    if (const std::vector<std::string> onward = BoneNames(_mount.pathToHead); !onward.empty()) {
        for (std::size_t i = 0; i + 2 < onward.size(); ++i) bone = AddBone(model, onward[i], bone, center);
        _neckParent = bone;
        _neckName = onward[onward.size() - 2];
        _headName = onward.back();
    }
    _skin += _hide.Dress(torso, coat, kBodyTexels).Bind(_animal.bones.body);
}

// Moves no vertex, just bends normals. The ratio compares a vertex's distance from the torso's
// centre with that of the skin in the same direction. Up to 1 the normal keeps 30% of its own
// direction, at 1.175 it keeps 65%, and from 1.35 on it is all its own. A vertex exactly at the
// centre would have no direction to cast in.
Shape Figure::GrownFromTorso(Shape limb) const {
    const RayTarget torso(_torso);
    const Vec3 center = _animal.torso.Center();
    for (Vertex& vertex : limb.vertices) {
        const RayHit skin = torso.Cast(center, glm::normalize(vertex.position - center)).value();
        const float own = glm::smoothstep(1.0f, 1.35f, glm::distance(vertex.position, center) / skin.distance);
        vertex.normal = glm::normalize(glm::mix(skin.normal, vertex.normal, 0.3f + 0.7f * own));
    }
    return limb;
}

void Figure::OnBody(const Shape& piece, const Coat& coat) {
    _skin += _hide.Dress(piece, coat, kPieceTexels).Bind(_animal.bones.body);
}

// Call it for the front pair first: whether legs exist already decides the bones' names, the way
// the knee bends and the front flag. An animal with a single pair has it counted as front.
void Figure::Legs(const LegPair& pair, const Coat& coat) {
    Model& model = _animal.model;
    const bool front = _animal.bones.legs.empty();
    const bool thin = pair.foot == Foot::Bird || pair.foot == Foot::Web;
    const Vec3 sole(pair.hip.x + pair.splay, 0, pair.hip.z);
    const Vec3 ankle = sole + Vec3(0, pair.ankle * 0.8f, 0);
    // Front knees sit forward of the line from hip to ankle by 2% of the hip's height, hind ones
    // behind it by 7%.
    const float crook = (front ? 0.02f : -0.07f) * pair.hip.y;
    const Vec3 knee = glm::mix(pair.hip, ankle, 0.52f) + Vec3(pair.splay * 0.36f, pair.splay * 0.25f, crook);

    const Shape limb =
        Loft({{pair.hip, pair.thigh}, {knee, glm::mix(pair.thigh, pair.ankle, 0.65f)}, {ankle, pair.ankle}},
             {.sides = thin ? 5 : 8, .end = Cap::Open, .side = {0, 0, 1}});
    // Dressed once, before the mirroring below, so both legs share one patch of the hide.
    const Shape leg = _hide.Dress(GrownFromTorso(limb), coat, kLimbTexels);
    _thinnestAnkle = std::min(_thinnestAnkle, pair.ankle);
    const Shape foot = Hide::Plain(FootShape(pair.foot, pair.footColor).Scale(pair.ankle).Move(sole));
    for (const float side : {1.0f, -1.0f}) {
        const Vec3 flip(side, 1, 1);
        const std::string name = std::string(front ? "Front" : "Hind") + (side > 0 ? "Right" : "Left");
        const auto chain = AddChain(model, name, _animal.bones.body, {pair.hip * flip, knee * flip, ankle * flip});
        _legs += BindChain(leg.Scale(flip), model, chain, pair.hip.y * 0.1f) + foot.Scale(flip).Bind(chain[2]);
        _animal.bones.legs.push_back({chain[0], chain[1], chain[2], front, side});
    }
}

// Sections and coat are given in the space that `space` maps to metres, so the limb is dressed
// before it is transformed. Needs at least two sections, for the blend is half the distance
// between the first two joints.
std::vector<int> Figure::AddLimb(const std::string& name, int parent, const std::vector<Section>& sections,
                                 const Coat& coat, const Mat4& space) {
    std::vector<Vec3> joints;
    for (const Section& section : sections) joints.push_back(space * Vec4(section.center, 1));
    const float blend = glm::distance(joints[0], joints[1]) / 2;
    // The last section is the tip and gets no joint: it follows the bone before it. Five sections
    // make four bones.
    joints.pop_back();
    std::vector<int> chain = AddChain(_animal.model, name, parent, joints);
    const Shape limb = Loft(sections, {.sides = 7, .steps = sections.size() > 2 && sections.size() < 5 ? 2 : 1});
    _skin += BindChain(_hide.Dress(limb, coat, kLimbTexels).Transform(space), _animal.model, chain, blend);
    return chain;
}

// The order of the result, right then left, is what the skeleton promises for ears and wings.
// `right` comes already dressed, so its mirror image reuses the same texels.
std::vector<int> Figure::AddPair(const std::string& name, int parent, Vec3 joint, const Shape& right) {
    const int rightBone = AddBone(_animal.model, name + "Right", parent, joint);
    const int leftBone = AddBone(_animal.model, name + "Left", parent, joint * Vec3(-1, 1, 1));
    _skin += right.Bind(rightBone) + right.Mirror().Bind(leftBone);
    return {rightBone, leftBone};
}

void Figure::Tail(const std::vector<Section>& sections, const Coat& coat) {
    _animal.bones.tail = AddLimb("Tail", _animal.bones.body, sections, coat, Mat4(1));
}

void Figure::Wings(Vec3 shoulder, const Shape& right, const Coat& coat) {
    _animal.bones.wings = AddPair("Wing", _animal.bones.body, shoulder, _hide.Dress(right, coat, kPieceTexels));
}

void Figure::AddNeckBone(Vec3 position) {
    _animal.bones.neck = AddBone(_animal.model, _neckName, _neckParent, position);
}

// Has to run before Head(), which adds a neck bone of its own if it finds none. The upper end
// stays open, for the head to cover.
void Figure::Neck(const std::vector<Section>& sections, const Coat& coat) {
    AddNeckBone(sections.front().center);
    const LoftStyle style{.sides = 9, .steps = sections.size() > 2 ? 2 : 1, .end = Cap::Open};
    OnNeck(GrownFromTorso(Loft(sections, style)), coat);
}

void Figure::OnNeck(const Shape& piece, const Coat& coat) {
    _skin += _hide.Dress(piece, coat, kPieceTexels).Bind(_animal.bones.neck);
}

Shape Figure::FarCoat() const {
    // A tolerance that suits the body would wear a thin leg away.
    const Vec3 span = BoundsOf(_legs).Size();
    // Half the thinnest ankle's radius, as a share of the legs' longest extent: an ankle of 0.1 on
    // legs spanning 2 gives 0.025.
    const float legTolerance = 0.5f * _thinnestAnkle / std::max({span.x, span.y, span.z});
    return Simplify(_skin, 0.22f, 0.026f) + Simplify(_legs, 0.25f, legTolerance);
}

Animal Figure::Finish(float mass) {
    Model& model = _animal.model;
    const Bounds torso = _animal.torso;
    // Copied before any baking, so that skin and legs can shade each other although they are baked
    // one after the other.
    const Shape whole = _skin + _legs;
    const Occlusion occlusion{.reach = torso.Size().x * 0.3f, .strength = 0.3f, .rays = 32, .shadesBuried = false};
    for (Shape* part : {&_skin, &_legs}) {
        BakeOcclusion(*part, whole, occlusion);
        *part = Weld(*part);
    }
    const int material = model.Add(
        Material{.name = model.nodes[0].name + "_coat", .texture = std::make_shared<Picture>(_hide.ToPicture())});
    // Near and far meshes share one picture, so both need this same scaling. It waits until here
    // because the hide's size has to be the one it has after the last piece.
    const auto fitted = [&](const Shape& body) { return body.FitUv({0, 0}, 1.0f / _hide.Size()); };

    // The game's cloth patterns spare a material that is called a face.
    const int eyes = model.Add(Material{.name = model.nodes[0].name + "_face"});
    AddMesh(model.nodes[1], material, fitted(_skin + _legs));
    AddMesh(model.nodes[1], eyes, _eyes);
    model.nodes[1].farSurfaces = {{material, fitted(FarCoat())}, {eyes, _farEyes}};

    // Riders and name labels sit on the box, so it leaves out long necks, horns and tails.
    const Bounds face = BoundsOf(InHead(_face));
    // The box stands on the ground. Its top follows the head, but within limits: above a torso
    // that reaches up to 2, it ends between 2 and 2.3.
    const Vec3 low(torso.min.x, 0, torso.min.z);
    const Vec3 high(torso.max.x, glm::clamp(face.max.y, torso.max.y, torso.max.y * 1.15f),
                    std::max(torso.max.z, face.Center().z));
    AddBoxCollider(model.nodes[0], (low + high) / 2.0f, high - low);

    // A second box takes in the head and whatever else is drawn ahead of the first, so that whoever the animal walks
    // into meets a box before its head. A stride or a blow throws the head further forward than it stands.
    Mesh ahead;
    std::ranges::copy_if(whole.vertices, std::back_inserter(ahead.vertices),
                         [&](const Vertex& vertex) { return vertex.position.z > high.z; });
    // This box begins where the first one ends and is at least as wide, but starts at the lowest
    // vertex ahead, not at the ground. A torso 2 long adds 0.2 for the throw. Its node is appended
    // after the bones, so their indexes stay valid.
    if (!ahead.vertices.empty()) {
        const Bounds drawn = BoundsOf(ahead);
        const Vec3 aheadLow(std::min(drawn.min.x, low.x), drawn.min.y, high.z);
        const Vec3 aheadHigh(std::max(drawn.max.x, high.x), drawn.max.y, drawn.max.z + kHeadThrow * torso.Size().z);
        // A node holds one box, and what looks for the animal's box wants the first.
        model.nodes.push_back(Node{.name = "Front", .parent = 0});
        AddBoxCollider(model.nodes.back(), (aheadLow + aheadHigh) / 2.0f, aheadHigh - aheadLow);
    }
    AddRigidBody(model.nodes[0], {.mass = mass});
    // A member is not moved implicitly on return, so without this the whole model would be copied.
    return std::move(_animal);
}

Shape Ball(Vec3 center, Vec3 radii, int sides) { return Ellipsoid(radii, sides).Move(center); }

Shape Skull(Vec3 radii) { return Ellipsoid(radii, 14, 9); }

// The open root has to be sunk into whatever the horn grows from.
Shape Horn(const std::vector<Section>& sections, int sides, int steps) {
    return Loft(sections, {.sides = sides, .steps = steps, .start = Cap::Open});
}

Shape Spike(Vec3 root, Vec3 tip, float radius, int sides) {
    // The lathe builds upwards from the origin, so the spike is aimed before it is moved to its
    // root. Root and tip must differ, or there is no direction to aim in.
    return Lathe({{radius, 0}, {0, glm::distance(root, tip)}}, sides, 180).Aim(tip - root).Move(root);
}

}  // namespace art::animals
