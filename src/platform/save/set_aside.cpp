#include "platform/save/set_aside.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <stdio.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

bool IsThere(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

/// False when a file is at `to` already.
bool RenameUnlessTaken(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    // Where the file system cannot promise that, nothing else writes such names in the game's folders.
    if (errno == EINVAL && !IsThere(to)) {
        fs::rename(from, to);
        return true;
    }
    throw fs::filesystem_error("cannot set aside", from, to, std::error_code(errno, std::generic_category()));
}

}  // namespace

int SetAsideTogether(const std::vector<fs::path>& files, const AsideName& name) {
    for (int number = 1;; ++number) {
        bool isFree = true;
        for (std::size_t index = 0; index < files.size() && isFree; ++index) isFree = !IsThere(name(index, number));
        if (!isFree) continue;
        bool hasMoved = false;
        for (std::size_t index = 0; index < files.size(); ++index) {
            if (!IsThere(files[index])) continue;
            if (!RenameUnlessTaken(files[index], name(index, number))) {
                // Taken since it was looked at: the next number, unless some went under this one already.
                if (!hasMoved) break;
                throw fs::filesystem_error("cannot set aside", files[index], name(index, number),
                                           std::make_error_code(std::errc::file_exists));
            }
            hasMoved = true;
        }
        if (hasMoved || std::ranges::none_of(files, IsThere)) return number;
    }
}

}  // namespace platform
