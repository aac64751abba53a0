#pragma once

#include "catalogues/quest_data.h"

// The quest list's dialogs.
namespace Quest {

void ExplainSkippingOnce();

/// For a quest that is still open. A hint costs coins; a skip reopens the list.
void OfferHintOrSkip(const QuestData& quest);

}  // namespace Quest
