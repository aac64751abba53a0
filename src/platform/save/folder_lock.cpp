#include "platform/save/folder_lock.h"

#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/save_store.h"

namespace platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(
            IsPlayerJapanese() ? fmt::format("フォルダ {} を使えません（{}）。", folder.string(), error.message())
                               : fmt::format("The folder {} cannot be used ({}).", folder.string(), error.message()));
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error(
            IsPlayerJapanese() ? fmt::format("別に起動しているゲームが、すでに {} を使用しています。", folder.string())
                               : fmt::format("Another copy of the game is already using {}.", folder.string()));
    }
}

FolderLock::~FolderLock() { close(_descriptor); }

}  // namespace platform
