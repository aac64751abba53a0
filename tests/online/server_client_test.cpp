/*
 * Plays the game against the test's server and checks both sides of the exchange: what the game
 * sends, from the upload to the query of a page, and what it makes of the answers, such as
 * notices, grants, ranks and pages. Requests are read back from the server's log and opened links
 * from platform::Links. Answers arrive while the game runs, so the tests let game time pass before
 * they look. The last tests make the server unreachable, slow or senseless and expect the coins to
 * stay as they were.
 */
#include <climits>

#include <fmt/core.h>

#include "core/main.h"
#include "core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"
#include "game/game_manager.h"
#include "home/edit_manager.h"
#include "online/banner_manager.h"
#include "online/grants.h"
#include "online/online_fixture.h"
#include "online/pages.h"
#include "online/records.h"
#include "online/text_cipher.h"
#include "online/upload.h"
#include "platform/links.h"
#include "platform/web/web_view.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Joins the names in the order the fields hold them, with a space between, so one comparison
// checks both presence and order: fields d and p give "d p".
std::string NamesOf(const server::Fields& fields) {
    std::string names;
    for (const auto& [name, value] : fields.All()) names += (names.empty() ? "" : " ") + name;
    return names;
}

TEST_F(OnlineTest, TheUploadHasItsFieldsInOrderAndAnEncipheredCopyOfTheScores) {
    PresetReturningPlayer();
    // These characters have a meaning in form encoding or lie outside ASCII, so the name arrives
    // whole only if it was encoded and decoded correctly.
    Store().SetString("charaName", "A&B=C+あ");
    Store().SetInt("winCount", 7);
    EnterHome();
    Game().Suspend();
    Game().Wait(0.5);

    const auto uploads = RequestsFor("api.php");
    std::vector<std::string> events;
    for (const server::Request& upload : uploads) events.push_back(upload.form.Text("event"));
    ASSERT_THAT(events, ElementsAre("-Splash", "Splash-EditManager", "EditManager-suspend"));

    const server::Request& last = uploads.back();
    EXPECT_EQ(NamesOf(last.query), "d p");
    EXPECT_EQ(NamesOf(last.form),
              "coin gem consumeCoin questEnd p firstBoot bootCount sendTime uid charaName rewardVideo totalPlayTime "
              "inGameDate quality Volume lang gameOverCount retry retire larger smaller device os ver isIOS Memory "
              "event dataDovrin");
    EXPECT_EQ(last.form.Text("charaName"), "A&B=C+あ");
    // The deciphered copy is tab-separated and repeats values held elsewhere, among them the d of
    // the query, the 1000 coins, the 10 gems and, at the end, the win count of 7. The comparison
    // is of C strings, so it ends at the first NUL.
    EXPECT_STREQ(
        Com::DecryptString(last.form.Text("dataDovrin"))->c_str(),
        fmt::format("{}\t1000\t10\t0\t1\t{}\t0\t0\t0\t7", last.query.Text("d"), Store().GetInt("endQuestCount"))
            .c_str());

    const std::string log = engine::ReadFile(_dataDir.Path() / "quorvel.log");
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(platform::Settings().urlToken)));
}

TEST_F(OnlineTest, ANoticeWaitsForTheHomeSceneAndItsLinkMustBeAWebAddress) {
    // The link is also the store key that marks a notice as seen, as the last check of this test
    // shows. A link of coin would then set the player's coins to 1, so it must neither open nor be
    // stored.
    _server.Announce("notice\tSports day<br>is here\tcoin");
    _server.Announce("latestVer\t99.5");
    EnterHome();
    ASSERT_TRUE(Shows("Sports day\nis here"));
    EXPECT_TRUE(Shows("Latest99.5"));
    Game().TapText("SEE");
    EXPECT_EQ(Store().GetInt("coin"), 1000);
    EXPECT_THAT(platform::Links().Opened(), IsEmpty());

    Com::SaveSaver("again");
    EXPECT_FALSE(WaitForText("Sports day", 1));

    _server.Announce("notice\tNew page\thttps://example.org/news");
    Com::SaveSaver("again");
    ASSERT_TRUE(WaitForText("New page"));
    Game().TapText("SEE");
    EXPECT_THAT(platform::Links().Opened(), ElementsAre("https://example.org/news"));
    EXPECT_EQ(Store().GetInt("https://example.org/news"), 1);
}

