/*
 * Sets a daily errand, to reach a given room without warping, and pays for it. UpdateDailyMission
 * picks the room and saves its key and texts, and CheckDailyMission compares the key of a place
 * with the saved one. A match pays coins and gems and saves the date, which marks the mission as
 * done until the date changes. GetDailyMission supplies the text for display.
 */
#include "game/daily_mission.h"

#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/dialogs.h"
#include "core/place_names.h"
#include "core/random.h"
#include "core/save.h"
#include "game/game_manager.h"
#include "game/room_keys.h"
#include "online/unix_time.h"

namespace GameManager {
namespace {

// The key is what gets saved and compared on arrival, so it must be the same string that callers
// pass to CheckDailyMission. The label is only for the player to read.
struct Goal {
    std::string_view roomKey;
    Localized label;
};

// clang-format off
constexpr Goal kGoals[] = {
    {"classRoom2_1In",          {"2-1", "2-1"}},
    {"classRoom2_2In",          {"2-2", "2-2"}},
    {"classRoom2_3In",          {"2-3", "2-3"}},
    {"classRoom2_4In",          {"2-4", "2-4"}},
    {"classRoom2_5In",          {"2-5", "2-5"}},
    {"classRoom3_1In",          {"3-1", "3-1"}},
    {"classRoom3_2In",          {"3-2", "3-2"}},
    {"classRoom3_3In",          {"3-3", "3-3"}},
    {"classRoom3_4In",          {"3-4", "3-4"}},
    {"classRoom3_5In",          {"3-5", "3-5"}},
    {_soukoRoomInKey,           Lang::_WAREHOUSE},
    {_teacherRoomInKey,         Lang::_TEACHERS_ROOM},
    {_koucyouRoomInKey,         Lang::_HEAD_TEACHER_ROOM},
    {_myRoomInKey,              Lang::_MY_ROOM},
    {_GakusyokuRoomInKey,       Lang::_CAFETERIA},
    {_CyuubouRoomInKey,         Lang::_KITCHEN},
    {_highSchoolRoofTopInKey,   Lang::_HIGH_SCHOOL_ROOF_TOP},
    {_ColleageRoofTopRoomInKey, Lang::_UNIVERSITY_ROOF_TOP},
    {_engekiRoomInKey,          Lang::_THEATER_ROOM},
    {_seitokaiRoomInKey,        Lang::_STUDENT_COUNCIL_ROOM},
    {_gakuseikaRoomInKey,       Lang::_STUDENT_DIVISION},
    {_rikaRoomInKey,            Lang::_SCIENCE_ROOM},
    {_PCRoomInKey,              Lang::_PC_ROOM},
    {_syakaikaRoomInKey,        Lang::_SOCIAL_ROOM},
    {_zukouRoomInKey,           Lang::_CRAFT_ROOM},
    {_GroundRoomInKey,          Lang::_GROUND},
    {_taiikukanRoomInKey,       Lang::_GYM},
    {_poolInKey,                Lang::_PLACE_POOL},
    {_maidCafeInKey,            Lang::_MAID_CAFE},
    {_highSchoolEntranceInKey,  Lang::_HIGH_SCHOOL_ENTRANCE},
};
// clang-format on

constexpr int kMaxCoins = 500;
constexpr int kJackpotCoins = 1000;
constexpr int kJackpotOdds = 30;
constexpr int kBaseGems = 10;

// Gives 1 to 500 coins, or 1000 about once in 30 draws. Both calls take RandomInt's upper bound as
// excluded: hence the + 1, which lets 500 come up, and the comparison with 29, the highest of 30
// results.
int DrawCoins() {
    const int coins = RandomInt(1, kMaxCoins + 1);
    return RandomInt(0, kJackpotOdds) == kJackpotOdds - 1 ? kJackpotCoins : coins;
}

/// Pays `amount` of a currency, and returns its balance as "before → after".
std::string Pay(std::string_view currency, int amount) {
    // Has to be read before AddLocal changes the balance: 1200 coins and a payment of 300 give
    // "1,200 → 1,500".
    const std::string before = Com::AddComma(Com::LoadLocalInt(currency));
    return before + " → " + Com::AddComma(Com::AddLocal(currency, amount));
}

}  // namespace

// Returns an empty string when today's mission is done. Until then each call draws a room again
// and overwrites the saved one, so a caller that wants to keep the goal must not call it twice.
std::string UpdateDailyMission() {
    if (IsEndDailyMission()) return {};

    const Goal& goal = RandomOf(kGoals);
    const std::string task =
        Tr(fmt::format("Go to {} without warp", goal.label.en), fmt::format("{}にワープせず移動", goal.label.jp));
    const std::tm today = Com::UnixTimeStampToDateTime(static_cast<double>(Com::GetUnixTime()));
    // tm_mon counts from 0, so January needs the 1 added.
    const int month = today.tm_mon + 1;
    std::string message = Tr(
        fmt::format("{} / {}'s daily mission\n{}.\nReward\n1～1000 coin & QuestClearCount+10gem", month, today.tm_mday,
                    task),
        fmt::format("今日{}/{}のデイリーミッション\n「{}」\n\n報酬\nコイン：1～1000 枚\n学校石：クエストクリア数+10個",
                    month, today.tm_mday, task));

    Com::SaveLocal("dailyMissionGoal", goal.roomKey);
    // Saved as finished text, so it stays in the language in use when the mission was set.
    Com::SaveLocal("dailyMissionStr", task);
    // Only the saved copy begins with a line break, to put it below the title it is shown under.
    // The returned message has none.
    Com::SaveLocal("tmpDailyMissionMsg", "\n" + message);
    return message;
}

void CheckDailyMission(std::string_view placeKey) {
    // An empty key is turned away first, so that it cannot match a goal that is not set.
    if (placeKey.empty() || placeKey != Com::LoadLocal("dailyMissionGoal")) return;
    // One warp is enough to refuse the reward, but the goal stays saved.
    if (IsEndDailyMission() || _NowGameWarpCount > 0) return;

    const int coins = DrawCoins();
    // Read once, so that the gems paid and the count named in the dialog agree: 7 quests give 17
    // gems.
    const int quests = Quest::GetEndQuestCount();
    const int gems = quests + kBaseGems;
    const std::string coinChange = Pay("coin", coins);
    const std::string gemChange = Pay("gem", gems);
    // From here on IsEndDailyMission holds for the rest of the day, so arriving again pays nothing
    // and UpdateDailyMission sets no new goal.
    Com::SaveLocal("lastRewardDailyMission", Com::GetDateStr());
    Com::SaveLocal("dailyMissionGoal", "");
    Com::SaveLocal("dailyMissionStr", "");

    // Only reports: both payments are saved by now, whatever the player does with the dialog.
    Com::ShowDialog(Tr(
        fmt::format("Daily mission clear!\n +{}coin\n{}coin<size=10>\n\n</size> +{}gem\n{}gem\n"
                    "<size=16>You can get gems quest clear count {} +10</size>",
                    coins, coinChange, gems, gemChange, quests),
        fmt::format("デイリーミッションをクリアしました！\nコイン +{}枚\n{}枚<size=10>\n\n</size>学校石 +{}個\n{}個\n"
                    "<size=16>※学校石はクエストクリア数 {} +10個ゲットできます</size>",
                    coins, coinChange, gems, gemChange, quests)));
}

// Compares dates as text, so the mission opens again by itself when the date changes.
bool IsEndDailyMission() { return Com::LoadLocal("lastRewardDailyMission") == Com::GetDateStr(); }

// Shows the saved message as it was written, without drawing a new goal, so it can be called as
// often as needed.
std::string GetDailyMission() {
    if (!IsEndDailyMission()) return Com::LoadLocal("tmpDailyMissionMsg");
    return Tr("Today's daily mission is already cleared.", "本日のデイリーミッションはクリア済みです。");
}

}  // namespace GameManager
