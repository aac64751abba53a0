/*
 * Reports on the machine, the user and this process by asking the environment, the C library and
 * the kernel's /proc and /sys files. Nothing is kept between calls, so each answer is read afresh.
 * Where a source is absent, several functions fall back on another: the locale on "C", the home
 * folder on the user database, the product name on the processor type.
 */
#include "platform/device.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/core.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {
namespace {

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},
    {"de", "German"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"th", "Thai"},
    {"vi", "Vietnamese"},
    {"zh", "Chinese"},
    {"C",  "English"},
};
// clang-format on

std::string_view Environment(const char* name) {
    // An unset variable reads as an empty one, because a string_view must not be built from null.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string_view LocaleName() {
    // This is the POSIX order of precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!Environment(name).empty()) return Environment(name);
    }
    return "C";
}

utsname SystemName() {
    utsname name{};
    uname(&name);
    return name;
}

/// Services and some launchers start programs without HOME, and the save is then not to land wherever the game was
/// started from.
std::filesystem::path HomeDir() {
    std::filesystem::path home = Environment("HOME");
    if (home.is_absolute()) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : home;
}

std::string UserDir(const char* variable, std::string_view belowHome) {
    std::filesystem::path base = Environment(variable);
    // The XDG convention has relative paths ignored. With XDG_CACHE_HOME unset and HOME at
    // "/home/u", the result is "/home/u/.cache/quorvel".
    if (!base.is_absolute()) base = HomeDir() / belowHome;
    return base / "quorvel";
}

}  // namespace

std::string OperatingSystem() {
    const utsname name = SystemName();
    return fmt::format("{} {}", name.sysname, name.release);
}

std::string DeviceModel() {
    std::string model;
    // If the file cannot be read, the model stays empty and the processor type, such as "x86_64",
    // is used.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? SystemName().machine : model;
}

std::string SystemLanguage() {
    const std::string_view locale = LocaleName();
    for (const auto& [code, language] : kLanguages) {
        // "pt_BR.UTF-8" is cut to "pt" and "C.UTF-8" to "C"; a name without a separator is
        // compared whole.
        if (locale.substr(0, locale.find_first_of("_.@")) == code) return std::string(language);
    }
    return "Unknown";
}

// The product is taken before the shift: 4194304 pages of 4096 bytes give 16384 MB.
int SystemMemoryMb() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

std::int64_t AllocatedMemoryBytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps directly are counted in hblkhd, not in uordblks, so both are
    // needed.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

std::int64_t ReservedMemoryBytes() {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    // The resident size is the second number; the first is read only to get past it. Both stay
    // zero if the read fails.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

// The kernel counts pages a little loosely, so its high-water mark can fall a few pages short of the resident size.
std::int64_t PeakReservedMemoryBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return std::max(static_cast<std::int64_t>(usage.ru_maxrss) * 1024, ReservedMemoryBytes());
}

std::int64_t SystemUnixMillis() {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

std::string NewGuid() {
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        // The fixed "4" marks a version 4 GUID, and "y" becomes 8, 9, a or b, as its variant bits
        // require.
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return guid;
}

std::string DefaultDataDir() { return UserDir("XDG_DATA_HOME", ".local/share"); }
std::string DefaultCacheDir() { return UserDir("XDG_CACHE_HOME", ".cache"); }

}  // namespace platform
