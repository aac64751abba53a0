/*
 * Builds the head and all that sits on it, working in head units and converting to metres as each
 * piece joins the skin. Head() sets that conversion, so it precedes the rest. The skull and the
 * pieces added by OnHead() also gather in a separate face, onto which eyes, dots and lines are
 * cast by ray. They land on the face as it is at the time of the call, so the order of calls
 * decides what they can lie on. Jaw, trunk and ears never join it.
 */
#include "animals/figure.h"
#include "kit/rays.h"
#include "kit/rig.h"

namespace art::animals {
namespace {

constexpr int kSkullTexels = 208;
constexpr int kFeatureTexels = 96;
constexpr int kEarTexels = 48;

/// In head units. The bear's head is also worn as a hat, and fits because of where this joint lies in it.
constexpr Vec3 kHeadJoint{0, -0.21f, -0.53f};
// Where the neck bone goes when Neck() was not called.
constexpr Vec3 kShortNeckJoint{0, -0.45f, -0.75f};
// Keeps flat marks from flickering against the skin beneath; on a head of radius 0.64 m it is
// about 1.3 cm.
constexpr float kDecalLift = 0.02f;
// How far out the rays start, in head radii. The face must stay within it, or a ray would start
// inside.
constexpr float kOutside = 6;

/// Facing +z, with radius 1.
Shape Eye(Color iris) {
    const Shape white = Lathe({{1.04f, -0.22f}, {0.8f, 0.17f}}, 12, 180).Paint(Color(1));
    const Shape pupil = Lathe({{0.8f, 0.17f}, {0.45f, 0.33f}, {0, 0.38f}}, 12, 180);
    // Runs after the pupil has been turned to face forwards, so y is its height. The iris colour
    // thus shows along the lower rim alone: the ring of radius 0.45 never gets down to -0.5.
    const auto shade = [&](Vec3 position) { return position.y < -0.5f ? iris : Rgb(0x1c1620); };
    const Shape glint = Polygon(Oval(Vec2(0.27f), 7)).Turn({-16, 12, 0}).Move({0.24f, 0.32f, 0.39f}) +
                        Polygon(Oval(Vec2(0.11f), 5)).Move({-0.28f, -0.3f, 0.37f});
    return (white.Turn({90, 0, 0}) + pupil.Turn({90, 0, 0}).Paint(shade) + glint).Scale({1, 1.15f, 1});
}

/// Simplifying a real eye would lose its pupil.
Shape FarEye() {
    return Polygon(Oval({1.04f, 1.2f}, 6)).Move({0, 0, 0.05f}) + Spike({0, 0, 0.1f}, {0, 0, 0.4f}, 0.9f, 6).Paint(kInk);
}

/// Standing on the origin, 1 wide and 1 high.
Shape Ear(EarTip tip) {
    if (tip == EarTip::Round) return Ellipsoid({0.5f, 0.55f, 0.2f}, 8, 6).Move({0, 0.45f, 0});
    const bool leaf = tip == EarTip::Leaf;
    // The loft begins below the origin, which sinks its open end into the head.
    return Loft({{{0, -0.15f, 0}, leaf ? 0.2f : 0.5f, 0.2f},
                 {{0, leaf ? 0.45f : 0.35f, 0}, leaf ? 0.5f : 0.45f, 0.2f},
                 {{0, 0.78f, 0}, leaf ? 0.37f : 0.2f, 0.12f},
                 {{0, 0.97f, 0}, leaf ? 0.14f : 0.06f, 0.05f}},
                {.sides = 6, .start = Cap::Open});
}

// Looks straight back along z, so it finds the foremost surface. The point must lie within the
// head's outline, for a hit is taken for granted.
RayHit FromFront(const RayTarget& face, Vec2 point) { return face.Cast({point, kOutside}, {0, 0, -1}).value(); }

}  // namespace

// Replaces the face, so pieces added earlier would no longer catch eyes or lines. A positive pitch
// lowers the nose.
void Figure::Head(Vec3 center, float radius, const Shape& skull, const Coat& coat, float pitchDeg) {
    _headSpace = Pose{center, Euler({pitchDeg, 0, 0}), Vec3(radius)}.Matrix();
    // Needs the head's space from the line above, since the joint is given in head units.
    if (_animal.bones.neck == 0) AddNeckBone(InHead(kShortNeckJoint));
    _animal.bones.head = AddBone(_animal.model, _headName, _animal.bones.neck, InHead(kHeadJoint));
    _face = skull;
    _skin += InHead(_hide.Dress(skull, coat, kSkullTexels)).Bind(_animal.bones.head);
}

void Figure::OnHead(const Shape& piece, const Coat& coat) {
    _face += piece;
    _skin += InHead(_hide.Dress(piece, coat, kFeatureTexels)).Bind(_animal.bones.head);
}

void Figure::Jaw(Vec3 hinge, const Shape& piece, const Coat& coat) {
    _animal.bones.jaw = AddBone(_animal.model, "Jaw", _animal.bones.head, InHead(hinge));
    _skin += InHead(_hide.Dress(piece, coat, kFeatureTexels)).Bind(_animal.bones.jaw);
}

// Needs Jaw() first: until then the jaw's index is 0, which is the root.
void Figure::OnJaw(const Shape& piece, Color color) {
    _skin += InHead(Hide::Plain(piece.Paint(color))).Bind(_animal.bones.jaw);
}

void Figure::Trunk(const std::vector<Section>& sections, const Coat& coat) {
    _animal.bones.trunk = AddLimb("Trunk", _animal.bones.head, sections, coat, _headSpace);
}

void Figure::Ears(const EarPair& pair) {
    // The inner colour is placed on the unit ear, before it is sized and turned, so it fits ears
    // of any proportions.
    const Coat coat(pair.outside, {{Within({0, 0.48f, 0.2f}, {0.3f, 0.36f, 0.2f}), pair.inside}});
    const Shape ear = _hide.Dress(Ear(pair.tip), coat, kEarTexels)
                          .Scale({pair.size, std::min(pair.size.x, 0.8f)})
                          .Turn(pair.turnDeg)
                          .Move(pair.root);
    _animal.bones.ears = AddPair("Ear", _animal.bones.head, InHead(pair.root), InHead(ear));
}

// Here a positive pitch looks upwards, contrary to Head(). The ray comes from outside back towards
// `from`, so it stops at the outermost surface.
void Figure::Eyes(float yawDeg, float pitchDeg, float size, Color iris, Vec3 from) {
    const Vec3 outwards = Euler({-pitchDeg, yawDeg, 0}) * Vec3(0, 0, 1);
    const RayHit socket = RayTarget(_face).Cast(from + outwards * kOutside, -outwards).value();
    // Position and normal are mirrored but the eye is not, so the glint sits on the same side in
    // both eyes. This relies on a symmetric face.
    for (const Vec3 flip : {Vec3(1), Vec3(-1, 1, 1)}) {
        const auto set = [&](const Shape& eye) {
            const Shape placed = eye.Scale(size)
                                     .Face(socket.normal * flip)
                                     .Move((socket.position + socket.normal * size * 0.04f) * flip);
            return InHead(Hide::Plain(placed)).Bind(_animal.bones.head);
        };
        _eyes += set(Eye(iris));
        _farEyes += set(FarEye());
    }
}

void Figure::Dots(Vec2 center, Vec2 radii, Color color) {
    const RayHit hit = FromFront(RayTarget(_face), center);
    const Shape dot =
        Polygon(Oval(radii, 8)).Paint(color).Face(hit.normal).Move(hit.position + hit.normal * kDecalLift);
    _skin += InHead(Hide::Plain(dot.BothSides())).Bind(_animal.bones.head);
}

// Give the right half, from x = 0 if the line should cross the middle: the other half is its
// mirror image. At least two different points are needed to have a direction.
void Figure::Lines(const std::vector<Vec2>& points, float width, Color color) {
    std::vector<Vec3> flat;
    for (const Vec2 point : points) flat.emplace_back(point, 0);
    flat = Spline(flat, 2);

    const RayTarget face(_face);
    std::vector<std::vector<Vec3>> rows;
    for (std::size_t i = 0; i < flat.size(); ++i) {
        // The direction runs from the previous point to the next; at either end the point itself
        // stands in for the missing neighbour.
        const Vec3 along = flat[std::min(i + 1, flat.size() - 1)] - flat[i == 0 ? 0 : i - 1];
        const RayHit hit = FromFront(face, flat[i]);
        const Vec3 middle = hit.position + hit.normal * kDecalLift;
        // Lies in the surface and at right angles to the line, so the ribbon stays flat on the
        // head. Just its middle is cast; the edges follow from it.
        const Vec3 across = glm::normalize(glm::cross(along, hit.normal)) * width / 2.0f;
        rows.push_back({middle - across, middle + across});
    }
    _skin += InHead(Hide::Plain(Sheet(rows).Paint(color).BothSides())).Bind(_animal.bones.head);
}

}  // namespace art::animals
