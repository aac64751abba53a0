#pragma once

#include "platform/save_store.h"

/// Fills `store` as someone would who has played a few games in English, has seen every one-time hint and prompt, and
/// was last here at `unixSec`.
void StoreReturningPlayer(platform::SaveStore& store, std::int64_t unixSec);
