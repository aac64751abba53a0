#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/numbers.h"

/// A stored balance that a purchase at some price meets: the lowest and highest a store can hold, and those around
/// zero and the price.
struct Balance {
    int before;
    bool isPaid;
    int after;
    std::string shortfall;  ///< As the coin-shortage dialog shows it, with commas. Empty when it is paid.
};

inline std::vector<Balance> BalancesAtTheLimits(int price) {
    std::vector<Balance> balances;
    for (const int before :
         {std::numeric_limits<int>::lowest(), -1, 0, price - 1, price, std::numeric_limits<int>::max()}) {
        const std::int64_t shortfall = std::int64_t{price} - before;
        balances.push_back({before, shortfall <= 0, shortfall <= 0 ? before - price : before,
                            shortfall <= 0 ? "" : engine::WithCommas(shortfall)});
    }
    return balances;
}
