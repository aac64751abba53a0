/*
 * Makes every write that would lengthen a file fail, by a size limit of zero, and checks that
 * logging carries on without throwing and that the earlier line survives.
 */
#include "engine/base/log.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/base/files.h"
#include "temp_folder.h"

namespace engine {
namespace {

TEST(LogTest, AFullDiskCostsTheLogFileItsLinesAndNothingElse) {
    const TempFolder folder;
    OpenLogFile(folder.Path() / "quorvel.log");
    WriteLogFile(LogLevel::Error, "before");

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // The hard limit stays as it was, as an ordinary process could not raise it again.
    const rlimit full{0, roomy.rlim_max};
    // By default this signal would end the process; ignored, it leaves the write to fail with an
    // error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_NO_THROW(WriteLogFile(LogLevel::Error, "The game's last changes could not be saved"));
    EXPECT_NO_THROW(LogError("The game cannot be saved"));
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_THAT(ReadFile(folder.Path() / "quorvel.log"), testing::HasSubstr("before"));
    TakeWarnings();
}

}  // namespace
}  // namespace engine
