/*
 * Reads files in one go and replaces them by way of a draft beside the target. WriteFile fills the
 * draft, syncs it and renames it over the target, so readers of the old name see no half-written
 * content. Each failure after the draft's name is chosen goes through one lambda that removes the
 * draft and throws.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

std::string ReadFile(const std::filesystem::path& file) { return ReadFileStart(file, SIZE_MAX); }

std::string ReadFileStart(const std::filesystem::path& file, std::size_t mostBytes) {
    // A missing file already throws here; filesystem_error is a std::runtime_error too.
    std::string bytes(std::min<std::uintmax_t>(std::filesystem::file_size(file), mostBytes), '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path draft = file.string() + ".part";
    // Takes the error as an argument because unlink may overwrite errno.
    const auto fail = [&](int error) {
        unlink(draft.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
    };
    std::error_code madeFolder;
    // A failure here is held back and reported only if the draft cannot be opened, since it is
    // then the likelier cause.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), madeFolder);

    // O_TRUNC empties a draft left by an interrupted run.
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) fail(madeFolder ? madeFolder.value() : errno);
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t result = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result <= 0) {
            // A write of zero bytes sets no errno, so it is reported as a full disk.
            const int error = result < 0 ? errno : ENOSPC;
            close(descriptor);
            fail(error);
        }
        written += static_cast<std::size_t>(result);
    }
    // On the disk before it takes the name, so that a crash leaves the old file or the new one.
    if (fsync(descriptor) != 0) {
        // Saved before close, which may change errno.
        const int error = errno;
        close(descriptor);
        fail(error);
    }
    if (close(descriptor) != 0 || rename(draft.c_str(), file.c_str()) != 0) fail(errno);
}

std::filesystem::path InstalledShareDir() {
    // A program at /opt/game/bin/run looks under /opt/game/share.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "quorvel";
}

}  // namespace engine
