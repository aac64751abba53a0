#include "platform/save/folder_lock.h"

#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "platform/save_store.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::runtime_error SecondCopy(const fs::path& what) {
    return std::runtime_error(IsPlayerJapanese()
                                  ? fmt::format("別に起動しているゲームが、すでに {} を使用しています。", what.string())
                                  : fmt::format("Another copy of the game is already using {}.", what.string()));
}

/// Where flock() is made of locks of the kind that SQLite takes on the file, over all of it, so that holding the file
/// so would keep every other program from reading it. Elsewhere the two kinds are apart.
bool IsFlockSqlitesKind(int descriptor) {
    struct statfs system {};
    return fstatfs(descriptor, &system) == 0 &&
           (system.f_type == NFS_SUPER_MAGIC || system.f_type == SMB_SUPER_MAGIC || system.f_type == CIFS_SUPER_MAGIC ||
            system.f_type == SMB2_SUPER_MAGIC);
}

/// The save file's own, whatever name it is reached by, a hard link's too; or -1 where it is not to be held: when it is
/// not there, or not a file, as is told when it is read.
int OpenToHold(const fs::path& file) {
    std::error_code error;
    if (file.empty() || !fs::is_regular_file(file, error)) return -1;
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor >= 0 && IsFlockSqlitesKind(descriptor)) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder, const fs::path& file) {
    std::error_code error;
    fs::create_directories(folder, error);
    const int own = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(
            IsPlayerJapanese() ? fmt::format("フォルダ {} を使えません（{}）。", folder.string(), error.message())
                               : fmt::format("The folder {} cannot be used ({}).", folder.string(), error.message()));
    }
    if (!Hold(own)) {
        close(own);
        throw SecondCopy(folder);
    }
    if (const int saved = OpenToHold(file); saved >= 0 && !Hold(saved)) {
        for (const int held : _descriptors) close(held);
        close(saved);
        throw SecondCopy(fs::weakly_canonical(file, error));
    }
}

void FolderLock::HoldFile(const fs::path& file) {
    if (const int saved = OpenToHold(file); saved >= 0 && !Hold(saved)) {
        close(saved);
        engine::LogError("Another copy of the game took {} as soon as it was made", file.string());
    }
}

// flock() is apart from the locks that SQLite takes on the same file. What is held stays open, since closing the save
// file would let go of those that SQLite holds on it in this process; what is not is closed before the game opens it.
bool FolderLock::Hold(int descriptor) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    _descriptors.push_back(descriptor);
    return true;
}

FolderLock::~FolderLock() {
    for (const int held : _descriptors) close(held);
}

}  // namespace platform
