#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "kit/model.h"

namespace art {

/// Where a baker puts what it makes. Paths are asset paths, such as "Animal/Prefabs/bear": the extension is added.
/// Any thread may write. Every failure is an exception that names the file.
class Output {
public:
    Output(std::string assetFolder, std::string downloadFolder, std::string projectFolder, std::string sheetFolder);

    void WriteModel(std::string_view path, const Model& model) const;
    void WriteClip(std::string_view path, const Model& skeleton, const Clip& clip) const;
    void WriteClips(std::string_view path, const Model& skeleton, std::span<const Clip> clips) const;
    void WritePicture(std::string_view path, const Picture& picture) const;

    /// `file` includes its extension.
    void WriteBytes(std::string_view file, std::span<const std::uint8_t> bytes) const;

    /// The same, but writing the bundles that the server hands out.
    Output Downloads() const;

    /// The full path of a file in the repository.
    std::string ProjectFile(std::string_view file) const;

    /// Contact sheets are slow to draw, so `draw` is called only when the command line asks for them.
    bool WantsSheets() const { return !_sheetFolder.empty(); }
    void WriteSheet(std::string_view name, const std::function<Picture()>& draw) const;

private:
    std::string _assetFolder;
    std::string _downloadFolder;
    std::string _projectFolder;
    std::string _sheetFolder;
};

/// Runs `recipe`, and puts `asset` in front of the message of any exception that it throws.
void Making(std::string_view asset, const std::function<void()>& recipe);

/// The whole of a baker's main(): `bake-<group> <share folder> <project folder> [--sheets <folder>]`.
int BakerMain(int argc, char** argv, std::string_view group, const std::function<void(const Output&)>& bake);

}  // namespace art
