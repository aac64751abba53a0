#include "engine/base/files.h"

#include <fstream>
#include <stdexcept>

namespace engine {

std::string ReadFile(const std::filesystem::path& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

std::filesystem::path InstalledShareDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "quorvel";
}

}  // namespace engine
