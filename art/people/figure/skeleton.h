#pragma once

#include "kit/model.h"

namespace art::people {

/// The three human skeletons differ in the names and the number of their bones. Their joints lie in the same places.
enum class Rig { Student, Town, Frogman };

// The right side's joints in the T-pose. The game's rag-doll is built for these lengths.
inline constexpr Vec3 kHips{0, 0.85f, 0.008f};
inline constexpr Vec3 kHipJoint = kHips + Vec3(0.0777f, 0, 0);
inline constexpr Vec3 kKnee = kHipJoint + Vec3(0, -0.4139f, 0.006f);
inline constexpr Vec3 kAnkle{kHipJoint.x, 0.08f, 0};
inline constexpr Vec3 kWaist{0, 0.95f, 0.006f};
inline constexpr Vec3 kChest = kHips + Vec3(0, 0.2103f, -0.0025f);
inline constexpr Vec3 kShoulder = kChest + Vec3(0.1253f, 0.2168f, -0.0269f);
inline constexpr Vec3 kElbow = kShoulder + Vec3(0.238f, 0, 0);
inline constexpr Vec3 kWrist = kElbow + Vec3(0.23f, 0, 0);
inline constexpr Vec3 kHeadJoint = kChest + Vec3(0, 0.3363f, -0.0129f);
inline constexpr Vec3 kHeadCenter{0, 1.48f, 0};

/// The bone that hand props hang on. It never bends, so a prop stays put while the fingers close round it.
inline constexpr Vec3 kHandAnchor = kWrist + Vec3(0.05f, 0, 0);

/// All that belongs to a head is modelled round kHeadCenter, and then enlarged about the chin to a toy's proportions.
constexpr Vec3 Enlarged(Vec3 onHead) {
    constexpr Vec3 kChin{0, 1.34f, 0};
    return kChin + (onHead - kChin) * 1.14f;
}

inline constexpr Vec3 kPonytailRoot{0, 1.585f, -0.16f};
inline constexpr Vec3 kPigtailRoot{0.165f, 1.575f, -0.06f};

/// How the game hangs the wings on a student's chest bone, and the armband on the left upper arm.
Pose WingMount();
Pose ArmbandMount();

/// A root called `name`, an empty node for the skin, and the bones.
Model MakeSkeleton(std::string name, Rig rig);
inline constexpr int kSkinNode = 1;

/// The bone that plays the student bone `role`.
int BoneOf(const Model& model, std::string_view role);

}  // namespace art::people
