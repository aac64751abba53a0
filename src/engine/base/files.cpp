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

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();

    std::error_code error;
    if (stream) std::filesystem::rename(draft, file, error);
    if (stream && !error) return;
    std::filesystem::remove(draft, error);
    throw std::runtime_error("cannot write " + file.string());
}

std::filesystem::path InstalledShareDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "quorvel";
}

}  // namespace engine
