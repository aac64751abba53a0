/*
 * Rents out the parked tank. Touching it offers a button, ending the contact withdraws the button,
 * and pressing it charges the coins and makes the player mount. _isOkTankOil marks the tank as
 * paid for, and no further offer is made while it is set.
 */
#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/action_buttons.h"
#include "core/sound.h"
#include "core/text.h"
#include "engine/scene/scene.h"
#include "game/hit_test.h"
#include "game/shops.h"
#include "game/shops/till.h"
#include "player/player.h"

namespace GameManager {
namespace {

constexpr int kPrice = 50;
constexpr Vec3 kParkingPosition{-187, -1.3f, 50};
constexpr float kParkingYawDeg = 90;
constexpr float kButtonScale = 1.2f;

void Rent(ObjectHandle tank) {
    // The button can outlive the tank, so this is tested before any coins are taken.
    if (!tank) return;
    if (!Till::Charge(kPrice)) {
        Till::ShowShortage();
        return;
    }
    Quest::SaveQuestData("rentalTank");
    Sound::SndSE("SE_regi");
    tank->SetTag("Untagged");
    Player::_this->_isOkTankOil = true;
    // GetAndThrow is not told which object to take, so the tank is set as the item beforehand.
    Player::_preGetItem = tank;
    Player::GetAndThrow(false);
}

void Offer(ObjectHandle tank) {
    if (Player::_this->_isOkTankOil) return;
    Sound::SndSE("SE_dodon");
    const std::string label = Tr(fmt::format("RideTank\n{}coin", kPrice), fmt::format("戦車に乗る\n{}コイン", kPrice));
    Com::AddBtn(
        label, [tank] { Rent(tank); }, kButtonScale);
}

/// Mounting the tank ends the contact too, and must not take the ride's own buttons away.
void Withdraw(ObjectHandle tank) {
    if (!Player::_this->IsCarried(tank)) Com::DeleteAddBtn();
}

}  // namespace

void InitZihanki2() {
    const ObjectHandle tank = engine::Find("TankSensya");
    // Without a tank in the scene there is nothing to place or to rent.
    if (!tank) return;
    tank->SetLocalPosition(kParkingPosition);
    tank->SetLocalEuler({0, kParkingYawDeg, 0});
    HitTest::Add(
        tank, [tank] { Offer(tank); }, [tank] { Withdraw(tank); });
}

}  // namespace GameManager
