/*
 * Carries out what a tap on a motion button asks for. doMotion turns the index into a row, and
 * Dispatch looks up the row's key in kCommands; a key without an entry is played as a clip. Many
 * handlers merely record a choice in Motions() and rely on the SetMotionEffect pass that follows
 * to make it visible. `_lastMotion` is what makes a second tap on the same button undo the first,
 * so handlers that switch something off may clear it. Cones, the last row and the gilding draw are
 * kept per scene in Commands.
 */
#include <algorithm>
#include <deque>

#include <fmt/core.h>

#include "catalogues/quest.h"
#include "characters/body_shape.h"
#include "characters/looks.h"
#include "characters/props.h"
#include "core/dialogs.h"
#include "core/motion_names.h"
#include "core/objects.h"
#include "core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/faces.h"
#include "game/motion/effects.h"
#include "game/motion/plain_motion.h"
#include "game/motion/purchases.h"
#include "game/motion/pyramid.h"
#include "game/motion/resets.h"
#include "game/motion/state.h"
#include "game/motion/time_of_day.h"
#include "game/motions.h"
#include "game/registry.h"
#include "game/scene_state.h"
#include "npc/animal_manager.h"
#include "npc/npc.h"
#include "online/grants.h"
#include "player/player.h"

using Quest::SaveQuestData;

