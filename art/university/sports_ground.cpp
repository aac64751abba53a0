/*
 * Lays out the pitch, the running track and everything around them. Markings, goals and track are
 * drawn from a frame at the pitch centre, and a loop over two opposite yaws draws half of the
 * design twice to complete it. Floodlights, benches and trees are placed in level coordinates
 * instead.
 */
#include "architecture/ground.h"
#include "architecture/plants.h"
#include "architecture/street_furniture.h"
#include "university/university.h"

namespace art::university {
namespace {

using namespace palette;

constexpr Area kPitch{-141, -73, 157, 191};
constexpr float kHalfStraightM = 25;

/// The mouth faces +z.
void Goal(const Builder& at) {
    constexpr float kHalfM = 3.6f, kHeightM = 2.4f, kDepthM = 1.6f;
    at.Bar({-kHalfM, kHeightM, 0}, {kHalfM, kHeightM, 0}, 0.08f, kWhite);
    for (const float x : {-kHalfM, kHalfM}) {
        at.Bar({x, 0, 0}, {x, kHeightM, 0}, 0.08f, kWhite);
        at.Bar({x, kHeightM, 0}, {x, 0, -kDepthM}, 0.05f, kWhite);
        at.Solid({x, 0, -kDepthM / 4}, {0.14f, kHeightM, kDepthM / 2});
    }
    // Nineteen ropes 0.4 apart span 18 * 0.4 = 7.2, the full width of the goal, so the count has
    // to change with kHalfM.
    Shape net = Rod({-kHalfM, kHeightM, 0}, {-kHalfM, 0, -kDepthM}, 0.018f, 3).Repeat(19, {0.4f, 0, 0});
    // The cross ropes climb from the back in sevenths of the slope. The last one stops at 6/7,
    // because the crossbar closes the top.
    net += Rod({-kHalfM, 0, -kDepthM}, {kHalfM, 0, -kDepthM}, 0.018f, 3).Repeat(7, Vec3(0, kHeightM, kDepthM) / 7.0f);
    at.Add(net.Paint(kWhite));
    at.Solid({0, 0, -kDepthM}, {2 * kHalfM, kHeightM, 0.2f});
}

void Floodlight(const Builder& at) {
    const Builder far = at.Far();
    far.Post({0, 0, 0}, 0.22f, 12, kSteel, 6);
    far.Solid({0, 0, 0}, {0.4f, 12, 0.4f});
    far.Box({0, 11.5f, 0.2f}, {3.2f, 1.8f, 0.3f}, kSlate);
    far.Add(Quad({0.8f, 0.65f}).Repeat(3, {1, 0, 0}).Repeat(2, {0, 0.8f, 0}).Move({-1, 12, 0.38f}).Paint(kLamplight),
            Finish::Glow);
}

void Grandstand(const Builder& at) {
    for (int tier = 0; tier < 5; ++tier) {
        // Each block starts at the ground and grows with the tier, from 0.33 to 1.65, so no gap
        // opens under the rear rows.
        at.Block(Volume::On({0, 0, -0.9f * tier}, {26, 0.33f * (tier + 1), 0.9f}), kWhite, tier % 2 ? kSky : kBlue);
    }
    Bunting(at, {-13, 4.2f, -4}, {0, 4.2f, -4});
    Bunting(at, {0, 4.2f, -4}, {13, 4.2f, -4});
    for (const float x : {-13, 0, 13}) at.Bar({x, 0, -4.1f}, {x, 4.3f, -4.1f}, 0.06f, kWhite);
}

}  // namespace

void BuildSportsGround(const Builder& level) {
    const Builder center = level.At(kPitch.Center(0));
    Border(level, kPitch, 0.16f);
    Line(center, {{0, 0.08f - kPitch.Depth() / 2}, {0, kPitch.Depth() / 2 - 0.08f}}, 0.16f);
    Arc(center, 6, 0.16f, kWhite);
    for (const float yawDeg : {90, 270}) {
        const Builder half = center.At({0, 0, 0}, yawDeg);
        // Half the pitch length is 34, so this is the goal line, and local +z points back to the
        // centre as Goal expects.
        const Builder end = half.At({0, 0, -kPitch.Width() / 2});
        Goal(end);
        Border(end, {-9, 9, 0, 9}, 0.16f);
        // The smallest radius still clears the pitch corners: they lie 9 along and 17 across from
        // the centre of the bend, about 19.2 away, which is less than 21.
        for (const float radius : {21.0f, 22.3f, 23.6f}) {
            Arc(half.At({0, 0, kHalfStraightM}), radius, 0.12f, kWhite, -90, 90);
            Line(half, {{radius, -kHalfStraightM}, {radius, kHalfStraightM}}, 0.12f);
        }
    }
    Grandstand(center.At({0, 0, 27}, 180));
    // The y of each pair holds a level z. The pitch is centred on z 174, so lights below 170 keep
    // yaw 0 and the others turn by 180, which points both rows inward.
    for (const Vec2 at : {Vec2(-150, 146), {-74, 145}, {-150, 203}, {-66, 203}}) {
        Floodlight(level.At({at.x, 0, at.y}, at.y < 170 ? 0 : 180));
    }
    Signpost(center.At({-22, 0, 29}, 180).Far(), 4.4f, {6, 2.4f}, Label("2 - 1", "SAKURAZAKA : GUEST", kInk, kYellow),
             Finish::LitSign);
    for (const float x : {-116, -108, -92, -84}) ParkBench(level.At({x, 0, 143}));
    for (const float z : {152, 166, 180, 194}) CherryTree(level.At({-53.6f, 0, z}));
}

}  // namespace art::university
