#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "characters/chara.h"
#include "engine/scene/scene_object.h"

namespace engine {
class BoxCollider;
class CharacterController;
}  // namespace engine

class CameraBoom;

/// The avatar that the user steers: the script on "/GameRoot/Player".
///
/// The body turns with the camera, and the model turns inside it to face the way it walks. Whatever is carried or
/// ridden hangs below the model. The static state belongs to the present game: Init resets it.
class Player final : public Chara {
public:
    struct Mount;
    struct Ride;

    // Set-up

    /// Builds the stored avatar and puts it at the start. Once a game, after the HUD and the camera have been found.
    void Init();

    /// The model that the player has chosen.
    static std::string GetAvatarFbxPath();

    /// Makes the model at `path` the avatar's, in its stored colours and with its basic clips.
    void WearModel(std::string_view path);

    /// Gives a human model every motion known so far.
    void AddClipHumans();

    /// Frames the animal whose model is called `type`, and marks the avatar as that species. Any other name only brings
    /// the camera back to its default.
    static void UpdateCameraPos(std::string_view type, Handle<engine::SkinnedMeshRenderer> smr);

    static CameraBoom& Boom();

    void Warp(Vec3 pos);

    /// Slides there, through anything.
    Tween GlideTo(Vec3 pos, float durationSec);

    // Moving

    static void Jump();

    /// Lets go of the joystick.
    static void WalkEnd();

    /// The walking keys.
    static void OnW();
    static void OnA();
    static void OnS();
    static void OnD();
    static void UpW();
    static void UpA();
    static void UpS();
    static void UpD();

    /// Wanders about by itself.
    static void StartAuto();
    static void EndAuto();

    // Fighting

    void AttackPlayer();
    void SetCarDamage(NPC& npc);
    void setDamagePanel();
    static void HitDensetuSword(NPC& npc, ObjectHandle sword);
    static bool IsHeavy(const Chara* m);
    void updateHP(int add);

    /// Flashes the avatar, and the image on `m` in the colour `tint`.
    static void EffectDamage(ObjectHandle m, float sec, Color tint);

    // Touching

    /// Runs `callBack` whenever the avatar starts touching an object called exactly `name`.
    void AddHitCheck(std::string name, Action callBack) { _checkHitMap[std::move(name)] = std::move(callBack); }

    void AddSizeBtn(ObjectHandle m0);
    void EndHasigo();

    // Fusion

    /// Fuses with `_preGetItem` or, with `isThrow` and something carried, throws the oldest carried thing.
    /// Fusing kills the tweens of the thing.
    static void GetAndThrow(bool isThrow);

    /// How many carried things have `key` in their name.
    int GetFusionCount(std::string_view key) const;

    bool IsCarried(ObjectHandle m) const;

    /// The character that is the carried thing `m`, if any.
    Handle<NPC> CarriedCharacter(ObjectHandle m) const;

    /// Lets go of whatever has been destroyed while it was carried.
    void DropDestroyed();

    static void HideInnnerObj(ObjectHandle m, bool isHide);

    /// Arranges what is carried in formation `i`, 0 to 3, or with `isRenban` in the next of the cycle.
    void SetFormation(int i = 0, bool isRenban = false);
    void ShowFormation();

    // Poses

    /// Standing up also gives back the chair.
    static void SetSitDown(bool isSet = true);

    /// The width and depth of the box that makes contacts; -1 for the standing size. A box of next to no width also
    /// switches the controller off, so that the avatar can be moved close to someone.
    void ResetRadius(float scale);

    /// Null for an unknown label.
    static ClipRef GetAnimationClip(std::string_view label);

    /// Call after changing `_anime_force_label`.
    void SetRunAnimeLabel();

    // Development aids

    static void CheckAllComponents(ObjectHandle m);
    void RaycastFront() const;

    void OnContactStart(const engine::Contact& contact) override;
    void OnContactEnd(const engine::Contact& contact) override;
    void OnTriggerEnter(const engine::Contact& contact) override;
    void OnTriggerExit(const engine::Contact& contact) override;

    // The body
    static inline Handle<Player> _this;
    static inline ObjectHandle _m, _player;  ///< Both are the object "Player".
    static inline Handle<engine::RigidBody> _rigidbody;
    static inline Handle<engine::BoxCollider> _Collider;
    static inline Handle<engine::SkinnedMeshRenderer> _smr_player;
    static inline std::string _fbxName;
    Handle<engine::CharacterController> _charactorController;
    Vec3 _Collider_size{0}, _Collider_center{0};  ///< When standing, like the next two.
    float _charactorController_height = 0;
    Vec3 _charactorController_center{0};

    // Health and weapons
    static inline int _hp = 0, _maxHp = 0;
    static inline bool _isDead = false;
    static inline bool _isAttack = false;
    static inline float _mutekiTime = 0;  ///< Seconds left in which nothing hurts.
    static inline Handle<ui::Slider> _slider;
    static inline Handle<ui::Text> _slider_txt;
    static inline ObjectHandle _sliderParent;
    int _tapiocaShell = 0;
    ObjectHandle _tapiocaDrink;
    bool _isOkTankOil = false;

    // Moving
    static inline bool _isMove = false;
    static inline float _kasoku = 1;                            ///< The speed factor of the present ride.
    static inline Vec3 _cameraPos_defo{0}, _cameraRot_defo{0};  ///< Below the pivot.
    bool _isDash = false;
    float gravity = 20;

