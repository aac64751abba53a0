/*
 * Runs physics scenes through the engine and checks where bodies come to rest, what queries find
 * and what is drawn between steps. Most tests place blocks and strips, let time pass with RunSec
 * or RunFrames and compare positions with sums that can be done by hand. The query tests run no
 * frame at all, so they see changes that no step has processed yet. Contacts are gathered in the
 * fixture's log, which has to be cleared when one test runs several scenes.
 */
#include "engine/base/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/queries.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using BodiesTest = PhysicsTest;

// The object must have a RigidBody, as the result is dereferenced unchecked.
RigidBody& BodyOf(ObjectHandle object) { return *object->GetComponent<RigidBody>(); }

TEST_F(BodiesTest, NothingThrownPassesAThinWall) {
    const char* const shapes[] = {
        "components: {RigidBody: {}, BoxCollider: {size: 0.2}}",
        "components: {RigidBody: {}, SphereCollider: {radius: 0.05}}",
        "components: {RigidBody: {}, BoxCollider: {size: [0.1, 1, 0.02]}}",
        R"({components: {RigidBody: {}, BoxCollider: {size: 0.1}},
            children: [{position: [0, 0.3, 0], components: {CapsuleCollider: {radius: 0.1, height: 0.4}}}]})",
    };
    Floor();
    Strip({{5, 0}, {5, 50}});
    // Only 0.02 thick, while at 45 a thing covers 1.5 in one frame. Negative speeds lead here and
    // positive ones to the upright strip at z 5; even 16 gets there well within 0.6 seconds.
    Block("Pane", {-10, 0, -5.02}, {10, 50, -5});
    for (const char* shape : shapes) {
        for (const float speed : {16.0f, -16.0f, 45.0f, -45.0f}) {
            const ObjectHandle thing = Make(shape);
            thing->SetPosition({0, 2, 0});
            BodyOf(thing).SetVelocity({1, 0, speed});
            RunSec(0.6);
            EXPECT_LT(std::abs(thing->Position().z), 5) << shape << " at " << speed;
            EXPECT_GT(thing->Position().y, -0.05) << shape << " at " << speed;
            // Removed at once, or the next thing would start among the earlier ones.
            thing->DestroyNow();
        }
    }
}

TEST_F(BodiesTest, SlidesOverSeamsWithoutTripping) {
    std::vector<Vec2> profile;
    for (int z = -2; z < 10; ++z) profile.emplace_back(z, 0);
    Strip(profile);
    // The strip ends at z 9, where the tiles take over, so the way leads over seams between
    // triangles, from mesh to box and from box to box.
    for (int z = 9; z < 25; ++z) Block("Tile", {-5, -1, z}, {5, 0, z + 1});
    const ObjectHandle animal = Block("Animal", {-0.3, 0, -0.5}, {0.3, 0.6, 0.5}, "{freeze: rotation}");
    animal->GetComponent<Collider>()->SetFriction(0);
    RunSec(0.5);
    BodyOf(animal).SetVelocity({0, 0, 2});
    RunSec(10);
    // 2 a second for 10 seconds makes 20. A body that caught on a seam would fall short, hop or be
    // turned aside.
    EXPECT_THAT(animal->Position(), IsNear(Vec3(0, 0.3, 20), 0.1f));
}

TEST_F(BodiesTest, AForceLastsOneStepAndIsDroppedWhileTimeStandsStill) {
    RigidBody& body = BodyOf(Block("Box", Vec3(-0.5), Vec3(0.5), "{mass: 2, gravity: false, freeze: [positionY]}"));
    Time().SetScale(0);
    body.AddForce({500, 0, 0});
    // These frames take no step. Were the force kept until time runs again, it would add 500 / 2 *
    // 0.02 = 5 to the speed along x.
    RunFrames(3);
    Time().SetScale(1);
    body.AddForce({100, 100, 0});
    body.AddExplosionForce(400, {0, 0, -6}, 12);
    RunSec(1);
    // With steps of 0.02 seconds, 100 / 2 * 0.02 = 1 along x. The explosion is 6 away, half its
    // radius, so half of 400 acts: 200 / 2 * 0.02 = 2 along z. The push along y meets the frozen
    // axis.
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(1, 0, 2), 0.001f));
}

