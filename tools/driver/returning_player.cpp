/*
 * Writes a fixed set of save values, then the flags of hints already seen, then the time of the
 * last visit. For a driven game this has to happen before the first frame, when the first scene
 * starts.
 */
#include "driver/returning_player.h"

namespace {

// clang-format off
const std::pair<std::string_view, platform::SaveValue> kReturningPlayer[] = {
    {"uid",           "0123456789abcdef"},
    {"charaName",     "Mia"},
    {"lang",          "en"},
    {"firstBootDate", "2024/04/01 09:08:07"},
    {"bootCount",     3},
    {"quality",       2},
    {"Volume",        1},
    {"inGameDate",    1},
    {"gamePlayCount", 10},
    {"coin",          1000},
    {"gem",           10},
    {"isEndYouTubeDialog",    1},
    {"isShowQuestSkipInfo2",  1},
    {"endBerserkDialog",      "1"},
    {"endJumpInfoDialog",     "1"},
};

// Kept apart from the table above because these are stored through SetBool, whereas the table's
// values keep the type they are written with: 1 is a number there and "1" a string.
constexpr std::string_view kSeenFlags[] = {
    "isShowHintQuest", "isShowHintReward", "isShowHintCampus", "isShowHintWarp", "isShowHintAddChara",
    "isShowHintYandere", "isEndPreGameCMInfo", "isNotFirstBtnDead", "isEndAndroidRequestStoreReview",
};
// clang-format on

}  // namespace

void StoreReturningPlayer(platform::SaveStore& store, std::int64_t unixSec) {
    for (const auto& [key, value] : kReturningPlayer) store.Set(key, value);
    for (const std::string_view key : kSeenFlags) store.SetBool(key, true);
    store.SetLong("lastLogoutSec", unixSec);
}
