/*
 * Keeps balances, settings, colours and play time in the save store. Integer changes made through
 * AddLocal are read, summed in 64 bits, clamped and flushed, and Spend builds on that after
 * checking the balance. The header's coin figure at the end lives in memory only and never reaches
 * the store.
 */
#include "core/save.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

#include "core/main.h"
#include "core/widgets.h"
#include "engine/base/numbers.h"
#include "engine/time/clock.h"
#include "game/hud.h"
#include "home/edit_manager.h"
#include "platform/save_store.h"

using platform::Store;

namespace Com {
namespace {

// Game time of the last play-time update. It starts at 0, so the first call counts everything
// since the game clock began.
double _prebSaveSec = 0;
float _coin = 1000;

std::string ChannelKey(std::string_view stem, int channel) { return fmt::format("{}_{}", stem, "rgba"[channel]); }

int AddSaturating(std::string_view key, std::int64_t add) {
    // The 64-bit operand widens the sum, so 2147483647 plus 1 stays at 2147483647 and does not
    // wrap to a negative balance.
    const int sum = engine::SaturateToInt(LoadLocalInt(key) + add);
    SaveLocalInt(key, sum);
    return sum;
}

}  // namespace

void SaveLocal(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
    Store().Flush();
}

void SaveLocalInt(std::string_view key, int value) {
    Store().SetInt(key, value);
    Store().Flush();
}

std::string LoadLocal(std::string_view key, std::string_view notExistValue) {
    return Store().GetString(key, std::string(notExistValue));
}

int LoadLocalInt(std::string_view key, int notExistValue) { return Store().GetInt(key, notExistValue); }

int AddLocal(std::string_view key, int add) {
    // Widening before the minus matters for the lowest int, whose positive counterpart does not
    // fit into 32 bits.
    if (add < 0 && key == "coin") AddSaturating("consumeCoin", -std::int64_t{add});
    return AddSaturating(key, add);
}

std::int64_t Shortfall(std::string_view key, int price) {
    // A price of 50 against a balance of 30 gives 20; against 80 the difference is -30, which
    // becomes 0.
    return std::max<std::int64_t>(std::int64_t{price} - LoadLocalInt(key), 0);
}

bool Spend(std::string_view key, int price) {
    if (Shortfall(key, price) > 0) return false;
    AddLocal(key, -price);
    return true;
}

void DeleteKey(std::string_view key) { Store().DeleteKey(key); }

void StoreColor(std::string_view stem, engine::Color color) {
    for (int channel = 0; channel < 4; ++channel) Store().SetFloat(ChannelKey(stem, channel), color[channel]);
    Store().Flush();
}

engine::Color StoredColor(std::string_view stem) {
    engine::Color color;
    for (int channel = 0; channel < 4; ++channel) {
        const float stored = Store().GetFloat(ChannelKey(stem, channel), 1);
        // A stored infinity or NaN is replaced here; GetFloat's default covers only a missing
        // channel.
        color[channel] = std::isfinite(stored) ? stored : 1;
    }
    return color;
}

void DeleteColor(std::string_view stem) {
    for (int channel = 0; channel < 4; ++channel) DeleteKey(ChannelKey(stem, channel));
}

void UpdateCoinTxt() { Main::_isGame ? GameManager::UpdateCoinTxt() : EditManager::UpdateEditHeaderTxt(false); }

std::string GetDateStr(bool is_hms) {
    const std::time_t now = engine::Time().UnixSec();
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    const std::string date = fmt::format("{:04}/{:02}/{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return is_hms ? fmt::format("{} {:02}:{:02}:{:02}", date, local.tm_hour, local.tm_min, local.tm_sec) : date;
}

void UpdateTotalPyalTime() {
    const double now = engine::Time().GameSec();
    // Rounded to whole seconds, so 59.6 counts as 60. The remainder is not carried over to the
    // next call.
    AddLocal("totalPlayTime", static_cast<int>(std::nearbyint(now - _prebSaveSec)));
    _prebSaveSec = now;
}

void consumeCoin(int add) {
    // The amount is added, so spending takes a negative one: 1000 with -1200 stops at 0.
    _coin = std::max(_coin + static_cast<float>(add), 0.0f);
    updateCoin();
}

void updateCoin() { SetTxt("Header/TxtCoin", fmt::format("{}", _coin)); }

}  // namespace Com