TEST_F(BodiesTest, ASleepingBodyFollowsEveryChangeToTheScene) {
    // Each height is that of the box's centre. On the shelf, whose top is at 2, it is 2.5, and on
    // the floor 0.5. A freed shelf drops to the floor with its top at 1, which gives 1.5; scaled
    // by 1.8 the box is 0.9 from centre to base, which gives 2.9.
    const std::tuple<const char*, void (*)(SceneObject & box, SceneObject & shelf), float> changes[] = {
        {"nothing", [](SceneObject&, SceneObject&) {}, 2.5f},
        {"shelf off", [](SceneObject&, SceneObject& shelf) { shelf.SetActive(false); }, 0.5f},
        {"shelf moved",
         [](SceneObject&, SceneObject& shelf) {
             shelf.SetPosition({50, 0, 0});
         },
         0.5f},
        {"shelf freed", [](SceneObject&, SceneObject& shelf) { BodyOf(shelf).SetFreeze(Freeze::None); }, 1.5f},
        {"moved",
         [](SceneObject& box, SceneObject&) {
             box.SetPosition({20, 2.5, 0});
         },
         0.5f},
        {"grown", [](SceneObject& box, SceneObject&) { box.SetLocalScale(Vec3(1.8)); }, 2.9f},
        {"shrunk", [](SceneObject& box, SceneObject&) { box.SetLocalScale(Vec3(0.01)); }, 2.005f},
        {"given a foot",
         [](SceneObject& box, SceneObject&) {
             // The foot has no body of its own and moves with the box. It reaches down to 1.8, 0.2
             // into the shelf, so the box has to rise from 2.5 to 2.7.
             Block("Foot", {-1, 1.8, -1}, {1, 2.2, 1})->SetParent(box);
         },
         2.7f},
    };
    for (const auto& [name, change, restingHeight] : changes) {
        CurrentScene().Clear();
        Floor();
        const ObjectHandle shelf = Block("Shelf", {-3, 1, -3}, {3, 2, 3}, "{freeze: all}");
        const ObjectHandle box = Block("Box", {-0.5, 2, -0.5}, {0.5, 3, 0.5}, "{}");
        // Long enough for the box to settle and fall asleep before the change.
        RunSec(3);
        change(*box, *shelf);
        RunSec(3);
        EXPECT_NEAR(box->Position().y, restingHeight, 0.02) << name;
    }
}

TEST_F(BodiesTest, AContactMayDestroyBothThings) {
    struct Wrecker : Component {
        void OnContactStart(const Contact& contact) override {
            contact.other->DestroyNow();
            // Comes last, as it takes this component's own object away.
            Owner().DestroyNow();
        }
    };
    const ObjectHandle floor = Floor();
    // Added before the log, so the floor is already gone when the log's turn comes, and nothing
    // may be written.
    floor->AddComponent<Wrecker>();
    floor->AddComponent<ContactLog>(_log);
    const ObjectHandle first = Block("First", {0, 0.5, 0}, {1, 1.5, 1}, "{}");
    // Falls as far as the first box and so lands with it, but on a floor that the first contact
    // has destroyed. It must survive and fall on.
    const ObjectHandle second = Block("Second", {3, 0.5, 0}, {4, 1.5, 1}, "{}");
    RunSec(2);
    EXPECT_FALSE(floor || first);
    EXPECT_LT(second->Position().y, -5);
    EXPECT_THAT(_log, IsEmpty());
}

