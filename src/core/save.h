#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/math.h"

// Strings and ints of the save store. Other types go to platform::Store() directly.
namespace Com {

/// Both flush.
void SaveLocal(std::string_view key, std::string_view value);
void SaveLocalInt(std::string_view key, int value);

std::string LoadLocal(std::string_view key, std::string_view notExistValue = {});
int LoadLocalInt(std::string_view key, int notExistValue = 0);

/// Adds to an int, stopping at the limits of 32 bits, and returns the sum. Spent coins are counted in "consumeCoin".
/// It does not check the balance: whoever spends does.
int AddLocal(std::string_view key, int add = 1);

/// How many more of `key` ("coin" or "gem") it takes to pay `price`, or 0 when the stored balance is enough. It is
/// worked out in 64 bits, so no stored balance makes it overflow.
std::int64_t Shortfall(std::string_view key, int price);

/// Takes `price` of `key` and returns true, or takes nothing when the stored balance falls short of it.
[[nodiscard]] bool Spend(std::string_view key, int price);

/// Does not flush.
void DeleteKey(std::string_view key);

/// A colour is four floats, under `stem` + "_r", "_g", "_b" and "_a". A missing channel reads as 1.
void StoreColor(std::string_view stem, engine::Color color);
engine::Color StoredColor(std::string_view stem);
void DeleteColor(std::string_view stem);

/// Shows the stored coins in the present scene's counter.
void UpdateCoinTxt();

/// Today as "yyyy/MM/dd", local time, and on request " HH:mm:ss".
std::string GetDateStr(bool is_hms = false);

/// Adds the game time since the previous call to "totalPlayTime".
void UpdateTotalPyalTime();

/// A coin figure for the header alone. It is not the player's balance.
void consumeCoin(int add);
void updateCoin();

}  // namespace Com
