#pragma once

#include <cstdlib>
#include <filesystem>

/// A new, empty folder that goes, with all in it, when this does.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quorvel-XXXXXX";
        _path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
