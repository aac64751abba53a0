/*
 * Builds the bone tree of a human model for one of three rigs out of two shared tables.
 * MakeSkeleton lays down the trunk, then the side table twice, mirrored for the left. A map from
 * each role, without its side, to a node index carries the parents from one row to the next, so a
 * parent's row has to come before its children's. Where a rig names a bone differently the node
 * also stores the student role, and BoneOf searches by that.
 */
#include "people/figure/skeleton.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "kit/rig.h"

namespace art::people {
namespace {

/// A rig that has no name for a bone goes without it, and hangs its children on the bone above.
struct BoneRow {
    // Both are written without "Left" or "Right". An empty parent stands for the model's root.
    std::string_view role, parent;
    // Measured from the model's origin, not from the parent, and on the +x side for paired bones.
    Vec3 position;
    // Empty when the Town rig lacks the bone. Paired bones get "_L" or "_R" added.
    std::string_view townName;
    bool onFrogman = true;
};

// clang-format off
constexpr BoneRow kTrunk[] = {
    {"Main",       "",           {0, 0, 0},                     "Main", false},
    {"PelvisRoot", "Main",       kHips,                         "DeformationSystem", false},
    {"Hips",       "PelvisRoot", kHips,                         "Root_M"},
    {"Spine",      "Hips",       kWaist,                        "Spine1_M"},
    {"Spine1",     "Spine",      {0, 1, 0.006f}},
    {"Spine2",     "Spine1",     kChest,                        "Chest_M"},
    {"Spine3",     "Spine2",     {0, 1.2f, 0},                  "", false},
    {"Neck",       "Spine3",     {0, 1.33f, -0.008f},           "Neck_M"},
    {"Head",       "Neck",       kHeadJoint,                    "Head_M"},
    {"Head_null",  "Head",       kHeadCenter,                   "", false},
    {"BackHair1",  "Head_null",  Enlarged(kPonytailRoot),                 "Hair1_M", false},
    {"BackHair2",  "BackHair1",  {0, 1.52f, -0.225f},           "Hair2_M", false},
};

// Laid down once for each side. On the Town rig ArmRoll has no name, so Elbow_L hangs on
// Shoulder_L, and Scapula_L hangs on Chest_M because Spine3 is missing too.
constexpr BoneRow kSide[] = {
    {"UpLeg",       "Hips",         kHipJoint,                          "Hip"},
    {"Leg",         "UpLeg",        kKnee,                              "Knee"},
    {"Foot",        "Leg",          kAnkle,                             "Ankle"},
    {"Shoulder",    "Spine3",       kShoulder - Vec3(0.09f, 0, 0),      "Scapula"},
    {"Arm",         "Shoulder",     kShoulder,                          "Shoulder"},
    {"ArmRoll",     "Arm",          kShoulder + Vec3(0.12f, 0, 0),      "", false},
    {"ForeArm",     "ArmRoll",      kElbow,                             "Elbow"},
    {"ForeArmRoll", "ForeArm",      kElbow + Vec3(0.12f, 0, 0),         "", false},
    {"Hand",        "ForeArmRoll",  kWrist,                             "Wrist"},
    {"HandIndex1",  "Hand",         kHandAnchor,                        "IndexFinger1"},
    {"HandIndex2",  "HandIndex1",   kHandAnchor,                        "", false},
    {"HandPointer1", "Hand",        kWrist + Vec3(0.072f, 0, 0.03f),    "Pointer1"},
    {"HandPointer2", "HandPointer1", kWrist + Vec3(0.108f, 0, 0.03f),   "Pointer2"},
    {"HandFingers1", "Hand",        kWrist + Vec3(0.072f, 0, -0.012f),  "Fingers1"},
    {"HandFingers2", "HandFingers1", kWrist + Vec3(0.108f, 0, -0.012f), "Fingers2"},
    {"SideHair1",   "Head_null",    Enlarged(kPigtailRoot),                       "", false},
    {"SideHair2",   "SideHair1",    {0.275f, 1.42f, -0.08f},            "", false},
};
// clang-format on

/// The game mounts wings, armband and bear head with angles of each rig's own. These bones lie so that the result is
/// the same as on a student.
Quat RestTurn(Rig rig, std::string_view role) {
    // Solves turn * own = student for the bone's turn. A part mounted at the rig's own angles then
    // ends up with the student's rotation.
    const auto matching = [](const Pose& student, Vec3 ownDeg) { return student.rotation * inverse(Euler(ownDeg)); };
    if (rig == Rig::Town && role == "Spine") return matching(WingMount(), {-41.359f, 173.056f, -92.827f});
    if (rig == Rig::Town && role == "LeftArm") return matching(ArmbandMount(), {-117.382f, -354.519f, -273.623f});
    if (rig == Rig::Town && role == "Head") return Euler({0, -90, -90});
    if (rig == Rig::Frogman && role == "LeftArm") return matching(ArmbandMount(), {-180.48f, -471.03f, 359.218f});
    if (rig == Rig::Frogman && role == "Head") return Euler({0, 180, 0});
    return {1, 0, 0, 0};
}

// An empty result means that the rig has no such bone. The student rig has a bone for each row but
// "Main", the one row without a parent.
std::string NameOn(Rig rig, const BoneRow& row, const std::string& side) {
    if (rig == Rig::Town) {
        return std::string(row.townName) + (side.empty() || row.townName.empty() ? "" : "_" + side.substr(0, 1));
    }
    const bool present = rig == Rig::Frogman ? row.onFrogman : !row.parent.empty();
    return present ? side + std::string(row.role) : "";
}

void AddBones(Model& model, Rig rig, std::span<const BoneRow> rows, const std::string& side,
              std::map<std::string_view, int>& nodes) {
    for (const BoneRow& row : rows) {
        const std::string name = NameOn(rig, row, side), role = side + std::string(row.role);
        // The role first stands for its parent's node, so a skipped bone passes its children
        // upward. For "Main" the lookup of "" creates a zero, which is the root's index.
        nodes[row.role] = nodes[row.parent];
        if (name.empty()) continue;
        const Vec3 position = row.position * Vec3(side == "Left" ? -1 : 1, 1, 1);
        nodes[row.role] = AddBone(model, name, nodes[row.parent], position, RestTurn(rig, role));
        // Relies on AddBone having put the new bone last. A node whose name is already its role
        // keeps the field empty, and BoneOf falls back to the name.
        if (name != role) model.nodes.back().role = role;
    }
}

}  // namespace

// RestTurn reads the rotation, so a new angle here also turns the Town rig's Spine bone. Position
// and scale do not reach it.
Pose WingMount() { return {{-0.062f, 0.203f, -0.039f}, Euler({6.211f, 42.52f, -2.199f}), Vec3(0.4f)}; }

Pose ArmbandMount() { return {{-0.1f, -0.017f, -0.017f}, Euler({-127.46f, -3.8f, -90}), Vec3(1.64f)}; }

Model MakeSkeleton(std::string name, Rig rig) {
    Model model;
    model.Add(Node{.name = std::move(name)});
    // Has to be the second node, since kSkinNode is 1.
    model.Add(Node{.name = "Body", .parent = 0});
    std::map<std::string_view, int> nodes;
    // The trunk goes first because legs, shoulders and side hair look up Hips, Spine3 and
    // Head_null. Without those entries they would silently hang on the root.
    AddBones(model, rig, kTrunk, "", nodes);
    AddBones(model, rig, kSide, "Left", nodes);
    AddBones(model, rig, kSide, "Right", nodes);
    return model;
}

// Takes the full role with its side, such as "LeftArm", which on the Town rig finds Shoulder_L. A
// role that the rig skipped throws.
int BoneOf(const Model& model, std::string_view role) {
    const auto plays = [&](const Node& node) { return (node.role.empty() ? node.name : node.role) == role; };
    const auto bone = std::ranges::find_if(model.nodes, plays);
    if (bone == model.nodes.end()) throw std::out_of_range("no bone plays " + std::string(role));
    return static_cast<int>(bone - model.nodes.begin());
}

}  // namespace art::people
