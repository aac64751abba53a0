/*
 * Sells tapioca milk tea, which counts as ammunition. StartTapiokaStore lets the clerk speak and
 * adds the buy button, and EndTapiokaStore removes it. A purchase adds to the shots kept in the
 * player, and puts a cup into the hand if none were left.
 */
#include <fmt/core.h>

#include "catalogues/quest.h"
#include "characters/props.h"
#include "core/action_buttons.h"
#include "core/sound.h"
#include "core/toasts.h"
#include "game/shops.h"
#include "game/shops/till.h"
#include "npc/npc.h"
#include "npc/population/plans.h"
#include "player/player.h"

namespace GameManager {
namespace {

// The clerk's line and the button label state this price in words of their own and must be changed
// with it.
constexpr int kPrice = 50;
constexpr int kShotsPerDrink = 25;
constexpr Vec3 kCupOffset{0.05f, 0, 0};

void ClerkSays(const Localized& line) {
    // The shop also works without its clerk, who then just says nothing.
    if (!_npc_tapiokaPerson) return;
    _npc_tapiokaPerson->ResetSerifu(line.jp, line.en);
    _npc_tapiokaPerson->ShowFukidasi();
}

void Buy() {
    if (!Till::Charge(kPrice)) {
        Com::AddAnimeTxt("<color=#00FFFF>" + Tr("Coin is not enough..", "コインがたりません。。") + "</color>");
        return;
    }
    Sound::SndSE("SE_regi");
    ClerkSays({"Thanks for buying it!", "まいど～！"});

    int& shots = Player::_this->_tapiocaShell;
    // Tested before the shots are added. From 0 the player gets a cup and 25 shots, while from 10
    // the count goes to 35 and no second cup is made.
    if (shots <= 0) AddTapiokaDrink();
    shots += kShotsPerDrink;
    Com::AddAnimeTxt(Yellow(Tr(fmt::format("You get tapioca milk tea!\nLimit{}!", shots),
                               fmt::format("タピオカミルクティーを\nゲットしました！\n残りタピオカ弾{}発", shots))));
    Quest::SaveQuestData("buyTapiocaDrink");
}

}  // namespace

void StartTapiokaStore() {
    ClerkSays({"The popular tapioca milk tea 50 coins", "人気のタピオカミルクティ50コインだよ～"});
    const std::vector<std::string> labels{Tr("Buy\n50coin", "<size=19>50コインで\nタピオカティ</size>")};
    Com::AddBtn(
        labels, [](int) { Buy(); }, false);
}

void EndTapiokaStore() { Com::DeleteAddBtn(); }

void AddTapiokaDrink() {
    const ObjectHandle cup = Player::_this->_tapiocaDrink = Com::AddHand("Prefab/TapiocaDrink");
    if (cup) cup->SetLocalPosition(kCupOffset);
}

}  // namespace GameManager
