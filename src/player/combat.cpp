/*
 * Handles the blows that the player deals and takes. AttackPlayer shoots or swings; a swing lives
 * between the two callbacks handed to Attack, where the first sets _isAttack and the second clears
 * it and destroys the hit cube. Hits from attack cubes and dents from knocking into characters
 * both end in LoseHp, which lowers _hp, redraws the gauge and, at zero, sets _isDead before it
 * brings up the game over screen.
 */
#include <algorithm>

#include "catalogues/quest.h"
#include "characters/attack_effects.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/toasts.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "game/game_manager.h"
#include "game/game_over.h"
#include "game/hud.h"
#include "game/layers.h"
#include "npc/npc.h"
#include "player/player.h"
#include "player/targets.h"

namespace {

constexpr int kBattleCries = 3;
constexpr float kTapiocaScale = 7;
constexpr float kCannonRange = 10;
constexpr float kGaugeShowSec = 2;

// After this many characters have been run over, each further one may dent the car.
constexpr int kFreeCarHits = 10;
constexpr float kDentChance = 0.05f;

constexpr CharaKind::Flag kHeavyKinds[] = {
    &CharaKind::_isHipo,  &CharaKind::_isElephant, &CharaKind::_isBear,      &CharaKind::_isBuffalo,
    &CharaKind::_isRhino, &CharaKind::_isCamel,    &CharaKind::_isTiger,     &CharaKind::_isCattle,
    &CharaKind::_isWani,  &CharaKind::_isHorse,    &CharaKind::_isZebra,     &CharaKind::_isHeri,
    &CharaKind::_isBus,   &CharaKind::_isPatoCar,  &CharaKind::_isAmbulance,
};

constexpr NamedQuest kBerserkQuests[] = {
    {"Helicopter", "Berserk_helicopter"},
    {"SchoolBus", "Berserk_bus"},
    {"PatoCar", "Berserk_police_car"},
    {"TankSensya", "Berserk_tank"},
};

void JoinInAttack(NPC& npc, bool isLoud) {
    npc._isAttackAnime = true;
    const float lengthSec = npc._anime ? npc._anime->LengthSec("attack") : 0;
    GameManager::After(lengthSec, [&npc] { npc._isAttackAnime = false; }).BindTo(npc);
    if (isLoud) Sound::VO_attack(npc);
}

}  // namespace

void Player::AttackPlayer() {
    if (_isAttack || _isDead) return;
    SetSitDown(false);
    if (_isCardboardBox) GetAndThrow(true);

    // Read before shooting, because ShootTapioca lowers the count: with one shot left it would be
    // 0 afterwards, and the same attack would also start a swing.
    const bool hasTapioca = _tapiocaShell > 0;
    if (hasTapioca) ShootTapioca();
    if (_isTank) ShootCannon();
    Sound::VO_attack(*this);
    if (!hasTapioca) StartSwing();
}

// Needs at least one shot left, which AttackPlayer checks. The toast gives the count before this
// shot, and the drink is destroyed along with the last one.
void Player::ShootTapioca() {
    const std::string left = std::to_string(_tapiocaShell);
    Com::AddAnimeTxt(White(Tr("Tapioca limit " + left, "タピオカ残り" + left + "粒")));
    if (const ObjectHandle shot = Com::AddShell("Prefab/Tapioca"))
        shot->SetLocalScale(shot->LocalScale() * kTapiocaScale);
    if (--_tapiocaShell == 0) engine::Destroy(_tapiocaDrink);
    Sound::SndSE("SE_gun");

    // A pose forced by something else is kept. Each shot restarts the one-second timer, which
    // clears the label only if it is still one of the two set here.
    if (_anime_force_label.empty()) _anime_force_label = _isHuman ? "punch" : "attack";
    _tmpMotionTween.Kill();
    _tmpMotionTween = After(1, [this] {
        if (_anime_force_label == "punch" || _anime_force_label == "attack") _anime_force_label.clear();
    });
}

void Player::ShootCannon() {
    Com::AddAnimeTxt(White(Tr("Tank bullet", "戦車砲残り") + std::to_string(_tankShell)));
    if (_tankShell == 0) return;
    --_tankShell;
    const Vec3 impact = _fbx_t->Position() + _fbx_t->Forward() * kCannonRange;
    Com::AddEffectFire(impact, 5, 5);
    Sound::SndSE("SE_cannon");
    Com::AddExplosionWind(impact);
}

void Player::StartSwing() {
    const ObjectHandle cube = Com::AddChild("Prefab/Attack", {}, "Attack_Player");
    GameManager::SetLayer(cube, Layer::kPlayerUnHit);
    AddDeskHitTest(cube);

    const auto start = [this] {
        _isAttack = true;
        int joined = 0;
        for (const auto& [object, npc] : _rideNPCMap) {
            // Only the first three characters cry out, as joined is 0, 1 and 2 for them; a fourth
            // attacks in silence, and empty entries are not counted.
            if (npc) JoinInAttack(*npc, joined++ < kBattleCries);
        }
    };
    const auto end = [cube, self = _this] {
        if (self) _isAttack = false;
        engine::Destroy(cube);
    };
    Attack({.attackCube = cube, .startCallBack = start, .endCallBack = end});
}

