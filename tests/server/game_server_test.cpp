/*
 * Tests the game server in two ways. The fixture calls GameServer::Handle directly, with a
 * temporary folder, fixed settings and a fixed clock, so answers can be compared exactly. The last
 * test starts the installed program as a child process, talks to it over HTTP and ends it with a
 * signal.
 */
#include "server/game_server.h"

#include <csignal>
#include <cstdio>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "platform/net/cipher.h"
#include "temp_folder.h"

namespace server {
namespace {

using platform::FormFields;
using testing::HasSubstr;
using testing::Not;

class GameServerTest : public testing::Test {
protected:
    GameServerTest() {
        engine::WriteFile(_folder.Path() / "downloads/motionbow.glb", "bundle");
        engine::WriteFile(_folder.Path() / "secret.txt", "secret");
    }

    platform::HttpAnswer Ask(std::string_view target, const FormFields& form = {}) {
        return _server.Handle({target, form});
    }

    std::string Encipher(std::string_view text) const {
        return platform::ToBase64(*platform::Encipher(text, _settings.cipherKey, _settings.cipherIv));
    }

    TempFolder _folder;
    platform::BuildSettings _settings = platform::BuildSettings::Configured(
        {"url_token=URL", "form_token=FORM", "grant_token_name=g", "grant_token=GRANT", "time_letters=abcdefghi"});
    // Members are built in the order of their declaration, so the folder and the settings must
    // stand above the server that takes them.
    GameServer _server{_settings, _folder.Path() / "downloads", [] { return std::int64_t{1234567890'000}; }};
};

TEST_F(GameServerTest, AnswersOnlyWithTheRightProofAndOnlyFromItsFolder) {
    // Each row is a request and the status it must get. The two tokens are not interchangeable:
    // URL belongs in the query and FORM in the form. For hoten.php the enciphered uid of the form
    // must match the plain one of the query. The rows under dl/ that aim at secret.txt, a file
    // that does exist beside the served folder, must read like a missing file.
    const struct {
        std::string target;
        FormFields form;
        int status;
    } cases[] = {
        {"login.php?p=URL", {}, 200},
        {"login.php?p=FORM", {}, 403},
        {"showSeiseki.php", {}, 403},
        {"getMyRank.php?p=URL", {{"p", "FORM"}}, 200},
        {"getMyRank.php?p=URL", {{"p", "URL"}}, 403},
        {"api.php?p=URL", {{"p", "FORM"}, {"dataDovrin", "rubbish"}}, 400},
        {"hoten.php?g=GRANT&uid=me", {{"uid", Encipher("me")}}, 200},
        {"hoten.php?g=GRANT&uid=me", {{"uid", Encipher("another")}}, 403},
        {"hoten.php?g=GRANT&uid=", {}, 403},
        {"hoten.php?uid=me", {{"uid", Encipher("me")}}, 403},
        {"dl/Android/motionbow", {}, 200},
        {"dl/../secret.txt", {}, 404},
        {"dl/Android/%2e%2e/secret", {}, 404},
        {"dl/" + (_folder.Path() / "secret.txt").string(), {}, 404},
        {"dl/", {}, 404},
    };
    for (const auto& [target, form, status] : cases) EXPECT_EQ(Ask(target, form).status, status) << target;
    // The clock's 1234567890000 ms are 1234567890 s. The digits 1 to 9 turn into the letters a to
    // i, and 0, which has none, stays.
    EXPECT_EQ(Ask("login.php?p=URL").body, "abcdefghi0");
}

TEST_F(GameServerTest, RanksUploadsAndEscapesWhatPlayersSay) {
    Ask("api.php?p=URL", {{"p", "FORM"},
                          {"uid", "rich"},
                          {"charaName", "<a href='x'>"},
                          {"dataDovrin", Encipher("0\t999999999\t0\t0\t1\t0\t0\t0\t0\t0")}});

    // The 999999999 uploaded above beats 888888888, which leaves the asker second.
    EXPECT_THAT(Ask("getMyRank.php?p=URL", {{"p", "FORM"}, {"uid", "me"}, {"coin", "888888888"}}).body,
                HasSubstr("coinRank\t2\n"));
    EXPECT_THAT(Ask("showRanking.php?p=URL&uid=me").body, HasSubstr("&lt;a href=&#39;x&#39;&gt;"));
    // %3Ci%3E is <i> in URL encoding, so a field copied unescaped into the page would show up as a
    // tag.
    for (const char* page : {"showRanking.php", "showSeiseki.php"}) {
        EXPECT_THAT(Ask(fmt::format("{}?p=URL&charaName=%3Ci%3E&hp=%3Ci%3E&playTime=%3Ci%3E&coin=%3Ci%3E", page)).body,
                    Not(HasSubstr("<i>")));
    }
}

TEST(ServerProgram, ServesOverHttpUntilItIsToldToStop) {
    const auto program = engine::InstalledShareDir() / "../../bin/quorvel-server";
    // The shell prints its process number and exec keeps that number for the server, so the signal
    // below reaches the server itself and not a shell around it. The server's own first output,
    // its address, follows.
    const std::string command = fmt::format("echo $$; exec '{}' --port 0 --setting url_token=URL", program.string());
    std::FILE* output = popen(command.c_str(), "r");
    int pid = 0;
    char baseUrl[128] = {};
    ASSERT_EQ(std::fscanf(output, "%d %127s", &pid, baseUrl), 2);

    platform::HttpClient http;
    const auto fetch = [&](std::string_view target, std::size_t maxBytes = platform::kMaxAnswerBytes) {
        auto transfer = http.Send({.url = std::string(baseUrl).append(target), .maxAnswerBytes = maxBytes});
        while (http.IsBusy()) std::this_thread::yield();
        return transfer;
    };
    EXPECT_THAT(fetch("showSeiseki.php?p=URL&charaName=Mia%20Ko")->Body(), HasSubstr("Mia Ko"));
    EXPECT_EQ(fetch("login.php?p=guess")->Error(), "HTTP status 403");
    EXPECT_EQ(fetch("staffroll.php", 100)->Error(), "The answer is too long");

    kill(pid, SIGTERM);
    // Zero means an ordinary exit with code 0. A process that the signal itself had killed would
    // give another value.
    EXPECT_EQ(pclose(output), 0);
    // pclose has waited for the server's end, so this request finds nobody. Its error must say
    // something, yet not repeat the token from the address.
    EXPECT_THAT(fetch("login.php?p=URL")->Error(), testing::AllOf(Not(testing::IsEmpty()), Not(HasSubstr("URL"))));
}

}  // namespace
}  // namespace server
