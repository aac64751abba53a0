/*
 * Builds the player at the start of a game. `Init` resets the shared state, loads the saved avatar
 * with its clips, and then sets up the camera, the hit points, the physics and the starting place.
 * The order matters because loading the model sets the flags for the kind of avatar, which decide
 * the speed, the view, the height of the box and the clips. `UpdateCameraPos` is also called when
 * a ride ends, to return to the avatar's own view.
 */
#include "characters/avatar.h"
#include "characters/looks.h"
#include "characters/motion.h"
#include "characters/overhead.h"
#include "characters/props.h"
#include "core/clips.h"
#include "core/hub.h"
#include "core/motion_names.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "game/layers.h"
#include "player/avatar_table.h"
#include "player/player.h"
#include "player/shader_swap.h"

using engine::Contains;

namespace {

constexpr Vec3 kStartPosition{-26.14171f, -1.3f, 30.69995f};
constexpr float kStartYawDeg = 101.12f;
constexpr int kHumanMaxHp = 4;

/// Above the gauge of an attacker, who stands right behind the avatar.
constexpr float kGaugeY = 108;

// Parts that the view leaves out keep their present default.
void SetDefaultView(const CameraView& view) {
    Player::_cameraPos_defo = view.position.value_or(Player::_cameraPos_defo);
    Player::_cameraRot_defo = view.rotation.value_or(Player::_cameraRot_defo);
    CameraView::Default().Show();
}

/// The avatar meets the world with the player's box alone.
void MakeIntangible(engine::SceneObject& model) {
    // The body is frozen and weightless, so the model moves along with the player and not by
    // itself. Colliders left on would touch the world in addition to the player's box.
    engine::RigidBody& body = *model.GetOrAddComponent<engine::RigidBody>();
    body.SetFreeze(engine::Freeze::All);
    body.SetGravity(false);
    for (const auto& collider : model.GetComponentsInChildren<engine::Collider>()) collider->SetEnabled(false);
}

}  // namespace

void Player::Init() {
    engine::LogInfo("Player.Init");
    // Comes first because it sets `_this` and `_m`, which the steps below use.
    ResetSharedState();
    _isPlayer = true;
    _m_chara = _t = _m;

    const std::string outfit = Com::LoadLocal("clothFbxPath");
    // A saved outfit wins over the start model, which is only looked up when there is none.
    BuildModel(outfit.empty() ? GetAvatarFbxPath() : Com::KnownAvatarPath(outfit));
    InitCamera();
    // Has to follow `BuildModel`, which sets these flags.
    _speedRate = _isChick || _isTurtle ? 0.5f : 1;
    InitMaxHP();
    InitBody();

    _t->SetEuler({0, kStartYawDeg, 0});
    _fbx->SetLocalRotation(engine::kNoRotation);
    _lastGround = kStartPosition;
    Warp(kStartPosition);
    _isInitEnd = true;

    Com::EquipAll();
    InitCharaData(_fbxName);

    // Goes through `_this` and captures nothing, so a press acts on the player set up last.
    GameManager::movementJoystick->onPress.Add([] {
        _this->_moveStartSec = Com::GameTime();
        Sound::WalkStart();
    });
    engine::LogInfo("L220 END : Player.cs _charactorController={}", _charactorController->Owner().Name());
}

void Player::ResetSharedState() {
    _this = this;
    _m = _player = Owner();
    _preGetItem = _getItem = _throwItem = {};
    _rideNPC = {};
    _isDead = _isAttack = _isMove = _isSitDown = _isFollowMe = false;
    _mutekiTime = 0;
    _kasoku = 1;
    // These defaults are static and outlive a player. `SetDefaultView` replaces only what a view
    // gives, so without the reset the last avatar's view could show through.
    _cameraPos_defo = {0.609f, 0.23f, -1.894f};
    _cameraRot_defo = {7.56f, 0, 0};
    if (Com::LoadLocalInt("inGameDate") >= 2) _randomMotionIndex = RandomInt(1, Lang::_motionBtnNames.size());
}

std::string Player::GetAvatarFbxPath() {
    const std::string startModel = Com::LoadLocal("startModel");
    // The start model comes first, then the saved outfit, then the default avatar.
    return Com::KnownAvatarPath(startModel.empty() ? Com::LoadLocal("clothFbxPath", Com::kDefaultAvatarPath)
                                                   : startModel);
}

void Player::BuildModel(const std::string& path) {
    const bool isTownFigure = Contains(path, "PrefabHuman/");
    // Without a slash `rfind` returns `npos`, and adding 1 wraps round to 0, so the whole path is
    // kept.
    _fbxName = path.substr(path.rfind('/') + 1);
    _isFrogMan = Contains(path, "frogman");
    // A frogman among the town figures does not count as human, though it gets the human clips
    // below.
    _isHuman = Com::_this->_isHuman = Contains(path, "Students/") || (isTownFigure && !_isFrogMan);
    _isMale = Contains(_fbxName, "m01_") || Contains(_fbxName, "man-");
    _isGolden = Com::IsMyGolden();

    // The bare file name does not tell a town figure from an animal.
    InitChara(_fbxName);
    // Taken from the full path, and after `InitChara`, so that these values stand.
    _isHumalLowPoly = isTownFigure;
    _isPiero = isTownFigure && Contains(path, "clown");

    WearModel(path);
    if (_isHuman || _isFrogMan) {
        AddClipHumans();
    } else {
        // Must come before `AddClipAnimals`, as it sets the flag that tells a bear from the rest.
        UpdateCameraPos(_fbxName, _smr);
        AddClipAnimals();
    }
    SetIsLargeMini();
}