    // Fusion
    static inline ObjectHandle _preGetItem;  ///< The candidate.
    static inline ObjectHandle _getItem;     ///< Set while anything is carried: the newest, after a throw the oldest.
    static inline ObjectHandle _throwItem;   ///< In flight.
    static inline Handle<NPC> _rideNPC;
    std::vector<ObjectHandle> _rideList;  ///< Oldest first.
    std::map<ObjectHandle, Handle<NPC>> _rideNPCMap;
    bool _isPopGoldenGoose = false;

    // Poses
    static inline bool _isSitDown = false;
    static inline bool _isFollowMe = false;
    static inline int _randomMotionIndex = 1;  ///< The motion that the character menu performs next.
    ObjectHandle _chair;                       ///< Sat on, and meanwhile on a layer that the avatar passes through.
    int _chairLayer = 0;
    Tween _faceTween, _nearAnimeTween, _tmpMotionTween;
    int _faceIndex = 1;

private:
    static constexpr std::size_t _maxRideCount = 10;

    void Update() override;
    void FixedUpdate() override;

    /// A delayed step that ends with this player.
    Tween After(float delaySec, Action step);

    // setup.cpp
    void ResetSharedState();
    void BuildModel(const std::string& path);
    void AddClipAnimals();
    void InitCamera();
    void InitMaxHP();
    void InitBody();

    // movement.cpp
    void Move(float deltaTime);
    void Steer(Vec2 stick);
    void FaceStick();
    void RunOverNearest();
    void ChooseAnimation();
    void RecoverFromFall();
    void Shake();
    bool IsToucanFlight() const;

    // look.cpp
    Vec2 DragVector() const;
    void Look();

    // keyboard.cpp
    void moveKeyboard();
    static void Auto();

    // combat.cpp
    void ShootTapioca();
    void ShootCannon();
    void StartSwing();
    Handle<NPC> StartPlayerDamage(ObjectHandle m);
    void LoseHp(int damage, NPC& cause);
    void checkBerserkQuest(std::string_view name = {}) const;

    // contacts.cpp
    bool MarkCandidate(ObjectHandle m);
    void DropStaleHighlight();
    void DiscoverGolden(NPC& npc) const;
    void TouchMovable(ObjectHandle m, const engine::Collider& c, Handle<NPC> attacker);
    bool Shove(ObjectHandle m) const;
    void TouchCharacter(NPC& npc);
    void OfferToCharacter(NPC& npc, ObjectHandle touched);
    void WatchDistance(ObjectHandle m, int deleteAddBtnCount);

    // touch_menus.cpp
    void OfferObjectMenu(ObjectHandle m);
    void OfferCharacterMenu(NPC& npc);
    void OfferLadderMenu(ObjectHandle m);
    void MotionTogether(NPC& npc);
    void CopyMotionTo(NPC& npc);
    void Climb(ObjectHandle ladder);

    // fusion.cpp
    void CheckAddBtnThrow();
    void Release(ObjectHandle m);
    static bool IsVehicle(std::string_view name);
    void WidenRideFlags(std::string_view name);
    void Fuse(ObjectHandle m);
    void WearCone(ObjectHandle m);
    void Carry(Handle<NPC> npc);
    void ReportStackQuests();

    // throwing.cpp
    void Throw(ObjectHandle m);

    // riding.cpp
    void StartRide(ObjectHandle m, Handle<NPC> npc);
    void EndRide();
    void SeatInVehicle(Ride& ride);
    void SeatOnScooterOrTank(Ride& ride);
    void HideInBox(Ride& ride);
    void SettleOnWheels();
    void StartEngine(ObjectHandle m);
    void LiftOff();
    void SpinRotors();

    // riding_animals.cpp
    void SeatOnSmall(Ride& ride);
    void SeatOnLarge(Ride& ride);
    void SeatOnMount(Ride& ride, const Mount& mount);

    // poses.cpp
    void HoldAnimation(float sec);
    void RestoreStandingShape();
    void SetColiiderSize(float x, float y, std::string_view type);

    bool _isInitEnd = false;
    int _updateCount = 0;
    bool _isBerserk = false;
    float _mass = 0;  ///< The body's own, while shaking multiplies it.

    int _tankShell = 25;
    int _carDamageCount = 0;
    Tween _gaugeTween;

    bool _isJump = false;
    Tween _jumpTween, _autoTween, _liftTween;
    Tween _glideTween;  ///< While it runs, the avatar neither walks nor falls.
    Tween _holdTween;   ///< While it runs, the present clip is left to play.
    float _speedRate = 1;
    float _jumpSpeed = 0;
    float _nowKasoku_jump = 1;
    float _moveStartSec = 0;  ///< When the present straight run began. A long one offers the dash.
    Vec3 moveDirection{0};
    Vec3 _lastGround{0};
    Vec2 _inputVector_preb{0}, _cameraVector_preb{0};

    std::map<std::string, Action, std::less<>> _checkHitMap;
    std::map<ObjectHandle, Handle<NPC>> _stoppedByTouch;  ///< By what is touched: the character, or its attack.
    ObjectHandle _highlighted;
    Tween _distanceWatch;
    ObjectHandle _Hasigo;  ///< The ladder being climbed, or just left.

    ObjectHandle _throwBtn;
    bool _isForceSeiza = false;
    int _formation_i = 0;
};