TEST_F(OnlineTest, AGrantArrivesOnceAndOpensTheAdFreeWindow) {
    // Starting from 1000 coins and 10 gems, the first record leaves 500 coins and puts 500 in
    // consumeCoin. The second would overflow with 10 + 2147483647 and stops at INT_MAX, and the
    // third is no number and is dropped.
    for (const std::string& record : {"coin\t-500"s, "gem\t2147483647"s, "adsRate\tmany"s, "info_en\tSorry!"s,
                                      fmt::format("removeAdsEndTime\t{}", kNowUnixSec + 3600)}) {
        _server.Grant(kUid, record);
    }
    EnterHome();
    Com::LoadHoten();
    ASSERT_TRUE(WaitForText("Sorry!"));
    Game().TapText("OK");
    EXPECT_EQ(Store().GetInt("consumeCoin"), 500);
    EXPECT_EQ(Store().GetInt("gem"), INT_MAX);
    EXPECT_FALSE(Store().HasKey("adsRate"));

    Com::LoadHoten();
    ASSERT_TRUE(WaitForText("no supplementary data"));
    EXPECT_EQ(Store().GetInt("coin"), 500);

    // Within the hour granted, the interstitial's callback runs before the call returns and no
    // footer appears. Once 3600 seconds are skipped the footer is back, while IsKakin still holds.
    bool isOver = false;
    BannerManager::ShowInterstitialBanner([&] { isOver = true; });
    EXPECT_TRUE(isOver);
    EXPECT_FALSE(BannerManager::ShowFooterBanner());

    Game().Skip(3600);
    EXPECT_TRUE(BannerManager::ShowFooterBanner());
    EXPECT_TRUE(Com::IsKakin());
}

TEST_F(OnlineTest, TheThreePagesShowAndClose) {
    PresetReturningPlayer();
    // The ampersand, equals sign and hash would split or cut a query if they were sent bare. On
    // the page the name's ampersand is expected in its full-width form, while the uid has to
    // arrive unchanged.
    Store().SetString("charaName", "Mia&Leo Ko");
    Store().SetString("uid", "a&p=x#");
    ASSERT_NO_FATAL_FAILURE(EnterGame());

    const std::pair<void (*)(), const char*> pages[] = {{Com::ShowRanking, "Mia＆Leo Ko"},
                                                        {Com::ShowSeiseki, "2024/04/01 09:08:07"},
                                                        {Com::ShowStaffrollPage, "Starring"}};
    for (const auto& [show, text] : pages) {
        show();
        EXPECT_TRUE(Shows("Now Loading..."));
        ASSERT_TRUE(WaitForText(text));
        EXPECT_TRUE(GameManager::_isUI);

        Game().TapText("[x] CLOSE");
        EXPECT_FALSE(platform::Web().IsVisible());
        EXPECT_FALSE(GameManager::_isUI);
    }

    Com::ShowRanking();
    ASSERT_TRUE(WaitForText("Quests cleared"));
    EXPECT_FALSE(Shows("take part too"));
    // The pointer goes down at 650 and is dragged up to 10, past 600 on the way, which scrolls to
    // text that was out of sight before.
    Game().Pointer(engine::PointerEvent::Kind::Down, {640, 650});
    for (const float y : {600, 10}) Game().Pointer(engine::PointerEvent::Kind::Move, {640, y});
    EXPECT_TRUE(Shows("take part too")) << "the page scrolls";

    const server::Fields query = RequestsFor("showRanking.php").at(0).query;
    EXPECT_EQ(NamesOf(query),
              "uid v d p lang charaName hp maxHp firstBootDate playTime inGameDate winCount coin consumeCoin gem quest "
              "allQuestCount isIOS");
    EXPECT_EQ(query.Text("uid"), "a&p=x#");
    EXPECT_EQ(query.Text("firstBootDate"), "2024／04／01　09：08：07");
}

TEST_F(OnlineTest, ALateAnswerDoesNotReplaceANewerPage) {
    EnterHome();
    // The slow server holds back the ranking's answer and lets it go when the newer page is
    // already up. Tapping that page's link then proves that it is still the one shown.
    SetHealth(Health::Slow);
    Com::ShowRanking();
    Game().Wait(0.5);
    Com::ShowWebView("https://example.org/a/b?c", "<p>A newer page with <a href='next'>a link</a></p>");
    SetHealth(Health::Sound);
    Game().Wait(1);

    Game().TapText("a link");
    EXPECT_THAT(platform::Links().Opened(), ElementsAre("https://example.org/a/next"));
    Game().Tap("BtnCloseWebView");
    EXPECT_FALSE(platform::Web().IsVisible());
}

