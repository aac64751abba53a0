/*
 * Sets up three special fighters on objects already in the scene: finds each object, makes it a
 * character with its own name, line, health and attack, and hooks a touch to a quest report. Two
 * of them go through MakeBoss, which adds the boss flags, and are also kept in fields of _this.
 * Touching them is what makes them active.
 */
#include "catalogues/quest.h"
#include "characters/looks.h"
#include "core/sound.h"
#include "engine/assets/asset_library.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "game/hit_test.h"
#include "game/set_pieces.h"
#include "npc/npc_animal.h"
#include "npc/npc_human.h"

namespace GameManager {
namespace {

struct Fighter {
    Localized name;
    Localized line;
    int hp;
    int atk;
};

constexpr Fighter kYandere{{"YANDERE girl", "ヤンデレちゃん"},
                           {"LoveLoveLoveLoveLoveLoveLoveLoveLoveLove", "好き好き好き好き好き好き好き好き好き好き"},
                           666,
                           9};
constexpr Fighter kOchimusya{
    {"Fallen warrior girl", "落ち武者ちゃん"}, {"I'm Fallen warrior girl..", "我は落ち武者…。いざ参る！"}, 50, 9};
constexpr Fighter kHalloweenBear{
    {"Halloween bear", "ハロウィンぐま"}, {"Trick or Treat!", "トリック・オア・トリート！"}, 55, 25};

constexpr Color kYandereTint{5, 0, 5, 1};

void Cast(NPC& npc, const Fighter& fighter) {
    npc.ForceName(fighter.name);
    npc.ResetSerifu(fighter.line.jp, fighter.line.en);
    npc.SetMaxHp(fighter.hp);
    npc._atk = fighter.atk;
}

// The kind is a pointer to a member flag, so one function can mark either sort of boss; it is set
// together with _isMouzyuu and _isBoss.
Handle<NPC> MakeBoss(ObjectHandle m, std::string_view model, const Fighter& fighter, CharaKind::Flag kind) {
    const Handle<NPC> boss = NPCHuman::Set(m, model);
    Cast(*boss, fighter);
    boss->_isMouzyuu = boss->_isBoss = (*boss).*kind = true;
    return boss;
}

void StartYandereFight(NPC& yandere) {
    yandere._isActive = yandere._isAttackMode = true;
    yandere._nextActionSec = 0;
    _isYandereMode = true;
    Sound::SndBGM("BGM_boss");
}

}  // namespace

void Init_Human_yandere() {
    const ObjectHandle m = engine::Find("Human_yandere");
    if (!m) return;
    const auto body = m->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    // The material is replaced before the tint is applied below, so the new one is tinted too.
    body->SetMaterial(0, engine::Assets().Load<engine::Material>("MaterialWhite"));
    for (const engine::MaterialPtr& material : body->Materials()) material->color = kYandereTint;

    const Handle<NPC> yandere = MakeBoss(m, "f02_schoolwear_010_l", kYandere, &CharaKind::_isYandere);
    _this->_yandereNPC = yandere;
    Com::SetShader(m);

    // Only her defeat ends the boss music, so it must not start once she is down.
    HitTest::Add(m, [yandere, isStarted = std::make_shared<bool>(false)] {
        Quest::SaveQuestData("Human_yandere_find");
        // The exchange comes last, so the flag is used up only when she is alive and the fight
        // really starts. Sharing it through a pointer keeps one flag for all copies of the
        // callback.
        if (yandere && !yandere->_isDead && !std::exchange(*isStarted, true)) StartYandereFight(*yandere);
    });
}

void Init_OchimusyaGirl() {
    const ObjectHandle m = engine::Find("OchimusyaGirl");
    if (!m) return;
    HitTest::Add(m, [m] {
        Quest::SaveQuestData("findOchimusyaGirl");
        // Looked up at the moment of touch, because the callback is registered before MakeBoss has
        // run.
        if (const Handle<NPC> warrior = m->GetComponent<NPC>()) warrior->_isActive = true;
    });
    _this->_ochimusyaNPC = MakeBoss(m, "f02_schoolwear_000_l", kOchimusya, &CharaKind::_isOchimusya);
}

void Init_HalloweenBear() {
    ReportTouches("HalloweenBear", "findHalloweenBear");
    // Uses Cast alone, so the bear gets its name, line, health and attack here but neither the
    // flags from MakeBoss nor a field in _this.
    if (const Handle<NPC> bear = NPCAnimal::Set(engine::Find("HalloweenBear"), "bear")) Cast(*bear, kHalloweenBear);
}

}  // namespace GameManager
