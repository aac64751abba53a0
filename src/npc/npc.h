#pragma once

#include <limits>
#include <map>

#include "characters/chara.h"
#include "core/text.h"

namespace engine {
class CapsuleCollider;
}

/// A character that the game steers: an animal, a student, a passer-by or a boss. It drives the object `_m`.
///
/// Its kind makes and sets it up; the caller then gives it its own figures, lines and hooks. Times are game time.
class NPC : public Chara {
public:
    static constexpr float kNever = std::numeric_limits<float>::max();
    static constexpr float kLongAgo = std::numeric_limits<float>::lowest();

    enum class AttackerType { None, Attacker, Escaper };

    /// Stores a fixed line when one is given, and refreshes the bubble.
    void ResetSerifu(std::string_view jp = {}, std::string_view en = {});

    /// Gives it a name of its own, which follows the language.
    void ForceName(const Localized& name);

    /// Sets `_charaName` in the present language, unless it has only one name.
    void UpdateCharaName();

    /// Shows the bubble now, and from further away than usual for ten seconds.
    void ShowFukidasi();

    /// Stops whatever is moving or turning it, and gets it off its chair.
    void KillTweens();

    /// Stops where it is and holds the state `label` from now on. "walk" is no pose: it sets it free.
    void TakePose(std::string_view label);

    /// Stops dead, where it would otherwise slide on a little.
    void Halt();

    /// Removes the character and this component at once. The registry's entries then read as empty.
    void Destroy();

    void SetDamage(int atkPow);

    /// One swing at the player, or one of the beast master's throws.
    void AttackNPC();

    /// Sets both, and the gauge.
    void SetMaxHp(int hp);

    /// Draws a new way to walk and turns towards it. False when it has found none that is clear.
    bool ChangeSpeed();

    /// Stops it where it is, or lets it go on.
    void PauseTick(bool isPause);

    /// Where it is or, while it sits, beside its chair.
    Vec3 StandingPlace() const;

    /// Every live hit box, with its attacker.
    static inline std::map<ObjectHandle, Handle<NPC>> _attackCubeList;

    // Who it is

    ObjectHandle _m;
    Handle<engine::RigidBody> _rigidbody;
    Handle<engine::CapsuleCollider> _CapsuleCollider;  ///< A human's body.
    ObjectHandle _mainChild_t;
    bool _isAnimal = false;
    bool _isBeastMaster = false;
    bool _isMouzyuu = false;  ///< A dangerous beast, which always hits back.
    int _no = 0;              ///< Its number within its kind, from 1.
    std::string _prefabName;  ///< An animal's object name, or a human's model path.
    std::string _questKey;    ///< An animal's species in quest keys.
    std::string _charaName;   ///< As shown.
    std::string _charaName_jp, _charaName_en;
    std::string _templateKey;  ///< What it is made from again: a species key, or a human's model path.
    std::string _forceSerifu_jp, _forceSerifu_en;

    // Fighting

    int _hp = 3, _maxHp = 3;
    int _atk = 1;
    bool _isDead = false;
    bool _isAttackMode = false;
    bool _isEternalAngry = false;   ///< Never calms down.
    bool _isMutekiNoAngry = false;  ///< Can be neither hurt nor angered.
    bool _isActionNow = false;      ///< In the middle of a swing.
    AttackerType _attackerType = AttackerType::None;
    int _animalShellCount = 0;  ///< Animals that the beast master has left to throw.
    float _lastDamageTime = 0;

    // Walking

    std::string _now_walk_motion = "walk";
    float _speedMin = 150, _speedMax = 150;  ///< The range of the walking force.
    float _speed = 150;                      ///< The running force.
    float _nextActionSec = 0;
    bool _isActive = false;  ///< Seen or near. Otherwise it sleeps.
    bool _isDontMove = false;
    bool _isNotRotation = false;
    bool _isAutoRotate = false;  ///< Keeps facing the player.
    bool _isFreezUntilTouch = false;
    bool _isFreezUntilHit = false;
    bool _isRoukaWalker = false;  ///< Paces the corridor.
    bool _isSitting = false;
    Tween _nowTween;

    // With the player