TEST_F(OnlineTest, ALinkOfAPageIsResolvedByTheAddressRulesAndOpensOnlyOnATap) {
    struct Case {
        std::string_view href;
        std::string_view opened;  ///< Empty when nothing opens.
    };
    // Resolved against a page with path a/b and query c: next replaces b, ?d keeps b and replaces
    // the query, /top replaces the whole path, and two leading slashes replace the host as well.
    // Schemes other than http and https, and addresses with no host, open nothing.
    constexpr Case kCases[] = {
        {"//elsewhere.example/p?q", "https://elsewhere.example/p?q"},
        {"/top", "https://example.org/top"},
        {"?d", "https://example.org/a/b?d"},
        {"next", "https://example.org/a/next"},
        {"http://plain.example/", "http://plain.example/"},
        {"javascript:alert(1)", ""},
        {"ftp://files.example/", ""},
        {"//", ""},
        {"///nohost", ""},
    };
    std::string page;
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        page += fmt::format("<p><a href='{}'>Link {}</a></p>", kCases[i].href, i);
    }
    EnterHome();
    Com::ShowWebView("https://example.org/a/b?c", page);
    Game().Wait(0.5);
    EXPECT_THAT(platform::Links().Opened(), testing::IsEmpty());

    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(kCases[i].href);
        const std::size_t before = platform::Links().Opened().size();
        Game().TapText(fmt::format("Link {}", i));
        const std::vector<std::string>& opened = platform::Links().Opened();
        if (kCases[i].opened.empty()) {
            EXPECT_EQ(opened.size(), before);
        } else {
            ASSERT_EQ(opened.size(), before + 1);
            EXPECT_EQ(opened.back(), kCases[i].opened);
        }
    }
}

// Hundreds of links share the name "PageLink", and only the last shows.
TEST_F(OnlineTest, ATapByANameThatHundredsOfObjectsShareReachesTheOneThatShows) {
    constexpr int kLinks = 900;
    std::string page;
    for (int i = 0; i < kLinks; ++i) {
        // The tall block pushes the last link far below the others, so at the end of the scroll it
        // is the one in view and the other 899 are out of sight.
        if (i == kLinks - 1) page += "<div style='height: 2000px'></div>";
        page += fmt::format("<a href='/{}'>Link {}</a> ", i, i);
    }
    EnterHome();
    Com::ShowWebView("https://example.org/", page);
    const auto scroll = Game().Object("WebView/PageScroll")->GetComponent<engine::ui::ScrollView>();
    scroll->SetOffset(scroll->MaxOffset());
    Game().Wait(0.1);
    ASSERT_FALSE(Shows("Link 0"));

    Game().Tap("PageLink");
    EXPECT_THAT(platform::Links().Opened(), ElementsAre(fmt::format("https://example.org/{}", kLinks - 1)));
}

