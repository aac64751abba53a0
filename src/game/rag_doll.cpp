/*
 * Turns a human character's skeleton into jointed physics bodies and back again. SetRagDoll stops
 * the animator and puts a RagDoll component on the model, which builds a body, a collider and,
 * below the hips, a joint for each row of kLimbs. The component remembers what it added and where
 * each bone was, so RemoveRagDoll can undo it before the animator resumes. The flag _isRagDoll on
 * the character decides which way a call goes.
 */
#include "game/rag_doll.h"

#include <optional>

#include "characters/chara.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "game/layers.h"

using engine::kForward;
using engine::kRight;
using engine::kUp;

namespace GameManager {
namespace {

// Serves as the test for a suitable skeleton: a model without this path gets no physics.
constexpr std::string_view kPelvisPath = "PelvisRoot/Hips";

enum class Shape { Box, Sphere, CapsuleX, CapsuleY };

// Rows with an empty jointTo get no joint. The optional angles, when left out, keep the defaults
// of the joint settings.
struct Limb {
    std::string_view bone;
    Shape shape;
    Vec3 center;
    Vec3 size;  ///< Of a box; otherwise the radius, then the height.
    float mass;
    std::string_view jointTo = {};
    Vec3 twistAxis = kRight;
    Vec3 swingAxis = kForward;
    int lowTwistDeg = 0;
    std::optional<int> highTwistDeg = {};
    std::optional<int> swing1Deg = {};
};

// Each limb hangs by the origin of its bone on one above it in the table.
// clang-format off
constexpr Limb kLimbs[] = {
    {"Hips",         Shape::Box,      {0, 0.10513f, -0.01471f}, {0.25069f, 0.21027f, 0.21353f}, 3.125f},
    {"LeftUpLeg",    Shape::CapsuleY, {0, -0.20696f, 0},        {0.12418f, 0.41393f, 0}, 1.875f, "Hips",       kRight,   kForward, -20, 70, 30},
    {"RightUpLeg",   Shape::CapsuleY, {0, -0.20696f, 0},        {0.12418f, 0.41393f, 0}, 1.875f, "Hips",       kRight,   kForward, -20, 70, 30},
    {"LeftLeg",      Shape::CapsuleY, {0, -0.23671f, 0},        {0.11835f, 0.47341f, 0}, 1.875f, "LeftUpLeg",  kRight,   kRight,   -80},
    {"RightLeg",     Shape::CapsuleY, {0, -0.23671f, 0},        {0.11835f, 0.47342f, 0}, 1.875f, "RightUpLeg", kRight,   kForward, -80},
    {"Spine2",       Shape::Box,      {0, 0.10839f, -0.0122f},  {0.25069f, 0.21678f, 0.21353f}, 3.125f, "Hips", kRight,  kForward, -20, 20, 10},
    {"Head",         Shape::Sphere,   {0, 0.06267f, 0},         {0.06267f, 0, 0},        1.25f,  "Spine2",     kRight,   kForward, -40, 25, 25},
    {"RightArm",     Shape::CapsuleX, {0.11898f, 0, 0},         {0.05949f, 0.23795f, 0}, 1.25f,  "Spine2",     kUp,      kForward, -70, 10, 50},
    {"RightForeArm", Shape::CapsuleX, {0.18937f, 0, 0},         {0.07575f, 0.37874f, 0}, 1.25f,  "RightArm",   kForward, kUp,      -90},
    {"LeftArm",      Shape::CapsuleX, {-0.11898f, 0, 0},        {0.05949f, 0.23795f, 0}, 1.25f,  "Spine2",     kUp,      kForward, -70, 10, 50},
    {"LeftForeArm",  Shape::CapsuleX, {-0.18937f, 0, 0},        {0.07575f, 0.37874f, 0}, 1.25f,  "LeftArm",    kForward, kUp,      -90},
};
// clang-format on

void setJointLimit(float& limitDeg, std::optional<int> angle) {
    if (angle) limitDeg = static_cast<float>(*angle);
}

// Reads size according to the shape: a box uses all three numbers, a sphere only x as its radius,
// a capsule x as radius and y as height. The caller sets the centre.
Handle<engine::Collider> AddShape(engine::SceneObject& bone, const Limb& limb) {
    if (limb.shape == Shape::Box) {
        const auto box = bone.AddComponent<engine::BoxCollider>();
        box->SetSize(limb.size);
        return box;
    }
    if (limb.shape == Shape::Sphere) {
        const auto sphere = bone.AddComponent<engine::SphereCollider>();
        sphere->SetRadius(limb.size.x);
        return sphere;
    }
    const auto capsule = bone.AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(limb.size.x);
    capsule->SetHeight(limb.size.y);
    capsule->SetDirection(limb.shape == Shape::CapsuleX ? engine::Axis::X : engine::Axis::Y);
    return capsule;
}

// LeftLeg gives only a low twist of -80, so its high twist and first swing limit stay at their
// defaults. LeftUpLeg sets all three: -20, 70 and 30.
engine::JointSettings JointOf(const Limb& limb) {
    engine::JointSettings joint{.twistAxis = limb.twistAxis, .swingAxis = limb.swingAxis};
    setJointLimit(joint.lowTwistDeg, limb.lowTwistDeg);
    setJointLimit(joint.highTwistDeg, limb.highTwistDeg);
    setJointLimit(joint.swing1Deg, limb.swing1Deg);
    return joint;
}

/// The physics on the bones of a student's model, for as long as it sits on that model.
class RagDoll final : public engine::Component {
public:
    void Build() {
        // Relies on the order of the table: a joint needs the rigid body of its holder, so that
        // limb's row must already have been built.
        for (const Limb& limb : kLimbs) AddLimb(limb);
        // Pins the hips in position while leaving their rotation free, so the other limbs swing
        // from a fixed point.
        Bone("Hips")->GetComponent<engine::RigidBody>()->SetFreeze(engine::Freeze::Position);
    }

