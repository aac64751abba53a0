/*
 * Encodes models, clips and pictures and writes them below a set of output folders, and runs a
 * baker from its command line. Writers put encoding and writing inside one guarded step, so an
 * error from either carries the asset's path. The folders are fixed when the output is made, and
 * writing changes none of its fields.
 */
#include "kit/output.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "kit/gltf.h"
#include "kit/picture.h"

namespace art {
namespace {

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // Opening a file for writing doesn't create its folders.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes what is still buffered, so a full disk may show only now. The check must
    // come after it.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

Output::Output(std::string assetFolder, std::string downloadFolder, std::string projectFolder, std::string sheetFolder)
    : _assetFolder(std::move(assetFolder)),
      _downloadFolder(std::move(downloadFolder)),
      _projectFolder(std::move(projectFolder)),
      _sheetFolder(std::move(sheetFolder)) {}

void Output::WriteModel(std::string_view path, const Model& model) const {
    Making(path, [&] { WriteBytes(fmt::format("{}.glb", path), EncodeModel(model)); });
}

void Output::WriteClip(std::string_view path, const Model& skeleton, const Clip& clip) const {
    WriteClips(path, skeleton, {&clip, 1});
}

void Output::WriteClips(std::string_view path, const Model& skeleton, std::span<const Clip> clips) const {
    Making(path, [&] { WriteBytes(fmt::format("{}.glb", path), EncodeClips(skeleton, clips)); });
}

void Output::WritePicture(std::string_view path, const Picture& picture) const {
    Making(path, [&] { WriteBytes(fmt::format("{}.png", path), EncodePng(picture)); });
}

// An existing file is replaced. Errors in writing already carry the full path, so this adds no
// name.
void Output::WriteBytes(std::string_view file, std::span<const std::uint8_t> bytes) const {
    WriteFile(fmt::format("{}/{}", _assetFolder, file), bytes);
}

// The download folder takes the asset folder's place, and also stays in its own, so calling this
// on the result changes nothing.
Output Output::Downloads() const { return {_downloadFolder, _downloadFolder, _projectFolder, _sheetFolder}; }

std::string Output::ProjectFile(std::string_view file) const { return fmt::format("{}/{}", _projectFolder, file); }

void Output::WriteSheet(std::string_view name, const std::function<Picture()>& draw) const {
    if (!WantsSheets()) return;
    // Drawing happens inside the guarded step, so its errors name the sheet as well.
    Making(name, [&] { WriteFile(fmt::format("{}/{}.png", _sheetFolder, name), EncodePng(draw())); });
}

// Nested calls stack their names, as in "outer: inner: message". The new exception is a
// std::runtime_error whatever the first one was, so callers can't tell kinds apart.
void Making(std::string_view asset, const std::function<void()>& recipe) {
    try {
        recipe();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", asset, error.what()));
    }
}

int BakerMain(int argc, char** argv, std::string_view group, const std::function<void(const Output&)>& bake) {
    // The argument count is tested first, because argv[3] is there only with the longer form.
    const bool wantsSheets = argc == 5 && std::string_view(argv[3]) == "--sheets";
    if (argc != 3 && !wantsSheets) {
        fmt::print(stderr, "usage: bake-{} <share folder> <project folder> [--sheets <folder>]\n", group);
        return EXIT_FAILURE;
    }
    try {
        // A share folder `out` and a group `trees` give `out/assets/trees` and `out/downloads`. An
        // empty sheet folder turns the sheets off.
        bake(Output(fmt::format("{}/assets/{}", argv[1], group), fmt::format("{}/downloads", argv[1]), argv[2],
                    wantsSheets ? argv[4] : ""));
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake-{}: {}\n", group, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace art