TEST_F(OnlineTest, APageTooLargeToLayOutQuicklyShowsItsStartAndSaysSo) {
    const auto repeat = [](std::string_view text, int count) {
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += text;
        return repeated;
    };
    // Three ways to be too large: about 950,000 characters of running text, made of 35185 copies
    // of 27 characters, then lists nested 2000 deep, then blocks nested 1990 deep. The note about
    // the missing part is looked for at the end of the scroll.
    const std::string pages[] = {
        "<p>Rankings " + repeat("lorem ipsum dolor sit amet ", 950'000 / 27) + "</p>",
        "<p>Rankings</p>" + repeat("<ul><li>level", 2000) + repeat("</li></ul>", 2000),
        "<p>Rankings</p>" + repeat("<div>level", 1990) + repeat("</div>", 1990),
    };
    EnterHome();
    for (const std::string& page : pages) {
        Com::ShowWebView("https://example.org/", page);
        Game().Wait(0.1);
        EXPECT_TRUE(Shows("Rankings"));
        EXPECT_FALSE(Shows("Network error"));
        const auto scroll = Game().Object("WebView/PageScroll")->GetComponent<engine::ui::ScrollView>();
        scroll->SetOffset(scroll->MaxOffset());
        Game().Wait(0.1);
        EXPECT_TRUE(Shows("Part of this page is too large to show."));
    }
    Com::ShowWebView("https://example.org/", "<p>A short page</p>");
    Game().Wait(0.1);
    EXPECT_FALSE(Shows("too large to show"));
}

TEST_F(OnlineTest, APageIsLaidOutOnceForEachSizeOfTheView) {
    EnterHome();
    Com::ShowWebView("https://example.org/", "<p>A page of a few words</p>");
    const ObjectHandle content = Game().Object("WebView/PageScroll/Viewport/Content");
    // Gives the layout time to follow a new size, then returns the active child of the content, or
    // an empty handle if none is active. Comparing these handles tells whether a size was laid out
    // anew or an earlier sheet was shown again.
    const auto shownSheet = [&] {
        Game().Wait(0.1);
        const auto& sheets = content->Children();
        const auto active = std::ranges::find_if(sheets, [](const auto* sheet) { return sheet->IsActive(); });
        EXPECT_EQ(std::ranges::count_if(sheets, [](const auto* sheet) { return sheet->IsActive(); }), 1);
        return active == sheets.end() ? ObjectHandle() : ObjectHandle(**active);
    };
    engine::ui::Rect& view = Game().Object("WebView/PageScroll")->GetComponent<engine::ui::ScrollView>()->Layout();
    const Vec2 fullSize = view.Size();
    const ObjectHandle full = shownSheet();
    EXPECT_EQ(shownSheet(), full);

    view.SetSize(fullSize * 0.6f);
    const ObjectHandle small = shownSheet();
    EXPECT_NE(small, full);
    EXPECT_EQ(shownSheet(), small);

    view.SetSize(fullSize);
    EXPECT_EQ(shownSheet(), full);
    view.SetSize(fullSize * 0.6f);
    EXPECT_EQ(shownSheet(), small);
    EXPECT_TRUE(Shows("A page of a few words"));
}

TEST_F(OnlineTest, TheRecordPanelAndTheRanksComeFromTheServer) {
    EnterHome();
    Store().SetBool("isSaveServerTime", true);
    _serverUnixSec += 3600;
    EditManager::_Seiseki->SetActive(true);
    Com::ShowSeisekiText(EditManager::_Seiseki);
    // The next bonus comes a day after the last stamp, and the server is one hour on, so 24 - 1
    // leaves 23 hours.
    EXPECT_TRUE(WaitForText("NextLoginBonuse:23:00:00"));
    EXPECT_TRUE(Shows("1. Golden Bear"));

    Com::LoadRank();
    EXPECT_TRUE(WaitUntil([&] { return Store().GetInt("coinRank") == 7; }));
    Com::LoadRank();
    Game().Wait(0.5);
    EXPECT_EQ(RequestsFor("getMyRank.php").size(), 1u);
}

class SickServerTest : public OnlineTest, public testing::WithParamInterface<OnlineTest::Health> {};

TEST_P(SickServerTest, NothingSticksAndNoCoinIsLost) {
    PresetReturningPlayer();
    Store().SetBool("isSaveServerTime", true);
    // The last stamp lies a full day back, so a bonus is due at launch whichever clock decides.
    Store().SetLong("lastLogoutSec", kNowUnixSec - 86400);
    ASSERT_TRUE(WaitForText("", 1));
    SetHealth(GetParam());
    ASSERT_TRUE(WaitForScene("Start"));

    // With no answer the device's clock decides, after three seconds.
    EXPECT_EQ(WaitForText("login bonuse", 2.5), GetParam() == Health::Rubbish);
    // The two waits add up to 3.5 seconds, which takes in the three after which the device's clock
    // decides. Rubbish still counts as an answer, so there the bonus already comes in the first
    // wait.
    ASSERT_TRUE(WaitForText("login bonuse", 1));
    Game().TapText("Close");
    const int coins = Store().GetInt("coin");
    EXPECT_THAT(coins, testing::AllOf(testing::Ge(2000), testing::Lt(3000)));

    Game().Tap("BtnSetting");
    Game().Tap("BtnHoten");
    Com::ShowRanking();
    ASSERT_TRUE(WaitForText("Network error..", 6));
    Game().TapText("[x] CLOSE");
    EXPECT_FALSE(platform::Web().IsVisible());
    EXPECT_EQ(Shows("doesn't seem to be connecting"), GetParam() == Health::Down);
    EXPECT_TRUE(WaitUntil([&] { return Game().Object("BtnHoten")->IsActive(); }, 6));
    // The rubbish answer contains a line that would take 9 coins away, so an unchanged total shows
    // that it was not applied.
    EXPECT_EQ(Store().GetInt("coin"), coins);

    // The motions could not be downloaded.
    if (GetParam() == Health::Down) Game().Warnings();
}

// In the same order as the values below, because a test's name is picked by the index of its
// value.
constexpr const char* kHealthNames[] = {"Down", "Slow", "Rubbish"};

INSTANTIATE_TEST_SUITE_P(Online, SickServerTest,
                         testing::Values(OnlineTest::Health::Down, OnlineTest::Health::Slow,
                                         OnlineTest::Health::Rubbish),
                         [](const auto& info) { return kHealthNames[info.index]; });

}  // namespace
