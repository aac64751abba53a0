/*
 * Shows the server's pages or given HTML in the web view, and builds the queries that describe the
 * player. ShowWebView sets the view's handlers, then loads the HTML it was given or has FetchPage
 * download the page and hand it over as text; failed or very short answers end in ShowErrorPage.
 * `_pageRequestId` ties a download to the showing it was made for. Close the view through
 * HideWebView, which also retires that id and clears `GameManager::_isUI`.
 */
#include "online/pages.h"

#include "catalogues/quest.h"
#include "core/device.h"
#include "core/main.h"
#include "core/save.h"
#include "core/text.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/game_manager.h"
#include "online/banner_manager.h"
#include "online/grants.h"
#include "online/server_client.h"
#include "online/unix_time.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/save_store.h"
#include "platform/web/page_links.h"
#include "platform/web/web_view.h"
#include "player/player.h"

namespace Com {
namespace {

using platform::Web;

/// Anything shorter is a server's error line, not a page.
constexpr int kMinPageCharacters = 200;

constexpr std::pair<std::string_view, std::string_view> kWideMarks[] = {{" ", "　"}, {":", "："}, {"/", "／"}};

/// Changes whenever the page in hand is replaced or closed, which makes its answer a late one.
int _pageRequestId = 0;

// The link carries the message scheme instead of a web address. The handler set in ShowWebView
// closes the view on any message, without reading it.
void ShowErrorPage(const std::string& url) {
    Web().LoadHtml(fmt::format("{}<a href='{}: close'>{}</a>",
                               Tr("<br>Network error..<br>Please access after a while.<br><br>",
                                  "<br>サーバーが混雑しているか、電波が不足しています。。<br>"
                                  "電波の良い場所で、少し時間を置いてアクセスしてください。<br><br>"),
                               platform::kMessageScheme, Tr("[x] CLOSE", "[x] 閉じる")),
                   url);
}

void FetchPage(const std::string& url) {
    Web().LoadHtml(
        fmt::format("<html><body style='font-size:16px;background-color:#015D3E;color:#F1F3F2;'>{}</body></html>",
                    Tr("Now Loading...", "ロードしています。。")),
        url);

    // The id is copied now and compared on arrival. If a page is fetched under id 4 and the player
    // closes it, the id becomes 5 and the answer is dropped; otherwise it could overwrite a newer
    // page.
    const auto show = [url, id = _pageRequestId](const std::string& page) {
        if (id != _pageRequestId) return;
        // 199 characters bring up the error page, 200 are shown.
        CharacterCount(page) >= kMinPageCharacters ? Web().LoadHtml(page, url) : ShowErrorPage(url);
    };
    // An empty page is below the minimum, so a failure passes the same check for lateness and ends
    // in the error page.
    const auto fail = [show] { show(""); };
    LoadServer(url, {}, {.callBack = show, .callBackError = fail, .callBackAbandoned = fail});
}

/// The server expects three marks in their full-width forms.
std::string Widen(std::string text) {
    for (const auto& [narrow, wide] : kWideMarks) text = engine::ReplaceAll(text, narrow, wide);
    return text;
}

/// What the rankings and the report card are both told.
platform::FormFields PlayerFigures() {
    const auto stored = [](std::string_view key) { return std::to_string(LoadLocalInt(key)); };
    // Has to come before the list is built, which reads the total play time from the save.
    UpdateTotalPyalTime();
    // clang-format off
    return {
        {"uid",           Widen(LoadLocal("uid"))},
        {"d",             std::to_string(GetUnixTime())},
        {"p",             platform::Settings().urlToken},
        {"lang",          Widen(LoadLocal("lang"))},
        {"charaName",     engine::ReplaceAll(LoadLocal("charaName"), "&", "＆")},
        {"hp",            fmt::format("{}", Player::_hp)},
        {"maxHp",         fmt::format("{}", Player::_maxHp)},
        {"firstBootDate", Widen(LoadLocal("firstBootDate"))},
        {"playTime",      Widen(GetSecToStrTime(LoadLocalInt("totalPlayTime")))},
        {"inGameDate",    stored("inGameDate")},
        {"winCount",      stored("winCount")},
        {"coin",          stored("coin")},
        {"consumeCoin",   stored("consumeCoin")},
        {"gem",           stored("gem")},
        {"quest",         std::to_string(Quest::GetEndQuestCount())},
        {"allQuestCount", std::to_string(Quest::GetQuestCount())},
        {"isIOS",         IsIOS() ? "1" : ""},
    };
    // clang-format on
}

void ShowServerPage(std::string_view file, const platform::FormFields& query) {
    ShowWebView(ServerUrl(file) + '?' + platform::EncodeForm(query));
}

}  // namespace

void ShowWebView(const std::string& url, const std::optional<std::string>& localHtml) {
    engine::LogInfo("ShowWebView");
    HideBanner();
    // Raised before FetchPage copies it. It is raised for local HTML as well, so that a download
    // still under way cannot replace it.
    ++_pageRequestId;

    Web().onMessage = [](const std::string&) { HideWebView(); };
    Web().onError = [url](const std::string&) { ShowErrorPage(url); };
    Web().onLoadStarted = ShowFooterBanner;
    localHtml ? Web().LoadHtml(*localHtml, url) : FetchPage(url);

    Web().SetVisible(true);
    // The view is asked again because HideWebView returns early when nothing is visible: a flag
    // set without a visible view would not be cleared there.
    if (Main::_isGame && Web().IsVisible()) GameManager::_isUI = true;
}

void HideWebView() {
    // Returning here also leaves `_isUI` alone when it was set for something other than a page.
    if (!Web().IsVisible()) return;
    ++_pageRequestId;
    Web().SetVisible(false);
    GameManager::_isUI = false;
}

void ShowRanking() {
    platform::FormFields query = PlayerFigures();
    // Puts the field second, right behind "uid". PlayerFigures never returns an empty list, so
    // begin() + 1 is valid.
    query.emplace(query.begin() + 1, "v", "2");
    ShowServerPage("showRanking.php", query);
}

void ShowSeiseki() {
    platform::FormFields query = PlayerFigures();
    // The end time is sent only while the window is open; one that has passed is left out.
    if (isRemoveAds())
        query.emplace_back("RemoveAds", Widen(FromUnixTime(platform::Store().GetLong("removeAdsEndTime"))));
    ShowServerPage("showSeiseki.php", query);
}

void ShowStaffrollPage() {
    // Unlike the other two pages, this one gets the uid as stored, without wide marks, and its
    // flags differ in case: "true" for isEn, "True" for isIOS.
    ShowServerPage("staffroll.php", {{"uid", LoadLocal("uid")},
                                     {"lang", platform::SystemLanguage()},
                                     {"isEn", _isEn ? "true" : "false"},
                                     {"isIOS", IsIOS() ? "True" : "False"}});
}

}  // namespace Com
