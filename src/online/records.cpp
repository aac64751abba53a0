/*
 * Fills the record panel with the player's figures and the server's ranking, and keeps the
 * player's own ranks in the save. ShowSeisekiText first shows what is known locally with a loading
 * mark; LoadRanking's answer then brings the ranking and the server's time, from which the wait
 * for the next login bonus is worked out. LoadRank is separate and limits how often it asks. Both
 * requests send RankForm's fields to a signed address.
 */
#include "online/records.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/action_buttons.h"
#include "core/main.h"
#include "core/save.h"
#include "core/text.h"
#include "core/timers.h"
#include "core/widgets.h"
#include "engine/base/numbers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"
#include "online/banner_manager.h"
#include "online/rewards.h"
#include "online/server_client.h"
#include "online/unix_time.h"
#include "platform/build_settings.h"
#include "platform/save_store.h"
#include "player/player.h"

namespace Com {
namespace {

constexpr float kRankIntervalSec = 300;
constexpr int kHpOutsideGame = 8;
constexpr float kRankingLineUnits = 22;
constexpr float kRankingMarginUnits = 20;

// Minus infinity lets the first LoadRank through however low GameTime() still is.
float _rankLastLoadTime = -std::numeric_limits<float>::infinity();

platform::FormFields RankForm() {
    platform::FormFields form{{"p", platform::Settings().formToken}, {"uid", LoadLocal("uid")}};
    for (const char* key : {"coin", "gem", "consumeCoin"}) form.emplace_back(key, std::to_string(LoadLocalInt(key)));
    return form;
}

// Only the three rank keys are let through, so a line of the answer cannot overwrite another save
// entry such as "coin". A rank that is no number leaves the old one in place.
void StoreRank(Fields fields) {
    if (fields.size() < 2 || (fields[0] != "coinRank" && fields[0] != "gemRank" && fields[0] != "consumeCoinRank"))
        return;
    if (const auto rank = engine::ParseNumber<int>(fields[1])) SaveLocalInt(fields[0], *rank);
}

/// Ends with the label of the time to the next login bonus.
std::string RecordText() {
    const auto stored = [](std::string_view key) { return std::to_string(LoadLocalInt(key)); };
    // One row, joined without spaces: in English, day 5 reads "InGameDate(Go to campus):5days".
    struct Line {
        Localized label;
        std::string value;
        Localized unit;
    };
    // clang-format off
    const Line lines[] = {
        {{"Name:", "名前："},                                       LoadLocal("charaName")},
        {{"HP：", "HP："},                                          fmt::format("{}/{}", Player::_hp, Player::_maxHp)},
        {{"StartDate:", "開始日時："},                              LoadLocal("firstBootDate")},
        {{"BootCount:", "起動回数："},                              stored("bootCount"), {"", "回"}},
        {{"PlayTime:", "プレイ時間："},                             GetSecToStrTime(LoadLocalInt("totalPlayTime"))},
        {{"InGameDate(Go to campus):", "ゲーム内日数（登校回数）："}, stored("inGameDate"), {"days", "日目"}},
        {{"KnockDownCount:", "倒した相手："},                       stored("winCount"), {"", "体"}},
        {{"Coin:", "コイン："},                                     AddComma(LoadLocalInt("coin")), {"", "枚"}},
        {{"ConsumeCoin:", "消費コイン："},                          AddComma(LoadLocalInt("consumeCoin")), {"", "枚"}},
        {{"SchoolStone:", "学校石："},                              stored("gem"), {"", "個"}},
        {{"QuestClear:", "クエストクリア："},                       AddComma(Quest::GetEndQuestCount()), {"", "個"}},
    };
    // clang-format on

    std::string text;
    for (const Line& line : lines) text += line.label.Get() + line.value + line.unit.Get() + '\n';
    if (const std::string mission = LoadLocal("dailyMissionStr"); !mission.empty()) {
        text += Tr("DailyMission:", "デイリーミッション：") + '\n' + mission + '\n';
    }
    return text + Tr("NextLoginBonuse:", "ログボまであと：");
}

int SecToNextBonus(std::int64_t serverTime) {
    // Uses the server's clock only if the stamp is kept on it and the answer held a usable time; 0
    // or less falls back to the device's clock.
    const bool usesServerTime = platform::Store().HasKey("isSaveServerTime") && serverTime > 0;
    // Computed in doubles so that extreme saved times cannot overflow. A stamp 100 seconds old
    // leaves the interval minus 100.
    const double left = static_cast<double>(platform::Store().GetLong("lastLogoutSec")) + kLoginBonusIntervalSec -
                        static_cast<double>(usesServerTime ? serverTime : GetUnixTime());
    // An overdue bonus gives 0 instead of a negative wait, and the upper limit keeps the cast
    // within an int.
    return static_cast<int>(std::clamp<double>(left, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void LoadRank(Action callBack) {
    // At 299 seconds the ranks already saved have to do and `callBack` runs at once; at 300 the
    // server is asked again.
    if (GameTime() - _rankLastLoadTime < kRankIntervalSec) {
        if (callBack) callBack();
        return;
    }
    // Set when asking, not when the answer comes, so calls made while a request is under way do
    // not send another.
    _rankLastLoadTime = GameTime();
    const auto onAnswer = [callBack = std::move(callBack)](const std::string& text) {
        doLineCSV(text, StoreRank);
        if (callBack) callBack();
    };
    LoadServer(SignedServerUrl("getMyRank.php", GetUnixTime()), RankForm(), {.callBack = onAnswer});
}

void LoadRanking(std::function<void(const std::string&, std::int64_t)> callBack) {
    platform::FormFields form = RankForm();
    form.emplace_back("quest", std::to_string(LoadLocalInt("endQuestCount")));
    const auto onAnswer = [callBack = std::move(callBack)](const std::string& text) {
        // The first line is the server's time and the rest is the ranking: "T\nA\nB" gives the
        // ranking "A\nB" and converts "T". Without a line break the whole text is taken as the
        // time and the ranking is empty.
        const std::size_t lineEnd = text.find('\n');
        // `callBack` is not tested as it is in LoadRank, so callers have to pass one that can be
        // called.
        callBack(lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1), ConvertTime(text.substr(0, lineEnd)));
    };
    LoadServer(SignedServerUrl("loadRankingAndTime.php", GetUnixTime()) + "&lang=" + URLencode(LoadLocal("lang")), form,
               {.callBack = onAnswer});
}

void ShowSeisekiText(ObjectHandle seisekiPanel) {
    if (!seisekiPanel) return;
    if (Main::_isGame) {
        ShowFooterLongBanner();
    } else {
        // Has to come before RecordText, which prints both values: outside the game the row reads
        // 8/8.
        Player::_hp = Player::_maxHp = kHpOutsideGame;
    }
    DeleteAddBtn();
    ShowLanguageChild(seisekiPanel->FindChild("TitleCanvas"), "SeisekiTitle");

    const auto scroll = seisekiPanel->FindChild("Scroll View")->GetComponent<ui::ScrollView>();
    const ObjectHandle content = seisekiPanel->FindChild("Scroll View/Viewport/Content");
    // Kept for the answer, which writes the same text again with the waiting time in place of
    // "Loading..", so the figures stay those of the opening.
    const std::string record = RecordText();
    SetTxt("Text", record + "Loading..", content);
    SetTxt("Text2", "Load rainking..", content);

    LoadRanking([=](const std::string& ranking, std::int64_t serverTime) {
        // The panel can be gone by the time the answer comes. `scroll` belongs to the same panel
        // and is used only past this test.
        if (!content) return;
        SetTxt("Text", record + GetSecToStrTime(SecToNextBonus(serverTime)), content);
        SetTxt("Text2", ranking, content);
        // The last line has no line break after it, hence the 1: 29 breaks make 30 lines and a
        // height of 22 * 30 + 20 = 680 units.
        const auto lineCount = static_cast<float>(std::ranges::count(ranking, '\n') + 1);
        scroll->Content()->SetHeight(kRankingLineUnits * lineCount + kRankingMarginUnits);
        scroll->SetOffset(0);
    });
}

}  // namespace Com
