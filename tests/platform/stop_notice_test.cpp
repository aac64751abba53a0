#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/end_requests.h"
#include "platform/window.h"

namespace {

TEST(StopNoticeTest, LinesBreakBetweenWordsAndBetweenJapaneseCharacters) {
    struct Case {
        std::string_view sentence;
        std::size_t width;
        std::string_view lines;
    };
    const Case cases[] = {
        {"The saved game /tmp/a/save.db cannot be opened just now.", 20,
         "The saved game\n/tmp/a/save.db\ncannot be opened\njust now."},
        {"a  b", 20, "a b"},
        {"a /a/very/long/folder/name b", 8, "a\n/a/very/long/folder/name\nb"},
        {"いまはセーブデータ /tmp/a/save.db を開けません。", 16,
         "いまはセーブデー\nタ\n/tmp/a/save.db\nを開けません。"},
        {"ほかのプログラムが、使用中です。", 8, "ほかのプ\nログラム\nが、使用\n中です。"},
    };
    for (const auto& [sentence, width, lines] : cases) {
        EXPECT_EQ(platform::BreakIntoLines(sentence, width), lines) << sentence;
    }
}

/// The status of a child that runs `play` with the game's watch for requests to end, once it has been sent `signal`;
/// -1 if it is still there after some seconds. `play` writes to the pipe it is given once it is ready for the signal.
int StatusAfter(int signal, const std::function<void(int ready)>& play) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        play(ends[1]);
        _exit(0);
    }
    close(ends[1]);
    char ready = 0;
    if (read(ends[0], &ready, 1) == 1) kill(child, signal);
    close(ends[0]);
    int status = 0;
    for (int tries = 0; tries < 500; ++tries) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

void Ready(int pipe) {
    if (write(pipe, "!", 1) != 1) _exit(100);
}

/// As the game starts, whatever the test's own process does with the signals.
void Watch() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
    platform::WatchForEndRequests();
}

// A session that ends, Ctrl+C or a closed terminal ends play as closing the window does, and a box, whose own loop
// hears no signal, at once with the status that the game would have had.
TEST(StopNoticeTest, ARequestToEndEndsPlayAndABoxAtOnce) {
    constexpr int kPlayed = 3;
    constexpr int kBoxStatus = 7;
    const auto play = [](int pipe) {
        Watch();
        Ready(pipe);
        while (!platform::IsEndRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        _exit(kPlayed);
    };
    const auto box = [](int pipe) {
        Watch();
        platform::RunUnlessEndRequested(kBoxStatus, [pipe] {
            Ready(pipe);
            for (;;) pause();
        });
    };
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        EXPECT_EQ(StatusAfter(signal, play), kPlayed);
        EXPECT_EQ(StatusAfter(signal, box), kBoxStatus);
    }

    // Asked before, the box is not shown at all.
    EXPECT_EQ(StatusAfter(SIGCONT,
                          [](int pipe) {
                              Watch();
                              raise(SIGTERM);
                              platform::RunUnlessEndRequested(kBoxStatus, [] { _exit(1); });
                              Ready(pipe);
                          }),
              0);
    // A signal that the game was started to ignore stays ignored.
    EXPECT_EQ(StatusAfter(SIGHUP,
                          [](int pipe) {
                              std::signal(SIGHUP, SIG_IGN);
                              platform::WatchForEndRequests();
                              Ready(pipe);
                              std::this_thread::sleep_for(std::chrono::milliseconds(100));
                              if (platform::IsEndRequested()) _exit(1);
                          }),
              0);
}

}  // namespace
