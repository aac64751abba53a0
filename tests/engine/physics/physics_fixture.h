/*
 * Builds small physics scenes and a figure to walk through them. A test sets the walker's velocity
 * and runs frames; the walker moves its controller, and the contact log beside it appends to the
 * fixture's `_log`. Other objects can be given a log on the same list, which then shows the order
 * across objects.
 */
#pragma once

#include <fmt/format.h>

#include "engine/engine_fixture.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// Writes "Own+Other" into a list at the start of a contact, and "Own-Other" at its end. Triggers use > and <.
class ContactLog : public Component {
public:
    explicit ContactLog(std::vector<std::string>& lines) : _lines(lines) {}

    void OnContactStart(const Contact& contact) override { Write("+", contact); }
    void OnContactEnd(const Contact& contact) override { Write("-", contact); }
    void OnTriggerEnter(const Contact& contact) override { Write(">", contact); }
    void OnTriggerExit(const Contact& contact) override { Write("<", contact); }

private:
    void Write(const char* sign, const Contact& contact) {
        // The other object is null when it was destroyed during the contact.
        _lines.push_back(Owner().Name() + sign + (contact.other ? contact.other->Name() : "?"));
    }

    std::vector<std::string>& _lines;
};

/// Drives its controller at a steady velocity, under gravity.
class Walker : public Script {
public:
    Vec3 velocity{0};
    int stepsInAir = 0;

private:
    void FixedUpdate() override {
        CharacterController& controller = *Owner().GetComponent<CharacterController>();
        // Gravity is added even on the ground, so a move there always presses down a little.
        // Landing resets it below; otherwise the fall speed would keep growing while walking.
        velocity.y -= 20 * kPhysicsStepSec;
        controller.Move(velocity * kPhysicsStepSec);
        controller.IsGrounded() ? velocity.y = 0 : ++stepsInAir;
    }
};

class PhysicsTest : public EngineTest {
protected:
    static ObjectHandle Block(const std::string& name, Vec3 min, Vec3 max, const std::string& body = "") {
        const Vec3 size = max - min;
        // An empty body leaves the block without a RigidBody. Corners (-1, 0, 2) and (1, 0.3, 4)
        // give size (2, 0.3, 2) and centre (0, 0.15, 3).
        const ObjectHandle block =
            Make(fmt::format("{{name: {}, components: {{BoxCollider: {{size: [{}, {}, {}]}}, {}}}}}", name, size.x,
                             size.y, size.z, body.empty() ? "" : "RigidBody: " + body));
        block->SetPosition((min + max) / 2.0f);
        return block;
    }

    static ObjectHandle Floor() { return Block("Floor", {-400, -1, -400}, {400, 0, 400}); }

    /// A strip of triangles, 20 wide, through these points of z and y.
    static ObjectHandle Strip(const std::vector<Vec2>& profile) {
        std::vector<Vec3> positions;
        std::vector<std::uint32_t> indices;
        for (const Vec2 point : profile) {
            const auto n = static_cast<std::uint32_t>(positions.size());
            positions.insert(positions.end(), {{-10, point.y, point.x}, {10, point.y, point.x}});
            // Joins this pair of vertices to the one before. For n = 2 the triangles are 0, 2, 1
            // and 1, 2, 3, both wound the same way.
            if (n > 0) indices.insert(indices.end(), {n - 2, n, n - 1, n - 1, n, n + 1});
        }
        const ObjectHandle strip = CreateObject("Strip");
        strip->AddComponent<MeshCollider>(std::make_shared<CollisionMesh>(positions, indices));
        return strip;
    }

    Handle<Walker> Figure(Vec3 position = Vec3(0)) {
        const ObjectHandle figure = Make(R"(
name: Figure
layer: 8
components:
  RigidBody: {mass: 2}
  BoxCollider: {center: [0, 0.82, 0], size: [0.4, 1.64, 0.4]}
  CharacterController: {center: [0, 0.738, 0], height: 1.476, radius: 0.1})");
        figure->SetPosition(position);
        figure->AddComponent<ContactLog>(_log);
        return figure->AddComponent<Walker>();
    }

    // The logs in the scene refer to `_log`, which is destroyed before the base class's members,
    // so the engine has to go first.
    ~PhysicsTest() override { _engine.reset(); }

    std::vector<std::string> _log;
};

}  // namespace engine
