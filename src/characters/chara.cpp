/*
 * Works out what kind of character a model is and finds the bones that other code needs. InitChara
 * sets the kind flags from the file name, SetModel stores the model and its meshes, and
 * InitCharaData relies on both to remember the look and the bones and to pick a rig. The bone
 * paths are tried from the model's root, one set for each of three skeletons.
 */
#include "characters/chara.h"

#include "engine/animation/rig.h"
#include "engine/base/strings.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

using engine::Contains;

namespace {

struct HumanRig {
    std::string_view rightHand;
    std::string_view leftHand;
    std::string_view head;
};

constexpr HumanRig kFrogManRig{
    "Hips/Spine/Spine1/Spine2/RightShoulder/RightArm/RightForeArm/RightHand/RightHandIndex1",
    "Hips/Spine/Spine1/Spine2/LeftShoulder/LeftArm/LeftForeArm/LeftHand/LeftHandIndex1",
    "Hips/Spine/Spine1/Spine2/Neck/Head",
};

constexpr HumanRig kLowPolyRig{
    "Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Scapula_R/Shoulder_R/Elbow_R/Wrist_R/IndexFinger1_R",
    "Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Scapula_L/Shoulder_L/Elbow_L/Wrist_L/IndexFinger1_L",
    "Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Neck_M/Head_M",
};

constexpr HumanRig kStudentRig{
    "PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/RightShoulder/RightArm/RightArmRoll/RightForeArm/RightForeArmRoll/"
    "RightHand/RightHandIndex1/RightHandIndex2",
    "PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/LeftShoulder/LeftArm/LeftArmRoll/LeftForeArm/LeftForeArmRoll/"
    "LeftHand/LeftHandIndex1/LeftHandIndex2",
    "PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/Neck/Head",
};

constexpr std::string_view kStudentBack = "PelvisRoot/Hips/Spine/Spine1/Spine2/";

struct Student {
    std::string_view name;
    std::string_view id;
    CharaKind::Flag flag;
};

// InitChara and SetHumanType both search this table, so a new student needs one row here and a
// flag in CharaKind.
constexpr Student kStudents[] = {
    {"Aoi", "f02", &CharaKind::_isAoi},
    {"Honoka", "f01", &CharaKind::_isHonoka},
    {"Satomi", "f05", &CharaKind::_isSatomi},
    {"Taichi", "m01", &CharaKind::_isTaichi},
};

}  // namespace

void Chara::InitChara(std::string_view prefabFileName) {
    _prefabFileName = prefabFileName;
    _isHumalLowPoly = Contains(prefabFileName, "PrefabHuman/");
    // Reads `_isMale`, which therefore has to be set before this call.
    _isGirl = !_isMale;
    if (_isHumalLowPoly) {
        _isPiero = Contains(prefabFileName, "clown");
        return;
    }
    // Writes false as well as true, so a new name clears the flags of the student before. Low-poly
    // people return above and leave these flags untouched.
    for (const Student& student : kStudents) this->*student.flag = Contains(prefabFileName, student.id);
}

void Chara::SetHumanType(std::string_view fbxName) {
    for (const Student& student : kStudents) {
        // The slashes make the name match a whole folder only. "Students/Aoi/Models
        // Rigform/f02_blazer_000_l" matches by folder and by id, and gives "Aoi" and "f02".
        if (Contains(fbxName, "/" + std::string(student.name) + "/") || Contains(fbxName, student.id)) {
            _humanType = student.name;
            _humanID = student.id;
            return;
        }
    }
}

// The model must not be null. One without skinned meshes is accepted and leaves `_smr` null.
void Chara::SetModel(ObjectHandle model) {
    _fbx = _fbx_t = model;
    _smra = model->GetComponentsInChildren<engine::SkinnedMeshRenderer>();
    _smr = _smra.empty() ? nullptr : _smra.front();
}

void Chara::InitCharaData(std::string_view fbxName0) {
    _fbx_t = _fbx;
    RememberLook();
    RememberBones();
    // Animals stop here with look and bones remembered, but without hands or head.
    if (!_isFrogMan && !_isHumalLowPoly && !_isHuman) return;

    // The frog man is tested first, so his rig wins even if another kind flag is set.
    const HumanRig& rig = _isFrogMan ? kFrogManRig : _isHumalLowPoly ? kLowPolyRig : kStudentRig;
    _RightHand = _fbx->FindChild(rig.rightHand);
    _LeftHand = _fbx->FindChild(rig.leftHand);
    _headBone_t = _fbx->FindChild(rig.head);
    SetHumanType(fbxName0.empty() ? _prefabFileName : fbxName0);
    if (IsStudent()) {
        const ObjectHandle back = _fbx->FindChild(kStudentBack);
        _senaka = back ? back : _fbx;
    }
}

void Chara::RememberBones() {
    // A second call for the same model must not take a big head for the natural one.
    if (!_bones.empty() && _bones.front().object && _bones.front().object->IsWithin(*_fbx)) return;

    _bones.clear();
    const Handle<engine::Rig> rig = _fbx->GetComponentInChildren<engine::Rig>(true);
    if (!rig) return;
    // Node 0 is left out and empty nodes are skipped, so a place in `_bones` is not a node number:
    // node 1, if present, becomes `_bones[0]`.
    for (std::size_t node = 1; node < rig->GetSkeleton()->nodes.size(); ++node) {
        engine::SceneObject* bone = rig->Node(node);
        if (bone) _bones.push_back({bone, bone->LocalScale(), rig->GetSkeleton()->nodes[node].restRotationInModel});
    }
}
