/*
 * Checks how a character controller crosses ground, stops at obstacles and reports contacts. A
 * test lays out blocks and strips, adds a figure, sets its velocity and lets frames run, while the
 * figure's script moves the controller in fixed steps. What the figure meets lands in `_log`. The
 * way ahead is z, and a height of 0.01 is the small gap at which the figure rests above its
 * ground.
 */
#include "engine/physics/physics_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ControllerTest = PhysicsTest;

// Returns points of distance and height: six risers up, a landing, six risers down, then flat
// ground to 200. With rise 0.18 and run 0.28 the top is 1.08 high and the way down starts at 1 + 6
// * 0.28 + 1 = 3.68.
std::vector<Vec2> StairsUpAndDown(float rise, float run) {
    std::vector<Vec2> profile{{-5, 0}};
    Vec2 at(1, 0);
    for (const float step : {rise, -rise}) {
        for (int i = 0; i < 6; ++i) {
            profile.insert(profile.end(), {at, {at.x, at.y + step}});
            at += Vec2(run, step);
        }
        at.x += 1;
    }
    profile.emplace_back(200, 0);
    return profile;
}

TEST_F(ControllerTest, CrossesGroundAtFullSpeedWithoutLeavingItOrFeelingIt) {
    const std::pair<const char*, std::function<void()>> grounds[] = {
        {"tiles",
         [] {
             for (int z = -1; z < 120; ++z) Block("Tile", {-5, -1, z}, {5, 0, z + 1});
         }},
        {"ramps",
         [] {
             // A climb of 2.5 over 3 is about 40 degrees and must be walkable; the steep slope in
             // the next test has 63.
             Strip({{-5, 0}, {1, 0}, {4, 2.5}, {5, 2.5}, {8, 0}, {200, 0}});
         }},
        {"stairs", [] { Strip(StairsUpAndDown(0.18f, 0.28f)); }},
        {"high steps", [] { Strip(StairsUpAndDown(0.34f, 0.6f)); }},
    };
    for (const auto& [name, build] : grounds) {
        for (const float speed : {0.6f, 6.0f, 18.0f, 54.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", name, speed));
            CurrentScene().Clear();
            _log.clear();
            build();
            const Handle<Walker> figure = Figure();
            RunSec(0.2);

            // The slow walk needs 20 s to cover 12 units and get past the last high step at 8.6,
            // since the height check expects flat ground. The fastest run covers 108 of the 120
            // tiled units.
            const float seconds = speed < 1 ? 20 : 2;
            figure->stepsInAir = 0;
            figure->velocity.z = speed;
            RunSec(seconds);
            EXPECT_NEAR(figure->Owner().Position().z, speed * seconds, speed * seconds * 0.04);
            EXPECT_NEAR(figure->Owner().Position().y, 0.01, 0.01);
            EXPECT_EQ(figure->stepsInAir, 0);
            EXPECT_THAT(_log, IsEmpty());
        }
    }
}

TEST_F(ControllerTest, IsStoppedByWhatItCannotClimbAndSlidesAlongIt) {
    const std::pair<const char*, std::function<void()>> barriers[] = {
        {"knee-high box",
         [] {
             Block("Box", {-50, 0, 2}, {50, 0.4, 3});
         }},
        {"sheet",
         [] {
             Strip({{2, 0}, {2, 3}});
         }},
        {"steep slope",
         [] {
             Strip({{2, 0}, {4, 4}});
         }},
        {"low beam",
         [] {
             Block("Beam", {-50, 1.2, 2}, {50, 2, 3});
         }},
    };
    for (const auto& [name, build] : barriers) {
        for (const float speed : {6.0f, 54.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", name, speed));
            CurrentScene().Clear();
            Floor();
            build();
            const Handle<Walker> figure = Figure();
            figure->velocity = {2, 0, speed};
            RunSec(2);
            // The stop must not cost sideways speed: 2 for 2 s gives x = 4. Ahead, the face at 2
            // less the controller's radius of 0.1 gives 1.9.
            EXPECT_THAT(figure->Owner().Position(), IsNear(Vec3(4, 0, 1.9), 0.1f));
        }
    }
}

TEST_F(ControllerTest, StaysBetweenFloorAndCeiling) {
    Strip({{-5, 0}, {5, 0}});
    Strip({{-5, 2}, {5, 2}});
    const Handle<Walker> figure = Figure({0, -0.5, 0});
    RunFrames(1);
    EXPECT_NEAR(figure->Owner().Position().y, 0.01, 0.01) << "put into the floor";

    CharacterController& controller = *figure->Owner().GetComponent<CharacterController>();
    controller.Move({0, 5, 0});
    EXPECT_NEAR(figure->Owner().Position().y, 2 - 1.476, 0.02);
    EXPECT_FALSE(controller.IsGrounded());
    controller.Move({0, -50, 0});
    EXPECT_NEAR(figure->Owner().Position().y, 0.01, 0.01);

    // Puts the controller's lower end at -0.5 - 0.738 = -1.238 from the object's origin, so the
    // next frame has to lift the figure.
    controller.SetCenter({0, -0.5, 0});
    RunFrames(1);
    EXPECT_NEAR(controller.FeetHeight(), 0.01, 0.01) << "grown into the floor";
}

TEST_F(ControllerTest, FeelsEachThingOnceAndHearsOfItFirst) {
    Block("Wall", {-5, 0, 12}, {5, 3, 13})->AddComponent<ContactLog>(_log);
    Floor();
    Block("Crate", {-1, 0, 2}, {1, 0.3, 4}, "{freeze: all}");
    Block("River", {-1, -1, 5}, {1, 0.001, 6})->GetComponent<Collider>()->SetFeltUnderfoot(true);
    Block("Water", {-1, 0, 8}, {1, 1, 9})->GetComponent<Collider>()->SetTrigger(true);
    const Handle<Walker> figure = Figure();

    // Turning 7 degrees a frame, at 30 frames a second, swings the corners of the body's box
    // about. That must not end and restart a contact.
    const auto goWhileTurning = [&](float speed, float seconds) {
        figure->velocity.z = speed;
        for (int i = 0; i < seconds * 30; ++i) {
            figure->Owner().Rotate({0, 7, 0});
            RunFrames(1);
        }
    };
    goWhileTurning(3, 1);
    goWhileTurning(0, 10);
    EXPECT_NEAR(figure->Owner().Position().y, 0.31, 0.01);
    // The wall at 12 cuts this walk of 39 units short. Going back 1.5 then ends its contact
    // without reaching the water again, whose far edge is at 9.
    goWhileTurning(3, 13);
    goWhileTurning(-3, 0.5);
    EXPECT_THAT(_log, ElementsAre("Figure+Crate", "Figure-Crate", "Figure+River", "Figure-River", "Figure>Water",
                                  "Figure<Water", "Figure+Wall", "Wall+Figure", "Figure-Wall", "Wall-Figure"));
}

TEST_F(ControllerTest, NudgesALooseThingWithoutChatter) {
    Floor();
    const ObjectHandle crate = Block("Crate", {-0.5, 0, 1}, {0.5, 0.8, 2}, "{mass: 1}");
    const Handle<Walker> figure = Figure();
    figure->velocity.z = 6;
    RunSec(1);
    figure->velocity.z = 0;
    RunSec(5);
    EXPECT_THAT(crate->Position().z, testing::AllOf(testing::Gt(1.7), testing::Lt(4)));
    EXPECT_THAT(_log, ElementsAre("Figure+Crate"));

    crate->DestroyNow();
    RunSec(0.2);
    // The contact lasts until the crate is destroyed, so its end has no other object to name.
    EXPECT_THAT(_log, ElementsAre("Figure+Crate", "Figure-?"));
}

/// Walks its body into whatever stands in the way, as hard as a charging animal.
class Shover : public Script {
    void FixedUpdate() override {
        RigidBody& body = *Owner().GetComponent<RigidBody>();
        // This force brings the speed to -3 within one step. At -1 the missing change is -2; for a
        // body held at 0 it is the full -3 again, so the pushing never lets up.
        body.AddForce(Vec3(0, 0, -3 - body.Velocity().z) * body.Mass() / kPhysicsStepSec);
    }
};

TEST_F(ControllerTest, GivesNoWayToWhatLeansOnItButStillNudges) {
    Floor();
    const Handle<Walker> figure = Figure();
    const ObjectHandle ox = Block("Ox", {-0.4f, 0, 0.3f}, {0.4f, 1.2f, 2.3f}, "{mass: 6}");
    ox->AddComponent<Shover>();
    RunSec(3);
    EXPECT_NEAR(ox->Position().z, 0.2f + 1, 0.02f);  // its front against the front of the box
    EXPECT_THAT(figure->Owner().Position(), IsNear(Vec3(0), 0.02f));

    ox->GetComponent<Shover>()->SetEnabled(false);
    figure->velocity.z = 4;
    RunSec(1);
    figure->velocity.z = 0;
    EXPECT_GT(ox->Position().z, 1.5f);
}

TEST_F(ControllerTest, IsHitByAFlyingCubeUnlessItsLayerIsIgnored) {
    Floor();
    Physics().IgnoreLayerPair(8, 28);
    const Handle<Walker> figure = Figure();
    for (const int layer : {28, 0}) {
        const ObjectHandle cube =
            Block(fmt::format("Cube{}", layer), {-0.1, 1, 3}, {0.1, 1.2, 3.2}, "{gravity: false}");
        // The cube spends a frame in the scene before its layer is set, so ignoring the pair must
        // also work for a layer changed later.
        RunFrames(1);
        cube->SetLayer(layer);
        cube->GetComponent<RigidBody>()->SetVelocity({0, 0, -13});
        RunSec(0.5);
    }
    EXPECT_THAT(_log, testing::Contains("Figure+Cube0").Times(1));
    EXPECT_THAT(_log, testing::Not(testing::Contains("Figure+Cube28")));
    EXPECT_THAT(figure->Owner().Position(), IsNear(Vec3(0), 0.02f));
}

TEST_F(ControllerTest, CarriesAFrozenThingThatIsNeverInItsWay) {
    Floor();
    const Handle<Walker> figure = Figure();
    // Overlaps the figure from the start, but becomes its child before a frame runs, so the two
    // are not simulated as separate objects.
    const ObjectHandle load = Block("Load", {-1, 0, -0.05}, {1, 1, 1}, "{freeze: all}");
    load->SetParent(figure->Owner());
    const Vec3 offset = load->LocalPosition();
    figure->velocity.z = 6;
    RunSec(1);
    EXPECT_NEAR(figure->Owner().Position().z, 6, 0.15);
    EXPECT_EQ(load->LocalPosition(), offset);
    EXPECT_THAT(_log, IsEmpty());
}

}  // namespace
}  // namespace engine
