/*
 * Creates the staff and guests of the maid cafe and the penguin at the tapioca stand. Unlike the
 * pool's characters they are made at once, not planned as records. The cafe's people come from two
 * tables through AddMaid and AddGuest; the seller is built directly and kept in a global handle.
 * Each of the three tests the handle before use, so a character that could not be made is passed
 * over and the others still appear.
 */
#include "core/objects.h"
#include "engine/scene/scene_object.h"
#include "npc/npc_animal.h"
#include "npc/npc_manager.h"
#include "npc/population/plans.h"

namespace AnimalManager {
namespace {

struct Maid {
    std::string_view name;
    std::string_view model;
    Vec3 pos;
    Localized charaName;
    Localized line;
    // Red, green and blue, as `clothes` is too. AddMaid supplies the fourth part of the hair
    // colour, 1.
    Vec3 hair;
    Vec3 clothes;
    // A waitress turns by herself through `_isAutoRotate`; the cafe's master does not, and gets a
    // fixed heading instead.
    bool isWaitress;
};

struct Guest {
    std::string_view name;
    std::string_view species;
    Vec3 pos;
    Localized countedAs;  ///< The name it is set up under, which its touches are counted by.
    Localized line;
};

constexpr std::string_view kAoiApron = "Students/Aoi/Models Rigform/f02_apron_00_l";
constexpr std::string_view kSatomiApron = "Students/Satomi/Models Rigform/f05_apron_00_l";

// clang-format off
constexpr Maid kMaids[] = {
    {"MaidCaffeMaster", kAoiApron, {-89.03014f, -1.218108f, 17.60709f}, {"MeidCaffeMaster", "メイドカフェ店長"}, {"Our maid cafe reuses a medieval castle!", "このメイドカフェは中世のお城を再利用してるの"}, {2, 0, 0}, {1, 0, 0}, false},
    {"MaidCaffeWaitressRed", kSatomiApron, {-86.81973f, -1.218064f, 14.74872f}, {"Rokomi", "ロコミ"}, {"I'm ROCOMI! MoeMoeKyuuun!♡♡♡", "ロコミでーす！萌え萌えキューン！♡♡♡"}, {0, 1, 6}, {0.6f, 0.6f, 1.2f}, true},
    {"MaidCaffeWaitressBlue", kSatomiApron, {-93.24656f, -1.218064f, 20.74172f}, {"Rokoko", "ロココ"}, {"Welcome to MaidCoffe!", "おかえりなさいませご主人様♡"}, {1, 0.5f, 0.5f}, {1, 0.4f, 0.4f}, true},
};

constexpr Guest kGuests[] = {
    {"MaidCoffeRabbit", "rabbit", {-87.39211f, -0.4948101f, 15.91427f}, {"Maid love rabbit", "メイド好きうさぎ"}, {"I love annna-mirazu in Shinagawa!", "今日は推しのロコミちゃん来てるんだ。。"}},
    {"MaidCoffePenguin", "penguin", {-93.58582f, -0.4948099f, 17.2583f}, {"Maid love penguin", "メイド好きペンギン"}, {"Otaku entertainers sometimes talk show", "ここのオムライスが好きペン"}},
};
// clang-format on

void AddMaid(const Maid& row) {
    const Handle<NPC> maid = NPCManager::AddHuman(row.model, row.pos, row.name);
    if (!maid) return;
    maid->_isKoteiChara = true;
    maid->_isAutoRotate = row.isWaitress;
    // Applied only without auto-rotation, which would compete with a fixed angle.
    if (!row.isWaitress) maid->_t->SetLocalEuler({0, -122, 0});
    maid->ForceName(row.charaName);
    // ResetSerifu takes the Japanese text first, while a Localized row is written with the English
    // first. Swapping the two compiles without complaint and shows the wrong language.
    maid->ResetSerifu(row.line.jp, row.line.en);
    maid->DyeHair({row.hair, 1});
    maid->SetClothColor(row.clothes.r, row.clothes.g, row.clothes.b);
}

void AddGuest(const Guest& row) {
    // The third vector is the same starting angle for both guests. The name passed here is the one
    // for the current language.
    const Handle<NPC> guest = NPCAnimal::Add(row.species, row.countedAs.Get(), row.pos, {0, 100, 0});
    if (!guest) return;
    guest->_isKoteiChara = guest->_isAutoRotate = true;
    guest->ResetSerifu(row.line.jp, row.line.en);
    // Comes after Add on purpose: the guest is first set up under `countedAs`, and then only its
    // scene object is renamed.
    guest->_m->SetName(std::string(row.name));
}

}  // namespace

void InitCaffe() {
    for (const Maid& maid : kMaids) AddMaid(maid);
    for (const Guest& guest : kGuests) AddGuest(guest);
}

void InitTapiokaNPC() {
    // The global is assigned before the test, so it is replaced even when the penguin could not be
    // made. Users of the handle need a test of their own.
    const Handle<NPC> seller = GameManager::_npc_tapiokaPerson =
        NPCAnimal::Add("penguin", {}, {-126.1f, -1.3f, 23.05f});
    if (!seller) return;
    seller->_m->SetName("TapiocaPenguin");
    Com::SC(seller->_m, 1.1f);
    seller->_isFreezUntilHit = seller->_isKoteiChara = seller->_isAutoRotate = true;
    seller->ForceName({"Tapioca penguin", "タピオカペンギン"});
    seller->ResetSerifu("人気のタピオカミルクティ50コインだよ～", "The popular tapioca milk tea 50 coins");
    seller->_atk = 10;
    seller->SetMaxHp(25);
}

}  // namespace AnimalManager