// Returns the attacker, or null when the blow does not count: while _mutekiTime is above 0, or
// when m is not a listed attack cube or its character is gone.
Handle<NPC> Player::StartPlayerDamage(ObjectHandle m) {
    const auto entry = NPC::_attackCubeList.find(m);
    if (_mutekiTime > 0 || entry == NPC::_attackCubeList.end() || !entry->second) return {};
    const Handle<NPC> npc = entry->second;

    Sound::StartBattleBGM();
    Sound::VO_damage(*this);
    Sound::SndSE_Hit();
    _anime->CrossFade("damage", 0.1f);
    engine::LogInfo("L2279 = damage");

    const int vehicleDamage = !_isTank || Chance(0.1f);
    LoseHp(_isCar || _isHeri ? vehicleDamage : npc->_atk, *npc);
    if (_isDead) return npc;

    Com::Show(_sliderParent);
    // Without this, the timer of an earlier hit would hide the gauge less than two seconds after
    // the latest one.
    _gaugeTween.Kill();
    _gaugeTween = After(kGaugeShowSec, [] { Com::Hide(_sliderParent); });
    return npc;
}

void Player::SetCarDamage(NPC& npc) {
    if (WasJustHurt(npc)) return;
    if (!npc._isYandere) KnockLoose(npc._m);
    npc.SetDamage(_isTank ? 5 : 1);
    // Chance is not drawn until the count passes 10, so the eleventh hit is the first that can
    // cost HP, at 1 in 20. Fuse raises the same counter.
    if (++_carDamageCount > kFreeCarHits && Chance(kDentChance)) LoseHp(1, npc);
}

// Damage beyond what is left stops at 0: 2 HP less 5 gives 0, not -3. The gauge is redrawn before
// the early return, so a loss that is survived shows too.
void Player::LoseHp(int damage, NPC& cause) {
    _hp = std::max(_hp - damage, 0);
    setDamagePanel();
    if (_hp > 0) return;
    _isDead = true;

    // A walking key that is let go from now on goes unnoticed.
    WalkEnd();
    GameManager::ShowGameOver(cause);
}

void Player::setDamagePanel() {
    const float share = static_cast<float>(_hp) / _maxHp;
    _slider->SetValue(share);
    _slider_txt->SetText(fmt::format("{}/{}", _hp, _maxHp));

    const Handle<ui::Image> panel = GameManager::_damagePanel;
    panel->SetEnabled(true);
    panel->SetColor(engine::kWhite);
    // The panel starts opaque and fades to a tint that stays: 3 of 10 HP is a share of 0.3 and
    // ends at alpha 0.2, 1 of 10 ends at 0.5, and 0 HP stays at 1.
    const float lastingAlpha = share <= 0 ? 1 : share < 0.2f ? 0.5f : share < 0.5f ? 0.2f : 0;
    ui::TweenAlpha(panel, lastingAlpha, share <= 0 ? 5 : 0.5f);
}

bool Player::IsHeavy(const Chara* m) { return m && m->IsAny(kHeavyKinds); }

void Player::HitDensetuSword(NPC& npc, ObjectHandle sword) {
    // Integer halving: 7 HP loses 3, and 1 HP still loses 1 because of the lower bound.
    const int damage = std::max(npc._hp / 2, 1);
    const std::string amount = std::to_string(damage);
    Com::AddAnimeTxt(
        Sized(60, Yellow(Tr("HP halved! " + amount + " huge dmg!", "HP半減の" + amount + "大ダメージ！"))));
    Sound::SndSE("SE_explosion");
    GameManager::ShowReleaseBtnIcon(false);

    // Release picks a new _getItem, which is what the caller passed in; sword is a copy of that
    // handle, so it still means the sword below.
    _this->Release(sword);
    sword->SetParent(npc._m);
    sword->SetLocalPosition({0, 1, 0.3f});
    sword->SetLocalEuler({-80, 0, 0});
    for (const auto& collider : sword->GetComponentsInChildren<engine::Collider>()) collider->DestroyNow();
    if (const auto body = sword->GetComponent<engine::RigidBody>()) body->DestroyNow();

    npc.SetDamage(damage);
    npc._isFreezUntilTouch = true;
    Com::Poyon(npc._m);
    GameManager::After(1, [&npc] { npc._isFreezUntilTouch = false; }).BindTo(npc);
}

void Player::checkBerserkQuest(std::string_view name) const {
    if (name.empty() && !_rideList.empty() && _rideList.back()) name = _rideList.back()->Name();
    ReportFirstMatch(kBerserkQuests, name);
}

void Player::updateHP(int add) {
    _hp = std::max(_hp + add, 0);
    if (_hp == 0) _isDead = true;
    if (_isDead) return;
    _anime->CrossFade("damage", 0.1f);
    HoldAnimation(1);
}

void Player::EffectDamage(ObjectHandle m, float sec, Color tint) {
    engine::LogInfo("EffectDamage");
    _this->Flash({3, 1, 1, 1});
    const Handle<ui::Image> image = m->GetComponent<ui::Image>();
    image->SetColor(Color(Vec3(tint), 0));
    ui::TweenAlpha(image, 0.5f, sec / 2);
    // The second half starts from the full tint and fades out. With sec at 1, alpha climbs to 0.5
    // during the first half second, jumps to the tint's own alpha and reaches 0 at the end.
    GameManager::After(sec / 2, [=] {
        image->SetColor(tint);
        ui::TweenAlpha(image, 0, sec / 2);
    }).BindTo(image);
}