void Player::WearModel(std::string_view path) {
    SetModel(Com::loadAvatarCloth(path, _m, path));
    _fbx->SetLocalPosition(Vec3(0));
    // Keeps the avatar's own renderer, which `EndRide` needs to restore the view.
    _smr_player = _smr;
    MakeIntangible(*_fbx);
    SaveColor();
    ShaderSwap::setShader_silhouette(_m, _isHuman ? ShaderSwap::Look::ToonSilhouette : ShaderSwap::Look::Silhouette);

    _anime = Motion::SetPlayerMotion(_fbx, path);
    _anime->Play("idle");
}

void Player::AddClipHumans() {
    const auto addIfMissing = [this](std::string_view state, ClipRef clip) {
        // A clip that came with the model wins over the shared one of the same name.
        if (!_anime->HasState(state)) _anime->AddClip(state, std::move(clip));
    };
    for (const auto& [name, clip] : Com::_clipMap) addIfMissing(name, clip);

    const std::pair<const char*, ClipRef> roles[] = {
        {"followMe", FindClip(Com::_clipMap, "greet")},
        {"hug", Com::_animeHug},
        {"sitdown", _anime->GetClip("sitdown")},
        {"liedown", _anime->GetClip("liedown")},
    };
    for (const auto& [role, clip] : roles) {
        // Writes to the shared map, so the model's own sitting and lying clips replace those found
        // there. A missing clip does not overwrite an entry.
        if (clip) Com::_clipMap[role] = clip;
        addIfMissing(role, clip);
    }
    for (const char* blow : {"punch", "punch2", "kick2"}) _anime->AddClip(blow, GetAnimationClip(blow));
}

void Player::AddClipAnimals() {
    const char* call = _isBear ? "attack" : "run";
    const std::pair<const char*, const char*> standIns[] = {
        {"seiza", "idle"}, {"sitdown", "idle"}, {"throw", "run"}, {"kiss", "run"}, {"followMe", call}, {"greet", call},
    };
    // Gives animals the states that humans have, so the same label can be played for either. A
    // "throw", for example, shows the run.
    for (const auto& [state, standIn] : standIns) _anime->AddClip(state, _anime->GetClip(standIn));
}

void Player::UpdateCameraPos(std::string_view type, Handle<engine::SkinnedMeshRenderer> smr) {
    const AnimalAvatar* avatar = FindAnimalAvatar(type);
    // Done before the row is checked, so an avatar without one, such as a human, also gets the
    // default view shown again.
    SetDefaultView(avatar ? avatar->camera : CameraView());
    if (!avatar) return;
    *_this.*avatar->flag = true;
    // The shoulder height that the ride tables measure by.
    _this->_kataY = avatar->kataY;

    // Behind the opening banner the camera must go on seeing nothing.
    float& nearClip = Com::_camera->nearClip;
    if (nearClip >= Com::_camera->farClip) return;
    if (smr && smr->WorldBounds().Size().z > 1.5f) nearClip = 0.3f;
    // Comes after the general rule for long models and overrules it: an elephant longer than 1.5
    // goes from 0.3 to 0.15.
    if (_this->_isElephant) nearClip = 0.15f;
}

void Player::InitCamera() {
    if (_isCamel) return SetDefaultView({Vec3(0.61f, 0, -3), -3});
    // Runs after `UpdateCameraPos`, so a large avatar keeps the position from its row but gets
    // this tilt. For the others the empty view changes nothing.
    SetDefaultView(_isLarge ? CameraView({}, 8) : CameraView());
}

void Player::InitMaxHP() {
    const AnimalAvatar* avatar = FindAnimalAvatar(_fbxName);
    // An avatar without a row gets the human number.
    _hp = _maxHp = avatar ? avatar->maxHp : kHumanMaxHp;

    const Com::Gauge gauge = Com::InitGauge("GaugePlayer", _player, -140);
    _slider = gauge.slider;
    _slider_txt = gauge.label;
    _slider_txt->SetText(fmt::format("{}/{}", _hp, _maxHp));
    _sliderParent = _slider->Owner().Parent();
    Com::PosY(_slider->Owner(), kGaugeY);
    Com::Hide(_sliderParent);
}

void Player::InitBody() {
    _m->SetLayer(Layer::kPlayer);
    engine::Physics().IgnoreLayerPair(Layer::kPlayer, Layer::kPlayerUnHit);
    _rigidbody = _m->GetOrAddComponent<engine::RigidBody>();
    _rigidbody->SetMass(_isTucano ? 0.5f : 2);
    _Collider = _m->GetOrAddComponent<engine::BoxCollider>();
    _charactorController = _m->GetOrAddComponent<engine::CharacterController>();
    _charactorController->SetRadius(0.1f);

    const float height = _isTucano ? 0.64f : 1.64f;
    _Collider_size = {0.4f, height, 0.4f};
    _Collider_center = {0, height / 2, 0};
    _charactorController_height = 0.9f * height;
    // Box and controller both start at the player's feet. A height of 1.64 gives a box centred at
    // 0.82, and a controller 1.476 high centred at 0.738, half its height. Changing just one of
    // the factors would sink the controller or make it float.
    _charactorController_center = 0.9f * _Collider_center;
    // Applies the four saved values, so they and both components must be in place by now.
    RestoreStandingShape();
}
