/*
 * Turns wishes about a pose into the numbers a stance stores. To plant a hand, a place in the
 * model is carried back through the bends of pelvis and spine into the chest's space, HandAt finds
 * the elbow, and Palm and Flex then settle the hand on the finished directions.
 */
#include "motions/stance.h"

#include "people/figure/skeleton.h"

namespace art::motions {
namespace {

constexpr float kUpperArmM = people::kElbow.x - people::kShoulder.x, kForearmM = people::kWrist.x - people::kElbow.x;
constexpr float kPalmThicknessM = 0.03f;

/// From the model's space to where that place would be if the trunk stood upright.
Vec3 SeenFromChest(const Stance& stance, Vec3 place) {
    // Joints are undone from the hips outwards: pelvis, waist, chest. The spine's bend is shared,
    // half at the waist and half at the chest.
    const Quat halfSpine = glm::inverse(Euler(stance.spineDeg / 2.0f));
    place = people::kHips + glm::inverse(Euler(stance.pelvisDeg)) * (place - stance.hips);
    for (const Vec3 joint : {people::kWaist, people::kChest}) place = joint + halfSpine * (place - joint);
    return place;
}

}  // namespace

Quat UpperArmTurn(const Arm& arm) { return Quat(Vec3(1, 0, 0), glm::normalize(arm.upper)); }

Quat ForearmTurn(const Arm& arm) {
    return Quat(glm::normalize(arm.upper), glm::normalize(arm.fore)) * UpperArmTurn(arm);
}

Arm Arm::Palm(Vec3 facing) const {
    const Vec3 local = glm::inverse(ForearmTurn(*this)) * facing;
    Arm arm = *this;
    // On an arm held out sideways, a palm facing down gives 0 and one facing ahead gives -90.
    // After the step below, the result lies above -220 and goes up to 140.
    arm.twistDeg = glm::degrees(std::atan2(-local.z, -local.y));

    // A wrist turns palm-up by way of the front, so blends must go that way round too.
    if (arm.twistDeg > 140) arm.twistDeg -= 360;
    return arm;
}

Arm Arm::Flex(float degrees) const { return {upper, fore, twistDeg, degrees, pointerCurl, fingerCurl}; }

Arm Arm::Curl(float pointer, float fingers) const { return {upper, fore, twistDeg, flexDeg, pointer, fingers}; }

Arm HandAt(Vec3 place, Vec3 elbowDirection) {
    const Vec3 along = glm::normalize(place - people::kShoulder);
    // The law of cosines needs a real triangle: a place out of reach is pulled in to just short of
    // the straight arm, beyond which the root below would be of a negative number.
    const float span = glm::clamp(glm::distance(place, people::kShoulder), 0.1f, kUpperArmM + kForearmM - 1e-3f);
    const float run = (span * span + kUpperArmM * kUpperArmM - kForearmM * kForearmM) / (2 * span);
    const Vec3 aside = glm::normalize(elbowDirection - along * glm::dot(elbowDirection, along));
    const Vec3 elbow = along * run + aside * std::sqrt(kUpperArmM * kUpperArmM - run * run);
    return {glm::normalize(elbow), glm::normalize(along * span - elbow)};
}

Stance Stance::PlantRight(Vec3 place) const {
    const Vec3 wrist = SeenFromChest(*this, place + Vec3(0, kPalmThicknessM, 0));
    const auto direction = [&](Vec3 inModel) { return SeenFromChest(*this, inModel) - SeenFromChest(*this, Vec3(0)); };
    const Arm arm = HandAt(wrist, direction({0.6f, 0, -1}));
    // A level forearm needs no bend at the wrist, one pointing straight down needs 90.
    const float flexDeg = glm::degrees(std::asin(glm::clamp(glm::dot(arm.fore, direction({0, -1, 0})), -1.0f, 1.0f)));
    return Right(arm.Palm(direction({0, -1, -1})).Flex(flexDeg).Open());
}

Stance Stance::Mirror() const {
    // Limbs swap without a change of sign because both sides are described as right ones.
    Stance mirrored = Left(rightArm).Right(leftArm).Left(rightLeg).Right(leftLeg);
    mirrored.hips.x = -hips.x;
    for (Vec3* degrees : {&mirrored.pelvisDeg, &mirrored.spineDeg, &mirrored.headDeg, &mirrored.tumbleDeg}) {
        *degrees *= Vec3(1, -1, -1);
    }
    return mirrored;
}

Stance Stance::Shift(float z) const {
    Stance shifted = *this;
    for (Vec3* place : {&shifted.hips, &shifted.leftLeg.foot, &shifted.rightLeg.foot}) place->z += z;
    return shifted;
}

}  // namespace art::motions
