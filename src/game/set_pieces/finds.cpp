/*
 * Sets up small finds around the town and school: objects whose touch saves a quest, props such as
 * the steak and the cardboard boxes, a locker that lets out chickens, and a button for messages.
 * Several set-up functions come down to ReportTouches, which ties an object's name to a quest key
 * through HitTest, while the town finds use the player's own hit checks. The handlers run after
 * set-up has returned, so they hold what they need by value or look objects up when they run.
 */
#include "catalogues/quest.h"
#include "core/action_buttons.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/timers.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "game/hit_test.h"
#include "game/layers.h"
#include "game/set_pieces.h"
#include "npc/npc_animal.h"
#include "online/links.h"
#include "platform/save_store.h"
#include "player/player.h"

namespace GameManager {
namespace {

struct TownFind {
    std::string_view objectName;
    std::string_view questKey;
    std::string_view sound;
};

// clang-format off
constexpr TownFind kTownFinds[] = {
    {"Steak_Uncooked",             "findManseiSteak",     "VO_eat_manpuku"},
    {"005339_08932_-9020801.005",  "findAkibaGameCenter", "SE_kira"},
    {"005339_08932_-9020801.008",  "findAkibaGameCenter", "SE_kira"},
    {"005339_08932_-10538201.005", "findAkibaSoba",       "SE_kira"},
    {"005339_08932_-10538201.008", "findAkibaSoba",       "SE_kira"},
};
// clang-format on

constexpr Vec3 kSteakPosition{-104, 41.54001f, -76};
constexpr float kSteakScale = 4;

// The count lives in the timer's closure, so the limit holds for one call of InitEternalRocker.
constexpr int kLockerChickens = 10;
constexpr float kLockerReach = 1;
constexpr float kLockerPauseSec = 3;

}  // namespace

// The handler owns its copy of the key, so a caller may pass a temporary, as InitTouchiSink does
// with "touch" + name.
void ReportTouches(std::string_view name, std::string questKey) {
    HitTest::Add(name, [questKey = std::move(questKey)] { Quest::SaveQuestData(questKey); });
}

void Init_touchGuitar() { ReportTouches("Electric Guitar", "touchGuitar"); }

void InitMagicCircle() { ReportTouches("MagicCircleCenterHit", "magicCircleCenter"); }

void InitKoucyouKatana() {
    HitTest::Add("KatanaKoucyouRoomDesk", [] {
        engine::LogInfo("L529 ●刀に触れた！");
        Quest::SaveQuestData("Katana_LODC_Koucyou");
    });
}

void InitDensetuSword() { ReportTouches("densetu_sword", "densetu_sword"); }

void Init_tucano_bird_myRoom() { ReportTouches("tucano_bird_myRoom", "tucano_bird_myRoom"); }

void InitTouchQuests() {
    constexpr const char* kPurpleBag = "SchoolBag_M_purple";
    ReportTouches("MyHomeBathHit", "gotoBathTab");
    ReportTouches("SyakaikaGlobeBall", "findGlobeBall");
    for (const char* name : {"findBigChair", "SchoolBag_M_big", "Human_yandere", kPurpleBag}) ReportTouches(name, name);

    // The bag gets this handler besides the report above. The door is looked up when the handler
    // runs, and the call below hides it again in a game where the bag's quest is already clear.
    const Action openSecretDoor = [] { Com::Hide(engine::Find("Door07aNazonoKobeya")); };
    HitTest::Add(kPurpleBag, openSecretDoor);
    if (Quest::IsClear(kPurpleBag)) openSecretDoor();
}

void InitCardboardBox() {
    // The second box is drawn at one of two heights, 4.75 or 1.75, with even odds at each call.
    const Vec3 positions[] = {
        {-40.98f, -1.309998f, 28},
        {-6.303936f, Chance(0.5f) ? 4.753955f : 1.753955f, 24.6f},
        {-69.27097f, 2.753971f, 128.5769f},
        {-68.81921f, 7.161937f, 110.4873f},
    };
    // Raised before use, so the names run from CardboardBox1 to CardboardBox4.
    int number = 0;
    for (const Vec3 pos : positions) {
        const std::string name = "CardboardBox" + std::to_string(++number);
        SetLayer(Com::AddChild("Prefab/CardboardBox", {}, name, pos), Layer::kChara);
    }
}

void InitEternalRocker() {
    const ObjectHandle marker = engine::Find("LockerEternalHit");
    if (!marker) return;

    // Looks once a second. lastSec starts at set-up, so even a player already at the locker waits
    // more than 3 seconds for the first chicken. The parent's position is read once and serves
    // both for the distance and as the place where chickens appear.
    Every(1, [door = marker->Parent()->Position(), released = 0, lastSec = Com::GameTime()]() mutable {
        if (released >= kLockerChickens || Com::GameTime() - lastSec <= kLockerPauseSec) return;
        if (glm::distance(_player->Position(), door) >= kLockerReach) return;
        ++released;
        lastSec = Com::GameTime();
        NPCAnimal::Add("chicken", NPCAnimal::DefaultName("chicken", 0, 0), door, {0, 180, 0});
    });
}

void InitAkiba() {
    platform::Store().SetBool("hideAkiba", false);
    platform::Store().Flush();
    Com::FindHide("AkibaStartWall");
}

void InitQuestItem() {
    if (const ObjectHandle steak = Com::AddChild("Prefab/Steak_Uncooked", {}, "Steak_Uncooked", kSteakPosition)) {
        // Multiplies the template's own scale, so its proportions stay as they are.
        steak->SetLocalScale(steak->LocalScale() * kSteakScale);
        SetLayer(steak, Layer::kSmallObject);
    }
    for (const TownFind& find : kTownFinds) {
        // Objects that share a quest key report the same quest, whichever is touched. The copied
        // views point at string literals, so they stay valid in the handler.
        Player::_this->AddHitCheck(std::string(find.objectName), [find] {
            Quest::SaveQuestData(find.questKey);
            Sound::SndSE(find.sound);
        });
    }
}

void InitPostBox() {
    const Action write = [] {
        Sound::SndSE("SE_pon");
        Quest::SaveQuestData("FindPostBox");
        Com::GetURLRate();
    };
    Com::AddBtn(Tr("MessageFor\nDeveloper", "開発者に\nメッセージ"), write, 1.25f);
}

}  // namespace GameManager
