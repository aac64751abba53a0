#include "platform/device.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

/// Gives an environment variable a value, or none, until it goes.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        if (const char* before = std::getenv(name)) _before = before;
        Assign(value);
    }
    ~Variable() { Assign(_before ? _before->c_str() : nullptr); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    void Assign(const char* value) const { value ? setenv(_name, value, 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _before;
};

struct UserDirCase {
    const char* home;
    const char* dataHome;
    const char* cacheHome;
    std::string data;  ///< Below the account's home folder where this starts with "~".
    std::string cache;
};

class UserDirTest : public testing::TestWithParam<UserDirCase> {};

std::string Expand(const std::string& path) {
    if (!path.starts_with('~')) return path;
    return getpwuid(getuid())->pw_dir + path.substr(1);
}

TEST_P(UserDirTest, FollowsTheConventionAndNeverLandsInTheWorkingFolder) {
    const UserDirCase& given = GetParam();
    const Variable home("HOME", given.home);
    const Variable dataHome("XDG_DATA_HOME", given.dataHome);
    const Variable cacheHome("XDG_CACHE_HOME", given.cacheHome);
    EXPECT_EQ(DefaultDataDir(), Expand(given.data));
    EXPECT_EQ(DefaultCacheDir(), Expand(given.cache));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, UserDirTest,
    testing::Values(UserDirCase{"/home/mia", "/srv/data", "/srv/cache", "/srv/data/quorvel", "/srv/cache/quorvel"},
                    UserDirCase{"/home/mia", nullptr, "", "/home/mia/.local/share/quorvel", "/home/mia/.cache/quorvel"},
                    // Relative folders are to be ignored, as the convention says.
                    UserDirCase{"/home/mia", "data", "cache", "/home/mia/.local/share/quorvel",
                                "/home/mia/.cache/quorvel"},
                    UserDirCase{nullptr, nullptr, nullptr, "~/.local/share/quorvel", "~/.cache/quorvel"},
                    UserDirCase{".", nullptr, nullptr, "~/.local/share/quorvel", "~/.cache/quorvel"}));

// Both in bytes: the peak counts the pages that a large block takes once they are touched, and keeps them after.
TEST(MemoryTest, ThePeakCoversWhatWasHeld) {
    constexpr std::int64_t kBlockBytes = 64 << 20;
    const std::int64_t before = ReservedMemoryBytes();
    {
        std::vector<char> block(kBlockBytes, 1);
        EXPECT_GE(ReservedMemoryBytes(), before + kBlockBytes * 9 / 10);
    }
    EXPECT_GE(PeakReservedMemoryBytes(), before + kBlockBytes * 9 / 10);
    EXPECT_LT(PeakReservedMemoryBytes(), before + kBlockBytes * 2);
}

}  // namespace
}  // namespace platform