TEST_F(BodiesTest, AJointedChainSagsToItsLimitsAndSettles) {
    std::vector<ObjectHandle> links{Block("Root", Vec3(-0.1), Vec3(0.1), "{freeze: all}")};
    for (int i = 1; i <= 3; ++i) {
        const ObjectHandle link = Make(R"(
position: [0, 0, 0.4]
components: {RigidBody: {}, CapsuleCollider: {center: [0, 0, 0.2], radius: 0.06, height: 0.4, axis: z}})",
                                       links.back());
        // The last link is still the previous one here, as the new one is added to the list only
        // afterwards.
        link->AddComponent<CharacterJoint>(BodyOf(links.back()), JointSettings{.lowTwistDeg = -70, .highTwistDeg = 20});
        links.push_back(link);
    }
    RunSec(8);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_THAT(links[i]->LocalPosition(), IsNear(Vec3(0, 0, 0.4), 0.02f));
        // Gravity bends each joint to its upper limit, measured against its parent, so the third
        // link slopes by about 60 degrees in all.
        EXPECT_NEAR(links[i]->LocalEuler().x, 20, 3);
        EXPECT_LT(glm::length(BodyOf(links[i]).Velocity()), 0.01);
    }

    links[3]->GetComponent<CharacterJoint>()->DestroyNow();
    RunSec(2);
    // Without its joint the link falls freely, though it is still a child of the second one.
    EXPECT_LT(links[3]->Position().y, -10);
}

TEST_F(BodiesTest, QueriesSeeTheSceneAsItIsNow) {
    const ObjectHandle near = Block("Near", {-1, -1, 2}, {1, 1, 3});
    const ObjectHandle far = Strip({{6, -1}, {6, 1}});
    Block("Mist", {-1, -1, 1}, {1, 1, 1.5})->GetComponent<Collider>()->SetTrigger(true);

    const auto hit = Raycast(Vec3(0), kForward, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Thing(), near);
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 0, 2), 0.005f));
    EXPECT_THAT(hit->normal, IsNear(-kForward, 0.01f));
    // The sphere's centre stops its radius short of the block: 2 - 0.5 = 1.5.
    EXPECT_NEAR(SphereCast(Vec3(0), 0.5, kForward, 10)->distance, 1.5, 0.005);
    EXPECT_NEAR(Raycast(Vec3(0), kForward, 10, {.triggers = true})->distance, 1, 0.005);
    // The strip at z 6 is out of reach, and the mist is a trigger, which is left out unless asked
    // for.
    EXPECT_THAT(OverlapSphere(Vec3(0), 5), ElementsAre(near->GetComponent<Collider>()));

    near->SetLayer(3);
    far->SetLocalScale({1, 1, 0.75});
    // The near block's layer is masked out, and the strip now stands at 6 * 0.75 = 4.5.
    EXPECT_NEAR(Raycast(Vec3(0), kForward, 10, {.layers = ~LayerBit(3)})->distance, 4.5, 0.005);
    EXPECT_FALSE(Raycast(Vec3(0), kForward, 10, {.accept = [](const Collider&) { return false; }}));
}