    bool _isPlayerHand = false;  ///< Carried or ridden.
    bool _isThrowing = false;    ///< In flight.
    bool _isAttackAnime = false;
    bool _isCross = false;  ///< Carried crosswise.
    bool _isGreeting = false;
    bool _isHitPlayer = false;
    bool _isSaveCount = false;        ///< The player's first touch has been counted.
    bool _isAddCount = true;          ///< That touch adds a number to an animal's name.
    float _hitPlayerTime = kLongAgo;  ///< It stays put until two seconds after this.
    float _lastDistance = kNever, _lastDistance_y = kNever;
    ObjectHandle _follow;
    float _followStartTime = kNever;
    Tween _greetTween, _tmpMotion;

    // Overhead

    ObjectHandle _fukidasi;
    float _fukidasiStartSec = -10;
    bool _isNoFukidasi = false;
    Handle<ui::Text> _foverNameText;
    Handle<ui::Slider> _slider;
    Handle<ui::Text> _slider_txt;
    ObjectHandle _sliderParent;

    // Hooks of the set pieces

    std::function<void(NPC&)> _OnFirstInit;  ///< Runs whenever it comes back from a respawn record.
    std::function<void(const engine::Contact&)> _OnCollisionEnter, _OnCollisionExit;
    Action _OnFirstHit;

protected:
    /// Sets up what all kinds share and joins the registry. A student gets some hair colour when `isRandom`.
    void InitData(ObjectHandle m, int count, std::string_view prefabID, bool isRandom);

    /// Makes the bubble and the name label, and starts the tick.
    void Move(float nameHeight);

    float _tx = 1, _tz = 1;  ///< The walking force.

private:
    enum class Gait { Stand, Walk, Run };

    // npc.cpp
    void InitBody();
    void InitHooks();
    std::string NextLine() const;

    // behaviour.cpp
    void ScheduleTick();
    void Tick();
    bool HoldsStill();
    bool MeasurePlayer();
    void Rest();
    bool IsPosedByOthers();
    void Behave();
    void Charge();
    void Decide();
    void OnAttackEnd();
    void DrawMoveType();
    void PlayPose(std::string_view unforcedState, float fadeSec = 0.3f);

    // walking.cpp
    void Wander();
    void PaceCorridor();
    void Follow();
    void Escape();
    void DrawWalkingForce();
    bool IsTurnDue();
    void setCharaMoveRotation();
    void TurnTo(float yawDeg, float sec);

    // locomotion.cpp
    void FixedUpdate() override;
    void Push(Gait gait, float force);
    /// Adds a level push, the same whichever way it faces, to the one of this tick.
    void PushAlso(Vec3 force);
    void Dash();
    float GroundSpeed() const;
    float WalkSpeed() const;
    bool IsBlocked() const;
    void MatchStrideToSpeed();

    // sitting.cpp
    bool IsBusyWithChair();
    void SitOn(ObjectHandle chair);
    void StandUp();

    // overhead.cpp
    void InitOverhead(float nameHeight);
    void PlaceOverhead();
    /// Lifts the bubble clear of those of characters nearer the camera.
    void RiseOverBubbles();
    void ShowName(bool isShown);
    void UpdateBubble();
    void UpdateGauge();

    // combat.cpp
    void Check_OnCollisionEnter(const engine::Contact& contact);
    void Check_OnCollisionExit(const engine::Contact& contact);
    void CheckHitAttack(const engine::Contact& contact);
    void OnPlayerTouch();
    void StartFightMusic();
    void Survive();
    ObjectHandle ThrowAnimal();

    // defeat.cpp
    void PayDefeat();

    Tween _updateTween;  ///< The next tick.
    Handle<engine::Collider> _bodyCollider;
    Gait _gait = Gait::Stand;
    float _pushForce = 0;
    Vec3 _extraPush{0};
    float _stalledSec = 0;
    float _walkOnSec = 0;  ///< Until then it stands, turning away from an obstacle.
    float _rotateSec = 2;
    float _nextLockAtSec = 0;  ///< The next turn is due.
    bool _isStaying = false;
    bool _isPacingNorth = true;
    int _warmUpTicks = 0;
    int _attackCount = 0;

    float _nextChairLookSec = 0;
    ObjectHandle _chair;
    Tween _standUpTween;

    float _nameHeight = 0;  ///< At its own size.
    float _lastUserHitTime = kLongAgo;
    ObjectHandle _hitBySwing;      ///< The player's last hit box that touched it: each swing costs one hit point.
    Tween _isForceFukidasi_tween;  ///< While it runs, the bubble carries further.
    Tween _gaugeTween;
};
