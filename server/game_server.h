#pragma once

#include <filesystem>
#include <mutex>

#include "engine/time/clock.h"
#include "platform/build_settings.h"
#include "platform/net/http.h"
#include "server/standings.h"

namespace server {

/// A stand-in for the game server: just what the game relies on, remembered until the process ends. It may be called
/// from several threads.
class GameServer {
public:
    GameServer(platform::BuildSettings settings, std::filesystem::path downloadDir, engine::Calendar calendar);

    platform::HttpAnswer Handle(const Request& request);

    /// Holds a record such as "coin\t500" for the player's next compensation request, and only that one.
    void Grant(const std::string& uid, std::string_view record);

    /// Adds a record such as "notice\tHello" to the answer of every upload.
    void Announce(std::string_view record);

private:
    enum class Proof { None, UrlToken, BothTokens, GrantToken };
    struct Route;
    static const Route kRoutes[];

    bool Accepts(Proof proof, const Request& request) const;

    platform::HttpAnswer Login(const Request& request);
    platform::HttpAnswer Upload(const Request& request);
    platform::HttpAnswer Compensate(const Request& request);
    platform::HttpAnswer OwnRanks(const Request& request);
    platform::HttpAnswer RankingText(const Request& request);
    platform::HttpAnswer Ranking(const Request& request);
    platform::HttpAnswer ReportCard(const Request& request);
    platform::HttpAnswer StaffRoll(const Request& request);
    platform::HttpAnswer Download(std::string_view path) const;

    std::string CodedTime() const;

    /// Without the padding; "" for what is no cipher text.
    std::string Decipher(std::string_view base64) const;

    const platform::BuildSettings _settings;
    const std::filesystem::path _downloadDir;
    const engine::Calendar _calendar;

    std::mutex _mutex;
    Standings _standings;
    std::map<std::string, std::string> _grants;
    std::string _announcements;
};

}  // namespace server
