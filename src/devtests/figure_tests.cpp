/*
 * Sets up three scenes for looking at figures: a grid of animals and idling students, a model
 * whose materials cycle through colours, and a turning model with bones to resize. The last two
 * find their model by name at the start and recolour it through MaterialsOf. Repeating effects run
 * on Com::SetInterval, so they last until the scene generation changes.
 */
#include "devtests/figure_tests.h"

#include "characters/body_shape.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/timers.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_library.h"
#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace {

// clang-format off
constexpr std::string_view kGridAnimals[] = {
    "bear", "deer_male", "pig", "wild_boar", "cape_buffalo", "cattle", "horse", "zebra", "goat", "sheep", "rabbit_new",
    "wolf", "leopard", "tiger", "comodo_dragon", "crocodile", "penguin", "swan_goose", "tucano_bird", "chicken", "chick",
    "box_turtle", "camel", "rhinoceros", "indian_elephant", "hipo",
};

constexpr std::string_view kGridStudents[] = {
    "Aoi/Models Rigform/f02_blazer_000_l",
    "Taichi/Models Rigform/m01_blazer_000_l",
    "Honoka/Models Rigform/f01_blazer_000_l",
    "Satomi/Models Rigform/f05_blazer_000_l",
};
// clang-format on

constexpr float kRainbowIntervalSec = 0.1f;
constexpr Vec3 kRainbowStep{0.03f, 0.04f, 0.05f};
constexpr float kSilhouetteSec = 2;
constexpr float kBoneTweenSec = 0.3f;

// Hands out places from left to right and row by row, one for each call of Add.
class ThumbnailGrid {
public:
    explicit ThumbnailGrid(ObjectHandle parent) : _parent(parent) {}

    ObjectHandle Add(const std::string& path) {
        const ObjectHandle figure = Com::AddChild(path, _parent);
        if (figure) {
            // A rigid body could move the figure out of its place.
            if (const auto body = figure->GetComponent<engine::RigidBody>()) body->DestroyNow();
            figure->SetEuler({0, 200, 0});
            figure->SetLocalPosition({_x, kRows[_row].y, 10});
            figure->SetLocalScale(Vec3(0.6f));
        }
        // A figure that failed to load still uses up its place, leaving a gap.
        _x += kRows[_row].step;
        if (_x > kRightEdge) {
            _x = kLeftEdge;
            // The last row starts again from the left when it is full. With a step of 0.8 it holds
            // eight figures, from -3 to 2.6; a ninth would stand where the first does.
            _row = std::min(_row + 1, std::size(kRows) - 1);
        }
        return figure;
    }

private:
    struct Row {
        float y;
        float step;
    };
    static constexpr Row kRows[] = {{0.7f, 0.62f}, {-0.3f, 0.62f}, {-1.9f, 0.8f}};
    static constexpr float kLeftEdge = -3;
    static constexpr float kRightEdge = 3.2f;

    ObjectHandle _parent;
    float _x = kLeftEdge;
    std::size_t _row = 0;
};

void PlayIdle(ObjectHandle student) {
    const ClipRef clip =
        engine::Assets().Load<engine::AnimationClip>("Students/Aoi/Animations Rigform/f02@f02_idle_01");
    if (!student || !clip) return;
    const auto animator = student->GetOrAddComponent<engine::Animator>();
    animator->AddClip("idle", clip);
    animator->Play("idle");
    engine::LogInfo("human clip= {}", clip->name);
}

// Takes the materials of one skinned mesh. A missing figure or mesh gives an empty list, so
// callers can loop without a check.
std::vector<engine::MaterialPtr> MaterialsOf(ObjectHandle figure) {
    const auto mesh = figure ? figure->GetComponentInChildren<engine::SkinnedMeshRenderer>() : nullptr;
    return mesh ? mesh->Materials() : std::vector<engine::MaterialPtr>();
}

}  // namespace

void TestAnimalImg::Start() {
    ThumbnailGrid grid(Owner());
    for (const std::string_view name : kGridAnimals) grid.Add("Animal/Prefabs/" + std::string(name));
    for (const std::string_view path : kGridStudents) PlayIdle(grid.Add("Students/" + std::string(path)));
}

void testGamingJk::Start() {
    // Shared, because the lambda's own captures are const and the phase has to carry over from
    // tick to tick.
    const auto phase = std::make_shared<Vec3>(1);
    const auto recolor = [phase, materials = MaterialsOf(engine::Find("f05_schoolwear_200_l"))] {
        for (std::size_t i = 0; i < materials.size(); ++i) {
            const Vec3 wave(std::sin(phase->r), std::sin(phase->g), std::sin(phase->b));
            // The phase moves on after each material, not each tick, so neighbours differ in hue:
            // with three materials, red advances by 0.09 a tick.
            materials[i]->color = Color(0.5f * static_cast<float>(i) + 1.2f * wave, 1);
            *phase += kRainbowStep;
        }
    };
    Com::SetInterval(recolor, kRainbowIntervalSec);
}

void test_kaodeka::Start() {
    _t = engine::Find("f02_blazer_000_l");
    // Update uses `_t` unchecked, so the script turns itself off when the model is missing.
    if (!_t) return SetEnabled(false);
    _PelvisRootT = _t->FindChild("PelvisRoot/Hips");
    SetSilhouette();
    // The callback holds `this`, so it is bound to end with the script.
    Com::SetTimeout([this] { EndSilhouette(); }, kSilhouetteSec).BindTo(*this);
}

void test_kaodeka::Update() { _t->SetLocalEuler(_t->LocalEuler() + engine::kUp); }

void test_kaodeka::SetBones(ObjectHandle t, const std::function<void(ObjectHandle)>& callBack) {
    if (t) Com::SetBones(t, callBack);
}

void test_kaodeka::SetRandomBoneAnime() const {
    const auto resize = [](ObjectHandle bone) {
        engine::TweenScale(bone, Vec3(Com::R(0.5f, 1.6f)), kBoneTweenSec).SetEase(engine::Ease::InOutQuad);
    };
    // The interval equals the tween's length, so each resizing begins as the last one ends. The
    // callback holds the root bone, not the script.
    Com::SetInterval([root = _PelvisRootT, resize] { SetBones(root, resize); }, kBoneTweenSec);
}

void test_kaodeka::SetLargeArm(bool isRight, bool isLeft, float s) const {
    if (isRight) ScaleBone("RightArm", s);
    if (isLeft) ScaleBone("LeftArm", s);
}

void test_kaodeka::SetLargeHead(float s) const { ScaleBone("Neck", s); }

void test_kaodeka::ResetBone() const {
    // While the random animation runs, its next tick resizes the bones again.
    SetBones(_PelvisRootT, [](ObjectHandle bone) { bone->SetLocalScale(Vec3(1)); });
}

void test_kaodeka::Paint(Color color) const {
    // The old colour is not kept: a silhouette ends in white, whatever was there before.
    for (const engine::MaterialPtr& material : MaterialsOf(_t)) material->color = color;
}

void test_kaodeka::ScaleBone(std::string_view name, float s) const {
    if (const ObjectHandle bone = Com::FindChild(_PelvisRootT, name)) bone->SetLocalScale(Vec3(s));
}