std::vector<Vec3> CubeCorners(Vec3 min, Vec3 max) {
    std::vector<Vec3> corners;
    // The bits of the index choose the sides: 5, binary 101, is the greatest x, the least y and
    // the greatest z.
    for (int i = 0; i < 8; ++i)
        corners.emplace_back(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
    return corners;
}

TEST_F(BodiesTest, HullsTellHowDeepTheyReachIntoBoxesMeshesAndEachOther) {
    const ObjectHandle wall = Block("Wall", {-1, 0, 2}, {1, 2, 3});
    const ObjectHandle slope = Strip({{6, -1}, {8, 1}});

    // A cube reaching 0.3 into the wall.
    const std::vector<Vec3> cube = CubeCorners({-0.5, 0.5, 1.2}, {0.5, 1.5, 2.3});
    const auto intrusions = OverlapHull(cube);
    ASSERT_THAT(intrusions, SizeIs(1));
    EXPECT_EQ(intrusions[0].collider->Thing(), wall);
    EXPECT_NEAR(intrusions[0].depth, 0.3, 0.01);
    // Ends at z 1.9, 0.1 short of the wall.
    EXPECT_THAT(OverlapHull(CubeCorners({-0.5, 0.5, 0.5}, {0.5, 1.5, 1.9})), IsEmpty());
    EXPECT_THAT(OverlapHull(cube, {.accept = [](const Collider&) { return false; }}), IsEmpty());

    // Through the strip of triangles that rises from z 6 to 8, which is 0 high at z 7.
    const auto onSlope = OverlapHull(CubeCorners({-0.5, -0.2, 6.8}, {0.5, 0.8, 7.2}));
    ASSERT_THAT(onSlope, SizeIs(1));
    EXPECT_EQ(onSlope[0].collider->Thing(), slope);
    EXPECT_GT(onSlope[0].depth, 0.1);

    // The depth is the shortest way out: 0.25 along x, against 0.8 along z and 1.5 along y.
    // Starting at 0.6 instead leaves a gap of 0.1, which counts as 0, as does an empty hull.
    EXPECT_NEAR(HullOverlap(cube, CubeCorners({0.25, 0, 0}, {2, 2, 2})), 0.25, 0.01);
    EXPECT_EQ(HullOverlap(cube, CubeCorners({0.6, 0, 0}, {2, 2, 2})), 0);
    EXPECT_EQ(HullOverlap(cube, {}), 0);
}

TEST_F(BodiesTest, DrawsBetweenStepsButNotAcrossATeleport) {
    const ObjectHandle box = Block("Box", {5, 1, -0.5}, {6, 2, 0.5}, "{gravity: false}");
    BodyOf(box).SetVelocity({0, 0, 6});
    Floor();
    const Handle<Walker> figure = Figure();
    figure->velocity.z = 6;
    for (int frame = 1; frame < 10; ++frame) {
        RunFrames(1);
        const InterpolatedPoses poses;
        // What is drawn lags one physics step behind the time that has run. With steps of 0.02
        // seconds, the third frame shows 6 * (0.1 - 0.02) = 0.48.
        EXPECT_NEAR(box->Position().z, 6 * (frame * kFrameSec - kPhysicsStepSec), 0.001);
        EXPECT_NEAR(figure->Owner().Position().z, box->Position().z, 0.001);
    }
    for (const ObjectHandle object : {box, ObjectHandle(figure->Owner())}) {
        object->SetPosition({0, 9, 50});
        const InterpolatedPoses poses;
        // Blending from the old place would show the object somewhere on the way, where it never
        // was.
        EXPECT_EQ(object->Position(), Vec3(0, 9, 50));
    }
}

TEST_F(BodiesTest, AFrozenBodyStuckInALooseOneDoesNotPushIt) {
    Floor();
    const ObjectHandle desk = Block("Desk", {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, "{}");
    // Reaches 0.2 into the desk's top and hangs from it. Treated as a fixed obstacle, it would
    // drive the desk away.
    Block("Sword", {-0.1f, 0.8f, -0.1f}, {0.1f, 2, 0.1f}, "{freeze: all}")->SetParent(desk);
    RunFrames(60);
    EXPECT_LT(glm::distance(desk->Position(), Vec3(0, 0.5f, 0)), 0.02f);
}

TEST_F(BodiesTest, ARunRepeatsExactlyWhetherOrNotItIsDrawn) {
    const auto run = [&](bool draw) {
        // A new engine for each run, so that the random numbers, and with them the boxes, come out
        // the same.
        _engine.emplace(EngineConfig{.shareDir = InstalledShareDir()});
        _log.clear();
        Floor();
        std::vector<ObjectHandle> things{Figure({0, 0, -3})->Owner()};
        things.front()->GetComponent<Walker>()->velocity.z = 2;
        for (int i = 0; i < 40; ++i) {
            const Vec3 corner(Random().Float(-1.5f, 1.5f), 0.5f * i, Random().Float(-1.5f, 1.5f));
            things.push_back(Block(fmt::format("Box{}", i), corner, corner + 0.45f, "{}"));
            things.back()->AddComponent<ContactLog>(_log);
        }
        for (int frame = 0; frame < 150; ++frame) {
            RunFrames(1);
            if (!draw) continue;
            const InterpolatedPoses poses;
            // Asked while the drawn poses are in place, since a query at that moment must not
            // leave them behind in the simulation either.
            Raycast({0, 9, 0}, -kUp, 20);
        }
        std::vector<Mat4> poses;
        for (const ObjectHandle& thing : things) poses.push_back(thing->WorldMatrix());
        return std::pair(poses, _log);
    };
    // Compared exactly, without a tolerance, as the smallest difference would grow from one
    // collision to the next.
    EXPECT_TRUE(run(false) == run(true));
}

}  // namespace
}  // namespace engine