namespace GameManager {
namespace {

// The oldest cone makes way for the one beyond this number.
constexpr std::size_t kMaxRoadCones = 50;
// Both the top of the draw and the one number that wins.
constexpr int kLuckiest = 100;
constexpr float kLuckNoticeSec = 7;

// Any species can be forced, but just these are recorded as a quest.
constexpr std::string_view kQuestSpecies[] = {"holstein", "deer_male",  "pig",      "tiger",
                                              "rabbit",   "swan_goose", "crocodile"};

// Reached through SceneState, separate from the choices in Motions().
struct Commands {
    // The row that doMotion(-1) repeats. 0 means that none has been played yet.
    int lastRow = 0;
    std::deque<ObjectHandle> _roadconeList;
    int _nowGoldenLuck = 0;  ///< From 1, once it has been drawn for this game.
};

// What a handler gets to know about the button that was tapped.
struct Tap {
    std::string key;
    // For "AllChara_pig" this is "pig"; for a plain key such as "night" it is empty.
    std::string variant;  ///< What follows the prefix of a family of keys.
    bool isRepeat;        ///< The last motion was the same.
};

// Dereferences the player without a check, so a player must exist before any command runs.
Player& Avatar() { return *Player::_this; }

// Things

void BuildPyramid(const Tap& tap) { Piramid(std::stoi(tap.variant)); }

// The prefab path is stored as well as equipped, so later effect passes put the same item in the
// hand again.
void HoldItem(const Tap& tap) {
    Com::EquipHand(Avatar(), Motions()._itemRightHand = "Prefab/" + tap.variant);
    SaveQuestData(tap.key);
}

void WearHead(const Tap& tap) {
    Motions()._headItem = tap.variant;
    Com::AddBearHead(Avatar());
    SaveQuestData(tap.key);
}

// Drops the cone at a random offset from the player, so that cones do not pile up on one spot.
void DropRoadCone(const Tap&) {
    const Vec3 offset{Com::R(-1, 1), Com::R(0.5f, 1), Com::R(-1, 1)};
    std::deque<ObjectHandle>& cones = SceneState<Commands>()._roadconeList;
    cones.push_back(Com::AddChild("Prefab/SankakuCone", {}, {}, Player::_m->LocalPosition() + offset));
    // New cones go to the back, so the front is the oldest. The 51st cone removes the first and
    // leaves 50.
    if (cones.size() <= kMaxRoadCones) return;
    engine::Destroy(cones.front());
    cones.pop_front();
}

// The other characters

void ForceSpecies(const Tap& tap) {
    // Set before the characters are reset. The passers-by of the main tick follow this choice too.
    _this->_forceChara = tap.variant;
    ReseAllNPC();
    if (std::ranges::count(kQuestSpecies, tap.variant) > 0) SaveQuestData(tap.key);
}

void HideBubbles(const Tap&) {
    _this->_isHideBubble = true;
    // The flag alone does not touch bubbles already on screen, so they are hidden one by one.
    for (const Handle<NPC>& npc : LivingCharas()) Com::Hide(npc->_fukidasi);
}

void ToggleStop(const Tap& tap) {
    // Assigns from right to left: the stop switch flips, and the bubble flag takes its new value.
    // Letting the characters go thus lifts the bubble ban too.
    _this->_isHideBubble = _this->_isStopChara = !_this->_isStopChara;
    if (!_this->_isStopChara) return;
    for (const Handle<NPC>& npc : LivingCharas()) npc->KillTweens();
    HideBubbles(tap);
}

void ToggleEverybodyAway(const Tap&) {
    _this->_isHideAllChara = !_this->_isHideAllChara;
    // Reads the flag just flipped: true clears the characters away, false lets them appear again.
    _this->_isHideAllChara ? RemoveAllChara() : AnimalManager::CheckShowPopChara(true);
}

// Patterns

void SetCloth(std::string image, int x, int y) {
    // Merely remembers the image and its two numbers; SetMotionEffect hands them to
    // Com::SetClothTexture.
    Motions()._clothImg = std::move(image);
    Motions()._clothImg_x = x;
    Motions()._clothImg_y = y;
}

// Uses the whole key, prefix included, so the image's file name starts with "ClothTex_".
void WearPattern(const Tap& tap) { SetCloth("Img/" + tap.key, 4, 4); }

void WearYukata(const Tap&) {
    // The chequers have their own flag, and the effect pass would otherwise apply them as well as
    // the yukata.
    Motions()._isKimetu = false;
    SetCloth("Img/TexYukata", 8, 2);
}

void ToggleChequers(const Tap&) {
    MotionState& state = Motions();
    state._isKimetu = !state._isKimetu;
    // Switching on clears the image, since the effect pass applies an image after the chequers and
    // would cover them.
    state._isKimetu ? state._clothImg.clear() : ResetAllTexture();
}

void ToggleCamouflage(const Tap& tap) {
    if (!tap.isRepeat) return Avatar().SetMeisai();
    ResetAllTexture();
    // Forgetting the motion makes a third tap count as a first one, so the camouflage goes on
    // again.
    Motions()._lastMotion.clear();
}

// Skins

void ToggleCoat(const Tap& tap) {
    // Compares with the skin being worn, not with the last motion, so a second tap takes the coat
    // off even if a dance came in between.
    if (Motions()._shadow == tap.key) return ResetAllSkin();
    Motions()._shadow = tap.key;
    // The rest is for a metal tank alone: the tank object gets the material too, and a quest is
    // recorded.
    if (tap.key != "metal" || !Avatar()._isTank) return;
    Com::SetMat(nullptr, "metalMat", engine::Find("TankSensya"));
    SaveQuestData("metaltank");
}

void ToggleSilhouette(const Tap& tap) {
    MotionState& state = Motions();
    if (state._shadow == tap.key) {
        state._lastMotion.clear();
        return ResetAllSkin();
    }
    // With the flag off, the effect pass that follows ends the rainbow before it puts the
    // silhouette on.
    state._isGaming = false;
    state._shadow = tap.key;
    if (tap.key == "shadow") SaveQuestData("Motion_shadow");
}

void ToggleRainbow(const Tap& tap) {
    // A first tap switches the rainbow on and an immediate second one off. Clearing the last
    // motion lets the third switch it on again.
    Motions()._isGaming = !tap.isRepeat;
    if (tap.isRepeat) Motions()._lastMotion.clear();
}

void TryGilding(const Tap&) {
    int& luck = SceneState<Commands>()._nowGoldenLuck;
    // Drawn once and then kept, so tapping again shows the same number instead of giving another
    // try.
    if (luck == 0) luck = RandomInt(1, kLuckiest + 1);
    // When Com::IsKakin() is true the draw does not matter.
    if (luck == kLuckiest || Com::IsKakin()) {
        _this->_isSuperGolden = true;
        SaveQuestData("supergolden");
        // Called from here because the table gives this command no effect pass, and a failed try
        // needs none.
        return SetMotionEffect(Avatar());
    }
    const std::string notice =
        Tr("<size=18>If you don't cancel the banner, \nyou will succeed go to school 1/100\nNow ruck ",
           "<size=20>バナー解除していない場合は\n登校100回に1回成功します\n今回の運 ");
    // Closes the size tag that the notice opens. A draw of 37 ends the text with "37/100".
    Com::ShowDialogFade(fmt::format("{}{}/{}</size>", notice, luck, kLuckiest), {}, {.showSec = kLuckNoticeSec});
}

void ToggleInvisible() {
    // An enabled renderer means the character is visible now, so this tap hides it.
    const bool isHiding = Avatar()._smr->IsEnabled();
    Avatar().Hide(isHiding);
    // Counts when hiding, not when reappearing. The name is lowercased first, so "Chair" matches
    // as well.
    if (isHiding && Player::_getItem && engine::Contains(engine::ToLower(Player::_getItem->Name()), "chair")) {
        SaveQuestData("PolterguistChear");
    }
}

// Shapes

void ToggleBigHead(const Tap&) {
    Avatar()._isBigHead = !Avatar()._isBigHead;
    Com::SetLargeHead(Avatar(), Avatar()._isBigHead ? 2 : 1);
}

// Remembers the key and passes it on in one expression; PumpArms tells one arm from two by it.
void GrowArms(const Tap& tap) { PumpArms(Avatar(), Motions()._pump = tap.key); }

// Marks the wish only. The effect pass finds "randompump" in `_pump` and sets the bones.
void DrawShape(const Tap& tap) {
    Motions()._pump = tap.key;
    SaveQuestData("Motion_randompump");
}

// Whether a key stays in `_lastMotion`, where a repeat is recognised and the other characters look
// for what to copy.
enum class Memory {
    OneShot,  ///< Leaves no last motion behind.
    Kept,
};

// Whether Dispatch calls SetMotionEffect on the player once the handler is done.
enum class Then { End, EffectPass };

struct Command {
    std::string_view key;  ///< With a closing "_", a family of keys.
    // A plain function pointer, which keeps the table constexpr. Lambdas fit as long as they
    // capture nothing.
    void (*run)(const Tap&);
    Memory memory;
    Then then;

