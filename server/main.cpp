/*
 * Runs the game server as a program of its own. main reads the options, and Serve sets up a
 * GameServer, puts an HttpListener before it and sleeps until SIGINT or SIGTERM.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/files.h"
#include "platform/device.h"
#include "server/game_server.h"
#include "server/http_listener.h"

namespace {

struct Options {
    int port = 8570;
    std::string downloadDir = engine::InstalledShareDir() / "downloads";
    std::vector<std::string> settings;
    std::vector<std::tuple<std::string, std::string, std::string>> grants;
    std::string notice;
    std::string noticeLink;
    std::string latestVersion;
};

void Serve(const Options& options) {
    // Blocked before any thread starts, so that all inherit it and only the wait below takes them.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    for (const int signal : {SIGINT, SIGTERM}) sigaddset(&quitSignals, signal);
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    // Declared before the listener, whose handler refers to it, so that it is destroyed after the
    // listener has stopped. Grants and notices go in before the first request can arrive.
    server::GameServer game(platform::BuildSettings::Configured(options.settings), options.downloadDir,
                            platform::SystemUnixMillis);
    // "--grant u1 coin 500" becomes the record "coin\t500" for u1.
    for (const auto& [uid, record, value] : options.grants) game.Grant(uid, fmt::format("{}\t{}", record, value));
    if (!options.notice.empty()) {
        // The link is a third field, and its tab is left out along with it.
        game.Announce("notice\t" + options.notice + (options.noticeLink.empty() ? "" : '\t' + options.noticeLink));
    }
    if (!options.latestVersion.empty()) game.Announce("latestVer\t" + options.latestVersion);

    const server::HttpListener listener(options.port,
                                        [&](const server::Request& request) { return game.Handle(request); });
    // With port 0 this is where the caller learns the port. endl flushes, so a program reading
    // through a pipe gets the address at once.
    std::cout << listener.BaseUrl() << std::endl;

    int received = 0;
    // The blocked signal is taken here and not by a handler, so Serve returns normally and the
    // destructors run.
    sigwait(&quitSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli("A stand-in for Quorvel's game server, on the loopback address. It prints its base address.");
    cli.add_option("--port", options.port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
    // The check applies to a folder that is given. The default is not checked, and if it is absent
    // downloads get 404.
    cli.add_option("--downloads", options.downloadDir, "The folder of bundles")->check(CLI::ExistingDirectory);
    cli.add_option("--setting", options.settings, "Overrides a build setting")->type_name("NAME=VALUE");
    cli.add_option("--grant", options.grants, "Compensation, sent once")->type_name("UID RECORD VALUE");
    CLI::Option* notice = cli.add_option("--notice", options.notice, "Shown once to every player");
    // A link without a notice is refused while parsing.
    cli.add_option("--notice-link", options.noticeLink, "Offered with the notice")->needs(notice);
    cli.add_option("--latest-version", options.latestVersion, "Shown beside the installed version");
    // Returns from main on a bad option, and also after --help.
    CLI11_PARSE(cli, argc, argv);

    try {
        Serve(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
