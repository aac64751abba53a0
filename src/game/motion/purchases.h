#pragma once

#include "core/types.h"

namespace GameManager {

/// False when `key` has been bought. Otherwise offers it, and performs the panel's `row` once it is paid for.
bool ShowDialogBuy(std::string_view name, const std::string& key, int row, int price);

/// The same for any row of the motion panel. Most are free.
bool OfferIfUnpaid(int row);

}  // namespace GameManager
