/*
 * Spends the saved coins, refreshing their display only after a successful charge, and answers a
 * shortage with a dialog that leads to the reward banner.
 */
#include "game/shops/till.h"

#include "core/dialogs.h"
#include "core/save.h"
#include "core/text.h"
#include "online/rewards.h"

bool Till::Charge(int price) {
    if (!Com::Spend("coin", price)) return false;
    Com::UpdateCoinTxt();
    return true;
}

ObjectHandle Till::ShowShortage() {
    return Com::ShowDialog(Tr("Coin is not enough", "コインが足りません。"), [] { Com::ShowRewardBanner(); },
                           {.isRewardMovieBtn = true});
}
