/*
 * Answers the game's HTTP requests from state held in memory, and bundle requests from a folder on
 * disk. Handle passes paths under "dl/" to Download; any other path is looked up in kRoutes,
 * checked by Accepts and answered by the route's method while _mutex is held. Upload fills the
 * standings that OwnRanks, RankingText and Ranking read, while Grant and Announce leave text for
 * Compensate and Upload to send. The mutex is not recursive, so a route's method must not call
 * Handle, Grant or Announce.
 */
#include "server/game_server.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "platform/net/cipher.h"
#include "server/pages.h"

namespace server {
namespace {

using platform::HttpAnswer;

constexpr std::string_view kDownloadFolder = "dl/";
constexpr std::size_t kRankingTextPlaces = 20;

/// Where the figures lie in an upload's enciphered copy of the scores.
enum ScoreCopy { kCoins = 1, kGems = 2, kSpentCoins = 3, kQuests = 5, kWins = 9, kScoreCopySize };

// Pairs the key written in the answer with the figure it ranks by. The order here is the order of
// the answer's lines.
constexpr std::pair<std::string_view, Figure> kOwnRanks[] = {
    {"coinRank", &Score::coins}, {"gemRank", &Score::gems}, {"consumeCoinRank", &Score::spentCoins}};

HttpAnswer Html(std::string page) { return {.body = std::move(page), .contentType = "text/html; charset=utf-8"}; }

HttpAnswer NotFound() { return {404, "Not found"}; }

/// A name must neither break a line of the ranking text nor carry tags into the label that shows it.
std::string PlainName(std::string name) {
    // The parameter is unsigned so that the bytes of UTF-8 names, 0x80 and up, do not turn
    // negative and count as below ' '. "A<b>" followed by a line break becomes "Ab".
    std::erase_if(name, [](unsigned char c) { return c < ' ' || c == '<' || c == '>'; });
    return name;
}

}  // namespace

// One row of the routing table: the exact file name, what a request must prove, and the method
// that answers it.
struct GameServer::Route {
    std::string_view file;
    Proof proof;
    HttpAnswer (GameServer::*answer)(const Request&);
};

// clang-format off
const GameServer::Route GameServer::kRoutes[] = {
    {"login.php",              Proof::UrlToken,   &GameServer::Login},
    {"api.php",                Proof::BothTokens, &GameServer::Upload},
    {"hoten.php",              Proof::GrantToken, &GameServer::Compensate},
    {"getMyRank.php",          Proof::BothTokens, &GameServer::OwnRanks},
    {"loadRankingAndTime.php", Proof::BothTokens, &GameServer::RankingText},
    {"showRanking.php",        Proof::UrlToken,   &GameServer::Ranking},
    {"showSeiseki.php",        Proof::UrlToken,   &GameServer::ReportCard},
    {"staffroll.php",          Proof::None,       &GameServer::StaffRoll},
};
// clang-format on

GameServer::GameServer(platform::BuildSettings settings, std::filesystem::path downloadDir, engine::Calendar calendar)
    : _settings(std::move(settings)), _downloadDir(std::move(downloadDir)), _calendar(std::move(calendar)) {}

HttpAnswer GameServer::Handle(const Request& request) {
    if (request.file.starts_with(kDownloadFolder)) return Download(request.file.substr(kDownloadFolder.size()));

    // The match is exact and case-sensitive, on the path without its query. An unknown name gets
    // 404 before any token is looked at.
    const Route* route = std::ranges::find(kRoutes, request.file, &Route::file);
    if (route == std::end(kRoutes)) return NotFound();
    if (!Accepts(route->proof, request)) return {403, "Forbidden"};

    // Taken after the token check, which reads constant members alone, so a refused request never
    // waits here. It covers the whole answer because Upload changes _standings and Compensate
    // changes _grants.
    const std::lock_guard lock(_mutex);
    return (this->*route->answer)(request);
}

// Records for one uid pile up, a line each, and leave together: "coin\t500" and then "gem\t5" are
// held as "coin\t500\ngem\t5\n".
void GameServer::Grant(const std::string& uid, std::string_view record) {
    const std::lock_guard lock(_mutex);
    _grants[uid] += fmt::format("{}\n", record);
}

void GameServer::Announce(std::string_view record) {
    const std::lock_guard lock(_mutex);
    _announcements += fmt::format("{}\n", record);
}

bool GameServer::Accepts(Proof proof, const Request& request) const {
    const bool hasUrlToken = request.query.Text("p") == _settings.urlToken;
    const std::string uid = request.query.Text("uid");
    switch (proof) {
        case Proof::None: return true;
        case Proof::UrlToken: return hasUrlToken;
        case Proof::BothTokens: return hasUrlToken && request.form.Text("p") == _settings.formToken;
        // Leaves the switch for the check below, which needs the uid twice: plain in the query and
        // enciphered in the form.
        case Proof::GrantToken: break;
    }
    // The uid must not be empty, because Decipher also gives "" for text it cannot read, and the
    // two would then compare equal.
    return request.query.Text(_settings.grantTokenName) == _settings.grantToken && !uid.empty() &&
           Decipher(request.form.Text("uid")) == uid;
}

HttpAnswer GameServer::Login(const Request&) { return {.body = CodedTime()}; }

HttpAnswer GameServer::Upload(const Request& request) {
    // The views in `figures` point into this string, so it has to outlive them.
    const std::string copy = Decipher(request.form.Text("dataDovrin"));
    const std::vector<std::string_view> figures = engine::Split(copy, '\t');
    // Exactly ten fields are expected, as kWins is 9 and kScoreCopySize follows it. The check must
    // come before `figure` indexes the list.
    if (figures.size() != kScoreCopySize) return {400, "Bad request"};

    // A field that is no number counts as 0 and does not fail the upload. Fields without a name in
    // ScoreCopy are ignored.
    const auto figure = [&](ScoreCopy index) { return engine::ParseNumber<std::int64_t>(figures[index]).value_or(0); };
    // The braces fill Score by position, so the order is that of its members (name, quests, coins,
    // gems, spent coins, wins) and not that of ScoreCopy.
    _standings.Record(request.form.Text("uid"), {request.form.Text("charaName"), figure(kQuests), figure(kCoins),
                                                 figure(kGems), figure(kSpentCoins), figure(kWins)});
    return {.body = "login\tok\n" + _announcements};
}

HttpAnswer GameServer::Compensate(const Request& request) {
    // extract takes the entry out of the map as it reads it, so a second request finds nothing and
    // gets an answer without a body.
    const auto grant = _grants.extract(request.query.Text("uid"));
    if (!grant) return {};

    // The check line comes first, then the records, each already ended by a line break from Grant.
    const std::string plain = fmt::format("{}\n{}", _settings.checkLine, grant.mapped());
    return {.body = platform::ToBase64(platform::Encipher(plain, _settings.cipherKey, _settings.cipherIv).value())};
}

HttpAnswer GameServer::OwnRanks(const Request& request) {
    HttpAnswer answer;
    for (const auto& [key, figure] : kOwnRanks) {
        // A count of 0 leaves the asker's place alone in the result. Rank includes the asker even
        // for an unknown uid, so [0] exists.
        const Place own =
            _standings.Rank(figure, 0, request.form.Text("uid"), Score::FromFields(request.form), true)[0];
        answer.body += fmt::format("{}\t{}\n", key, own.rank);
    }
    return answer;
}

// The first line is the coded time. Each place follows on its own line, such as "3. Satomi  120",
// up to 20 of them and one more if the asker stands lower.
HttpAnswer GameServer::RankingText(const Request& request) {
    HttpAnswer answer{.body = CodedTime()};
    for (const Place& place : _standings.Rank(&Score::quests, kRankingTextPlaces, request.form.Text("uid"),
                                              Score::FromFields(request.form), request.query.Text("lang") != "jp")) {
        answer.body += fmt::format("\n{}. {}  {}", place.rank, PlainName(place.name), place.figure);
    }
    return answer;
}

HttpAnswer GameServer::Ranking(const Request& request) { return Html(RankingPage(request.query, _standings)); }
HttpAnswer GameServer::ReportCard(const Request& request) { return Html(ReportCardPage(request.query)); }
HttpAnswer GameServer::StaffRoll(const Request& request) { return Html(StaffRollPage(request.query)); }

// The request is only ever compared with the names of the folder's files, so it cannot lead anywhere else. All
// platforms get the same bundles.
HttpAnswer GameServer::Download(std::string_view path) const {
    // Both prefixes are tried in turn, so "Android/stage.bundle" and "iOS/stage.bundle" come down
    // to the same name.
    for (const std::string_view platformFolder : {"Android/", "iOS/"}) {
        if (path.starts_with(platformFolder)) path.remove_prefix(platformFolder.size());
    }
    // The extension is dropped here and stem() drops it from the file, so the two may differ in
    // it. Without a dot, rfind gives npos and the whole path is the name.
    const std::string_view name = path.substr(0, path.rfind('.'));

    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries, and the request ends
    // in 404 instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(_downloadDir, error)) {
        if (entry.path().stem() == name && entry.is_regular_file()) {
            return {.body = engine::ReadFile(entry.path()), .contentType = "application/octet-stream"};
        }
    }
    return NotFound();
}

// Takes the calendar's milliseconds down to whole seconds and swaps the digits 1 to 9 for letters;
// 0 stays. 1700000000123 becomes "1700000000", whose 1 turns into timeLetters[0] and 7 into
// timeLetters[6]. The setting must hold nine letters.
std::string GameServer::CodedTime() const {
    std::string text = std::to_string(_calendar() / 1000);
    for (char& digit : text) {
        if (digit >= '1' && digit <= '9') digit = _settings.timeLetters[digit - '1'];
    }
    return text;
}

std::string GameServer::Decipher(std::string_view base64) const {
    const std::string bytes = platform::FromBase64(base64).value_or("");
    const std::string padded = platform::Decipher(bytes, _settings.cipherKey, _settings.cipherIv).value_or("");
    // Cuts at the first NUL, where the padding begins. If there is none, find gives npos and the
    // whole text is kept.
    return padded.substr(0, padded.find('\0'));
}

}  // namespace server