    /// Clips move few bones' positions, so whatever the joints have given way has to be taken back here.
    void Dismantle() {
        // Goes backwards through creation order, so each joint is destroyed before the two bodies
        // it connects, and the destruction is immediate.
        for (auto part = _parts.rbegin(); part != _parts.rend(); ++part) (*part)->DestroyNow();
        for (const auto& [bone, position] : _firstPositions) bone->SetLocalPosition(position);
        DestroyNow();
    }

private:
    /// The skeleton comes before anything that is carried, so this never finds a rider's bone.
    ObjectHandle Bone(std::string_view name) const { return Owner().FindDescendant(name); }

    void AddLimb(const Limb& limb) {
        const ObjectHandle bone = Bone(limb.bone);
        bone->SetLayer(Layer::kPlayerUnHit);
        // Recorded before this bone gets its body, so Dismantle can return it to the place it had
        // under animation.
        _firstPositions.emplace_back(bone, bone->LocalPosition());

        const auto body = bone->AddComponent<engine::RigidBody>();
        body->SetMass(limb.mass);
        const Handle<engine::Collider> collider = AddShape(*bone, limb);
        collider->SetCenter(limb.center);
        // The joint is appended after these two. Dismantle depends on that order when it walks the
        // list in reverse.
        _parts.insert(_parts.end(), {body, collider});

        if (limb.jointTo.empty()) return;
        const auto holder = Bone(limb.jointTo)->GetComponent<engine::RigidBody>();
        _parts.emplace_back(bone->AddComponent<engine::CharacterJoint>(holder, JointOf(limb)));
    }

    std::vector<Handle<engine::Component>> _parts;
    std::vector<std::pair<ObjectHandle, Vec3>> _firstPositions;
};

/// Going berserk tumbles the avatar's whole model.
void SetUpright(ObjectHandle model) { engine::TweenLocalRotation(model, {0, model->LocalEuler().y, 0}, 0.1f); }

}  // namespace

void SetRagDoll(Chara& chara) {
    if (chara._isPlayer) ++_ragDollCount;
    // Acts as a toggle for humans only; for others a repeated call just leaves the flag set until
    // RemoveRagDoll clears it.
    if (chara._isHuman && chara._isRagDoll) return RemoveRagDoll(chara);

    chara._isRagDoll = true;
    if (!chara._isHuman) return;
    // An animator left running would keep writing poses to the bones that the physics is meant to
    // move.
    chara._anime->SetEnabled(false);
    if (chara._fbx->FindChild(kPelvisPath)) chara._fbx->AddComponent<RagDoll>()->Build();
}

void RemoveRagDoll(Chara& chara) {
    // Clears the flag and leaves at once if it was not set, so calling this on a character that is
    // not a rag-doll changes nothing.
    if (!std::exchange(chara._isRagDoll, false)) return;
    // There is no component when the skeleton lacked the pelvis path or the character is not
    // human; the animator is still switched back on below.
    if (const Handle<RagDoll> doll = chara._fbx->GetComponent<RagDoll>()) doll->Dismantle();
    chara._anime->SetEnabled(true);
    if (chara._isPlayer) SetUpright(chara._fbx);
}

}  // namespace GameManager
