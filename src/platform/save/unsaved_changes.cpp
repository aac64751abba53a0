#include "platform/save/unsaved_changes.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/save/value_codec.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The file: the mark, the generation, the save file's path, the number of changes, each change, and a checksum of all
// before it. A change is its key, 1 and the encoded value or 0 for a deleted key, and the checksum of those.
constexpr std::string_view kMark = "Quorvel unsaved changes 1\n";
constexpr const char* kFileName = "save.db.unsaved";

void Put(std::string& bytes, std::uint64_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i & 0xff);
}

void PutText(std::string& bytes, std::string_view text) {
    Put(bytes, text.size(), 4);
    bytes += text;
}

/// Reads from the front of what is left, never past its end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    bool Number(std::uint64_t& number, int size) {
        if (std::ssize(_rest) < size) return false;
        number = 0;
        for (int i = 0; i < size; ++i) number |= std::uint64_t{static_cast<unsigned char>(_rest[i])} << 8 * i;
        _rest.remove_prefix(size);
        return true;
    }
    bool Text(std::string& text) {
        std::uint64_t size = 0;
        if (!Number(size, 4) || size > _rest.size()) return false;
        text = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return true;
    }
    std::size_t Left() const { return _rest.size(); }

private:
    std::string_view _rest;
};

std::uint32_t ChangeChecksum(std::string_view key, bool isSet, std::string_view encoded) {
    return Checksum(key, std::string(isSet ? "\1" : "\0", 1) + std::string(encoded));
}

std::string Encode(const fs::path& saveFile, std::uint64_t generation, const SaveChanges& changes) {
    std::string bytes(kMark);
    Put(bytes, generation, 8);
    PutText(bytes, saveFile.string());
    Put(bytes, changes.size(), 4);
    for (const auto& [key, value] : changes) {
        const std::string encoded = value ? EncodeValue(key, *value) : std::string();
        PutText(bytes, key);
        Put(bytes, value ? 1 : 0, 1);
        PutText(bytes, encoded);
        Put(bytes, ChangeChecksum(key, value.has_value(), encoded), 4);
    }
    Put(bytes, engine::StableHash(bytes), 4);
    return bytes;
}

struct Kept {
    std::uint64_t generation = 0;
    SaveChanges changes;
    bool isWhole = false;
};

/// Nothing when it is not for `saveFile`; every change that holds, up to the first that does not.
std::optional<Kept> Decode(std::string_view bytes, const fs::path& saveFile) {
    Kept kept;
    std::string path;
    std::uint64_t count = 0;
    if (!bytes.starts_with(kMark)) return std::nullopt;
    Reader reader(bytes.substr(kMark.size()));
    if (!reader.Number(kept.generation, 8) || !reader.Text(path) || path != saveFile.string() ||
        !reader.Number(count, 4)) {
        return std::nullopt;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string key;
        std::string encoded;
        std::uint64_t isSet = 0;
        std::uint64_t checksum = 0;
        if (!reader.Text(key) || !reader.Number(isSet, 1) || !reader.Text(encoded) || !reader.Number(checksum, 4) ||
            isSet > 1 || checksum != ChangeChecksum(key, isSet == 1, encoded)) {
            return kept;
        }
        try {
            kept.changes.emplace(key, isSet ? std::optional(DecodeValue(key, encoded)) : std::nullopt);
        } catch (const std::runtime_error&) {
        }
    }
    std::uint64_t sum = 0;
    kept.isWhole = reader.Number(sum, 4) && reader.Left() == 0 &&
                   sum == engine::StableHash(bytes.substr(0, bytes.size() - 4)) && kept.changes.size() == count;
    return kept;
}

}  // namespace

UnsavedChanges::UnsavedChanges(fs::path saveFile, const std::vector<fs::path>& folders)
    : _saveFile(std::move(saveFile)) {
    for (const fs::path& folder : folders) {
        if (!folder.empty() && std::ranges::find(_files, folder / kFileName) == _files.end()) {
            _files.push_back(folder / kFileName);
        }
    }
}

SaveChanges UnsavedChanges::Take() {
    std::vector<Kept> found;
    for (const fs::path& file : _files) {
        std::error_code error;
        if (!fs::is_regular_file(file, error)) continue;
        _hasKept = true;
        std::optional<Kept> kept;
        try {
            kept = Decode(engine::ReadFile(file), _saveFile);
        } catch (const std::runtime_error& readError) {
            engine::LogError("The changes kept in {} cannot be read: {}", file.string(), readError.what());
            continue;
        }
        if (!kept) {
            engine::LogWarning("{} holds no changes of {}, and is left as it is", file.string(), _saveFile.string());
            continue;
        }
        if (!kept->isWhole) {
            engine::LogError("The changes kept in {} were damaged: {} of them could be read", file.string(),
                             kept->changes.size());
        }
        engine::LogInfo("Taking in {} changes that could not be saved before, from {}", kept->changes.size(),
                        file.string());
        found.push_back(std::move(*kept));
    }

    std::ranges::sort(found, {}, &Kept::generation);
    SaveChanges changes;
    for (Kept& kept : found) {
        _generation = std::max(_generation, kept.generation);
        for (auto& [key, value] : kept.changes) changes.insert_or_assign(key, std::move(value));
    }
    return changes;
}

fs::path UnsavedChanges::Keep(const SaveChanges& changes) {
    const std::string bytes = Encode(_saveFile, ++_generation, changes);
    std::optional<SaveFileTrouble> firstTrouble;
    for (const fs::path& file : _files) {
        try {
            engine::WriteFile(file, bytes);
        } catch (const std::system_error& error) {
            // A full disk is why, where any folder was full.
            const SaveTrouble trouble = TroubleOfError(error.code().value());
            if (!firstTrouble || trouble == SaveTrouble::DiskFull) firstTrouble.emplace(trouble, error.what());
            continue;
        }
        _hasKept = true;
        // What the others hold is older, and all of it is in this one too.
        for (const fs::path& other : _files) {
            std::error_code error;
            if (other != file) fs::remove(other, error);
        }
        return file;
    }
    throw firstTrouble.value_or(SaveFileTrouble(SaveTrouble::Other, "there is no folder to keep them in"));
}

void UnsavedChanges::Clear() {
    bool isCleared = true;
    for (const fs::path& file : _files) {
        std::error_code error;
        if (fs::remove(file, error); error) {
            isCleared = false;
            engine::LogError("{} is saved, but {} cannot be removed: {}", _saveFile.string(), file.string(),
                             error.message());
        }
    }
    _hasKept = !isCleared;
}

}  // namespace platform
