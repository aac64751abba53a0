#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/types.h"

// The player's standing as plain text, beside the web pages.
namespace Com {

/// Stores "coinRank", "gemRank" and "consumeCoinRank". Within five minutes of the last time it only calls back.
void LoadRank(Action callBack = {});

void LoadRanking(std::function<void(const std::string& ranking, std::int64_t serverTime)> callBack);

/// Fills the record panel.
void ShowSeisekiText(ObjectHandle seisekiPanel);

}  // namespace Com
