#include <algorithm>

#include "characters/props.h"
#include "core/objects.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "player/player.h"

namespace Com {
namespace {

struct Grip {
    std::string_view itemPath;
    Vec3 position;
    Vec3 degrees;
    float scale = 0;  ///< 0 keeps the item's size.
};

constexpr Grip kUsualGrip{"", {-0.08994731f, -0.04000193f, 0.03000717f}, {0, -121.26f, 0}};

constexpr Grip kOwnGrips[] = {
    {"Prefab/Negi", {0.3980756f, 0.3339928f, -0.2489942f}, {-107.816f, -13.65198f, -55.04901f}},
    {"Prefab/Dango", {-0.213f, -0.135f, 0.046f}, {-237.727f, 64.95499f, 129.628f}, 0.00895f},
};

/// The turn from upright to the way a gripped thing points.
constexpr Vec3 kOutOfFistDeg{90, 28, 0};

constexpr Vec3 kFanTurnDeg{0, 0, 90};

constexpr std::string_view kBearNeck =
    "Bear_ROOTSHJnt/Bear_Spine_01SHJnt/Bear_Spine_02SHJnt/Bear_Spine_03SHJnt/Bear_Spine_04SHJnt/Bear_Spine_TopSHJnt/"
    "Bear_Neck_01SHJnt/Bear_Neck_02SHJnt";

/// A held thing is only for show: it neither falls nor touches anything.
void RemovePhysics(engine::SceneObject& item) {
    for (const auto& collider : item.GetComponentsInChildren<engine::Collider>(true)) collider->DestroyNow();
    for (const auto& body : item.GetComponentsInChildren<engine::RigidBody>(true)) body->DestroyNow();
}

/// An animal carries things on its back, which is the top of its model's box.
Vec3 CarryingPlace(const Chara& o) {
    if (o._RightHand) return o._RightHand->Position();
    const auto box = o._fbx->GetComponent<engine::BoxCollider>();
    return o._fbx_t->TransformPoint(engine::kUp * (box ? box->LocalBounds().max.y : o._kataY));
}

ObjectHandle PutInHand(const Chara& o, std::string_view path) {
    const ObjectHandle item = AddChild(path);
    if (!item) return {};
    RemovePhysics(*item);
    item->SetPosition(CarryingPlace(o));
    item->SetParent(o._RightHand ? o._RightHand : o._fbx_t);
    return item;
}

const Grip& GripFor(std::string_view itemPath) {
    const Grip* own = std::ranges::find(kOwnGrips, itemPath, &Grip::itemPath);
    return own == std::end(kOwnGrips) ? kUsualGrip : *own;
}

}  // namespace

void EquipHand(Chara& o, std::string_view equipItemPath) {
    engine::Destroy(o._itemRightHand);
    const ObjectHandle item = o._itemRightHand = PutInHand(o, equipItemPath);
    if (!item) return;

    // On an animal it stands upright, clear of the neck and head.
    const Quat turn = engine::Inverse(engine::FromEuler(o._RightHand ? Vec3(0) : kOutOfFistDeg));
    const Grip& grip = GripFor(equipItemPath);
    item->SetLocalPosition(item->LocalPosition() + turn * grip.position);
    item->SetLocalRotation(turn * engine::FromEuler(grip.degrees));
    if (grip.scale > 0) item->SetLocalScale(Vec3(grip.scale));

    // Only a human hand holds a fan as it was made: in the frog man's hand or on an animal's back it is given a
    // quarter turn about its own axis. On a back that axis is the upright handle, so the fan shows its face to the
    // sides.
    if (!o._isHuman && engine::Contains(equipItemPath, "/uchiwa")) item->Rotate(kFanTurnDeg);
}

ObjectHandle AddHand(std::string_view prefabPath) { return PutInHand(*Player::_this, prefabPath); }

void AddBearHead(Chara& o) {
    engine::Destroy(o._headItem);
    const ObjectHandle bear = o._headItem = o._headBone_t ? AddChild("Animal/Prefabs/bear", o._headBone_t) : nullptr;
    if (!bear) return;
    RemovePhysics(*bear);
    engine::Destroy(bear->GetComponent<engine::Animator>());
    engine::Destroy(bear->FindChild("Cube"));

    // The body shrinks to a point and the neck grows back, which leaves the head alone, a little larger than life.
    const ObjectHandle body = bear->FindChild("Bear_MAINSHJnt");
    SC(body, 0.001f);
    SC(body->FindChild(kBearNeck), 1200);

    // It faces the way the head does, however that is turned just now.
    const auto head = std::ranges::find(o._bones, o._headBone_t, &Chara::Bone::object);
    bear->SetLocalRotation(engine::Inverse(head->restRotationInModel));
    bear->SetLocalPosition(o._isFrogMan        ? Vec3(0, 0.05f, 0.2f)
                           : o._isHumalLowPoly ? Vec3(-0.09f, -0.15f, 0)
                                               : Vec3(0, 0.05f, -0.226f));
}

ObjectHandle AddBag(std::string_view type) { return AddChild("Prefab/SchoolBag_" + std::string(type)); }

}  // namespace Com