    // Plain keys must match in full, which keeps "bigarm" and "bigarms" apart.
    bool Matches(std::string_view tapped) const { return key.ends_with('_') ? tapped.starts_with(key) : tapped == key; }
};

// Every other key is a clip.
// clang-format off
constexpr Command kCommands[] = {
    {"Piramid_",     BuildPyramid,        Memory::OneShot, Then::End},
    {"EquipHand_",   HoldItem,            Memory::OneShot, Then::End},
    {"ChangeHead_",  WearHead,            Memory::OneShot, Then::End},
    {"roadcone",     DropRoadCone,        Memory::OneShot, Then::End},
    {"AllChara_",    ForceSpecies,        Memory::OneShot, Then::End},
    {"hidefukidasi", HideBubbles,         Memory::OneShot, Then::EffectPass},
    {"stopnpc",      ToggleStop,          Memory::OneShot, Then::EffectPass},
    {"hideAll",      ToggleEverybodyAway, Memory::OneShot, Then::EffectPass},
    {"ClothTex_",    WearPattern,         Memory::OneShot, Then::EffectPass},
    {"yukata",       WearYukata,          Memory::OneShot, Then::EffectPass},
    {"kimetu",       ToggleChequers,      Memory::OneShot, Then::EffectPass},
    {"supergolden",  TryGilding,          Memory::OneShot, Then::End},
    {"meisai",       ToggleCamouflage,    Memory::Kept,    Then::End},
    {"pink",         ToggleCoat,          Memory::Kept,    Then::EffectPass},
    {"aqua",         ToggleCoat,          Memory::Kept,    Then::EffectPass},
    {"metal",        ToggleCoat,          Memory::Kept,    Then::EffectPass},
    {"shadow",       ToggleSilhouette,    Memory::Kept,    Then::EffectPass},
    {"whiteshadow",  ToggleSilhouette,    Memory::Kept,    Then::EffectPass},
    {"statue",       ToggleSilhouette,    Memory::Kept,    Then::EffectPass},
    {"gaming",       ToggleRainbow,       Memory::Kept,    Then::EffectPass},
    {"bighead",      ToggleBigHead,       Memory::Kept,    Then::End},
    {"bigarms",      GrowArms,            Memory::Kept,    Then::End},
    {"bigarm",       GrowArms,            Memory::Kept,    Then::End},
    {"randompump",   DrawShape,           Memory::Kept,    Then::EffectPass},
    {"aftenoon",     [](const Tap&) { ResetNight(); },                                   Memory::Kept, Then::End},
    {"evening",      [](const Tap& tap) { tap.isRepeat ? ResetNight() : SetEvening(); }, Memory::Kept, Then::End},
    {"night",        [](const Tap& tap) { tap.isRepeat ? ResetNight() : SetNight(); },   Memory::Kept, Then::End},
};
// clang-format on

void Dispatch(int row) {
    const std::string key(Lang::_motionBtnNames[row].key);
    // Handled before the last motion is replaced, so hiding does not disturb what a repeat is
    // measured against.
    if (key == "hide") return ToggleInvisible();

    // Stores the new key and compares the old one in a single step. Two taps on "night" give
    // false, then true.
    const bool isRepeat = std::exchange(Motions()._lastMotion, key) == key;
    for (const Command& command : kCommands) {
        if (!command.Matches(key)) continue;
        // Cleared before the handler runs, so the next tap on a one-shot key is not taken for a
        // repeat.
        if (command.memory == Memory::OneShot) Motions()._lastMotion.clear();
        // When this returns true, neither the handler nor the effect pass runs.
        if (OfferIfUnpaid(row)) return;
        command.run({key, key.substr(command.key.size()), isRepeat});
        if (command.then == Then::EffectPass) SetMotionEffect(Avatar());
        return;
    }

    if (key == "motionranranru" && Avatar()._isPiero) SaveQuestData("ranranruClown");
    // No command matched, so the key is a clip: the chosen looks are applied first, then the
    // motion starts.
    SetMotionEffect(Avatar());
    PerformMotion(key);
}

}  // namespace

// Takes a row number, 0 for a random row, or -1 to repeat the last one.
void doMotion(int a_i) {
    // std::ssize is signed, so comparing it with -1 works as expected.
    if (!_this || a_i < -1 || a_i >= std::ssize(Lang::_motionBtnNames)) return;
    int& row = SceneState<Commands>().lastRow;
    SetFace("Default", Avatar());
    // A repeat leaves the random mode as it was; a real choice sets it for 0 and clears it for the
    // rest.
    if (a_i != -1) Motions()._isRandomMotion = a_i == 0;
    // The drawn row is stored as well. If 0 draws row 12, a following -1 plays 12 again; a -1 with
    // nothing stored draws a row.
    if (a_i != -1 || row == 0) row = a_i > 0 ? a_i : GetRandomMotion_i();
    Dispatch(row);
}

}  // namespace GameManager
