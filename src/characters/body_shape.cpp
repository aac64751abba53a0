/*
 * Changes the scale of a character's bones for fun and puts it back. The effects work on `_bones`,
 * which InitCharaData fills with each bone's first scale, so nothing happens before that. Flags on
 * the character record which effects are on, and SetBigBone reads them to apply the big parts
 * again.
 */
#include "characters/body_shape.h"

#include "characters/chara.h"
#include "core/random.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"

namespace Com {
namespace {

constexpr float kBigEyesChance = 0.02f;

bool IsNeck(std::string_view name) { return engine::Contains(name, "Neck"); }
bool IsRightArm(std::string_view name) { return name == "RightArm" || name == "Shoulder_R"; }
bool IsLeftArm(std::string_view name) { return name == "LeftArm" || name == "Shoulder_L"; }

/// Only the first: the bones below it grow with it.
void ScaleFirstBone(const Chara& o, bool (*matches)(std::string_view), float s) {
    for (const Chara::Bone& bone : o._bones) {
        if (bone.object && matches(bone.object->Name())) return bone.object->SetLocalScale(Vec3(s));
    }
}

}  // namespace

void SetBones(ObjectHandle t, const std::function<void(ObjectHandle)>& callBack) { SetAllBone(t, callBack); }

void SetAllBone(ObjectHandle t0, const std::function<void(ObjectHandle)>& f, std::string_view endName) {
    // The children are looked up again on every turn, so the loop follows a callback that adds
    // some.
    for (std::size_t i = 0; t0 && i < t0->Children().size(); ++i) {
        const ObjectHandle child = t0->Children()[i];
        // Skips this child with its whole subtree, but goes on to its siblings.
        if (!endName.empty() && child->Name() == endName) continue;
        f(child);
        SetAllBone(child, f, endName);
    }
}

void SetLargeHead(Chara& o, float s) { ScaleFirstBone(o, IsNeck, s); }

// Both flags are overwritten, yet an arm passed as false keeps its present scale.
void SetLargeArm(Chara& o, bool isR, bool isL, float s) {
    o._isBigArmR = isR;
    o._isBigArmL = isL;
    if (isR) ScaleFirstBone(o, IsRightArm, s);
    if (isL) ScaleFirstBone(o, IsLeftArm, s);
}

void SetBigBone(Chara& o, float s) {
    if (!o._isBigHead && !o._isBigArmL && !o._isBigArmR) return;
    for (const Chara::Bone& bone : o._bones) {
        if (!bone.object) continue;
        const std::string& name = bone.object->Name();
        if ((o._isBigArmL && IsLeftArm(name)) || (o._isBigArmR && IsRightArm(name))) {
            bone.object->SetLocalScale(Vec3(s));
        } else if (IsNeck(name)) {
            // Every neck, where the panel's own switch takes the first.
            bone.object->SetLocalScale(o._isBigHead ? Vec3(s) : bone.defaultScale);
        }
    }
}

void SetRandomBone(Chara& chara) {
    // Marks the character and, if it was marked already, leaves its bones alone.
    if (std::exchange(chara._isPump, true)) return;
    // Drawn once for the whole character: in about 2 of 100 cases the eyes are scaled like other
    // bones, otherwise they are left out.
    const bool allowsBigEyes = Chance(kBigEyesChance);
    for (const Chara::Bone& bone : chara._bones) {
        if (bone.object && (allowsBigEyes || !engine::Contains(bone.object->Name(), "Eye"))) {
            bone.object->SetLocalScale(Vec3(R(0.5f, 1.5f)));
        }
    }
}

void ResetBone(Chara& o) {
    for (const Chara::Bone& bone : o._bones) {
        if (bone.object) bone.object->SetLocalScale(bone.defaultScale);
    }
    // Clearing the flags keeps SetBigBone from bringing the effect back and lets SetRandomBone
    // work again.
    o._isPump = o._isBigHead = o._isBigArmL = o._isBigArmR = false;
}

}  // namespace Com
