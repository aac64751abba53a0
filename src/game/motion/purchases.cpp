/*
 * Sells rows of the motion panel for coins. OfferIfUnpaid finds the price and the save key of a
 * row, ShowDialogBuy looks the key up and asks, and Buy charges, records the key and performs the
 * row. A result of true means that a dialog is open and the row has not been performed yet.
 */
#include "game/motion/purchases.h"

#include <fmt/core.h>

#include "core/dialogs.h"
#include "core/motion_names.h"
#include "core/save.h"
#include "game/game_manager.h"
#include "game/motion/effects.h"
#include "game/motions.h"
#include "game/shops/till.h"
#include "platform/save_store.h"

namespace GameManager {
namespace {

constexpr int kYukataPrice = 50;

struct PricedFamily {
    std::string_view keyPrefix;
    int price;
    Localized nameSuffix;
};

constexpr PricedFamily kPricedFamilies[] = {
    {"EquipHand_", 100, {" button", "ボタン"}},
    {"ChangeHead_", 100, {" button Only human", "ボタン（今のところ人間のみ被ります）"}},
    {"AllChara_", 500, {" button", "ボタン"}},
};

void Buy(const std::string& key, int row, int price) {
    // Charged before the key is recorded, so a failed payment leaves the row unbought.
    if (!Till::Charge(price)) {
        Com::ShowDialog(Tr("You have not enough coin..", "コインが足りません。。"));
        return;
    }
    Com::AddLocal(key);
    Com::ShowDialog(Tr("Purchased!", "購入しました！"), [row] {
        // This runs when the dialog is answered, so the game is checked again at that moment.
        if (!_this) return;
        doMotion(row);
        SetMotionEveryone();
    });
}

}  // namespace

bool ShowDialogBuy(std::string_view name, const std::string& key, int row, int price) {
    // The presence of the key is enough; its value is not looked at.
    if (platform::Store().HasKey(key)) return false;
    const std::string question =
        Tr(fmt::format("Would you like to buy a {} for {} coins?\n\n<size=22>You only need to buy once</size>", name,
                       price),
           fmt::format("{}コインで{}を購入しますか？\n\n<size=22>※一度の購入でOK</size>", price, name));
    // Captured by copy, because `key` is a reference and the answer comes after this function has
    // returned.
    Com::ShowDialog2(question, {"BACK", Tr("Buy", "購入")}, {Action(), [=] { Buy(key, row, price); }});
    return true;
}

bool OfferIfUnpaid(int row) {
    const auto& [key, label] = Lang::_motionBtnNames[row];
    if (key == "yukata") return ShowDialogBuy(Tr("Yukata pattern", "ゆかた柄"), "isBuyYukata", row, kYukataPrice);
    for (const PricedFamily& family : kPricedFamilies) {
        if (!key.starts_with(family.keyPrefix)) continue;
        // The whole key goes into the save key, so each item of a family is paid for separately.
        return ShowDialogBuy(label.Get() + family.nameSuffix.Get(), "isBuy_" + std::string(key), row, family.price);
    }
    return false;
}

}  // namespace GameManager
