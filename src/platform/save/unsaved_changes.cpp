#include "platform/save/unsaved_changes.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/save/set_aside.h"
#include "platform/save/value_codec.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The file: the mark, the generation, the save file's path, the state of the save file that the changes were made to,
// the number of changes, each change, and a checksum of all before it. The state is whether there was a file, and the
// seal's total and count, each after whether it was there. A change is its key, and 1 and the encoded value, or 0 and
// nothing for a deleted key.
constexpr std::string_view kMark = "Quorvel unsaved changes 2\n";
// As the first files were, without the state, and with each change followed by a checksum of it.
constexpr std::string_view kFirstMark = "Quorvel unsaved changes 1\n";
constexpr const char* kFileName = "save.db.unsaved";

// As much as the save file may hold, so that whatever it refuses can be kept, and is read back whole. A file of every
// value that a player's save holds takes less than a hundred kilobytes, and one larger than this is not the game's: it
// is not read, so that whatever lies there, a start takes time and memory in proportion to what it reads.
constexpr std::uintmax_t kMostBytes = kMostSaveBytes;

void Put(std::string& bytes, std::uint64_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i & 0xff);
}

void PutText(std::string& bytes, std::string_view text) {
    Put(bytes, text.size(), 4);
    bytes += text;
}

void PutNumberOrNone(std::string& bytes, const std::optional<std::int64_t>& number) {
    Put(bytes, number.has_value(), 1);
    Put(bytes, static_cast<std::uint64_t>(number.value_or(0)), 8);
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
    bool Flag(bool& flag) {
        std::uint64_t number = 0;
        if (!Number(number, 1) || number > 1) return false;
        flag = number == 1;
        return true;
    }
    bool NumberOrNone(std::optional<std::int64_t>& number) {
        bool isThere = false;
        std::uint64_t value = 0;
        if (!Flag(isThere) || !Number(value, 8)) return false;
        if (isThere) number = static_cast<std::int64_t>(value);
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

std::string Encode(const fs::path& saveFile, std::uint64_t generation, const SaveState& state,
                   const SaveChanges& changes) {
    std::string bytes(kMark);
    Put(bytes, generation, 8);
    PutText(bytes, saveFile.string());
    Put(bytes, state.hasFile, 1);
    PutNumberOrNone(bytes, state.total);
    PutNumberOrNone(bytes, state.count);
    Put(bytes, changes.size(), 4);
    for (const auto& [key, value] : changes) {
        PutText(bytes, key);
        Put(bytes, value.has_value(), 1);
        PutText(bytes, value ? EncodeValue(key, *value) : std::string());
    }
    Put(bytes, engine::StableHash(bytes), 4);
    return bytes;
}

struct Kept {
    std::uint64_t generation = 0;
    fs::path saveFile;
    std::optional<SaveState> state;  ///< Not in the first files.
    SaveChanges changes;
};

/// Nothing when any of it is damaged.
std::optional<Kept> Decode(std::string_view bytes) {
    const bool isFirst = bytes.starts_with(kFirstMark);
    if ((!isFirst && !bytes.starts_with(kMark)) || bytes.size() < kMark.size() + 4) return std::nullopt;
    std::uint64_t sum = 0;
    Reader(bytes.substr(bytes.size() - 4)).Number(sum, 4);
    bytes.remove_suffix(4);
    if (sum != engine::StableHash(bytes)) return std::nullopt;

    Reader reader(bytes.substr(kMark.size()));
    Kept kept;
    std::string path;
    if (!reader.Number(kept.generation, 8) || !reader.Text(path)) return std::nullopt;
    kept.saveFile = path;
    if (!isFirst) {
        SaveState& state = kept.state.emplace();
        if (!reader.Flag(state.hasFile) || !reader.NumberOrNone(state.total) || !reader.NumberOrNone(state.count)) {
            return std::nullopt;
        }
    }
    std::uint64_t count = 0;
    if (!reader.Number(count, 4)) return std::nullopt;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string key;
        bool isSet = false;
        std::string encoded;
        std::uint64_t checksum = 0;
        if (!reader.Text(key) || !reader.Flag(isSet) || !reader.Text(encoded) || (!isSet && !encoded.empty())) {
            return std::nullopt;
        }
        if (isFirst &&
            (!reader.Number(checksum, 4) || checksum != Checksum(key, std::string(isSet ? "\1" : "\0", 1) + encoded))) {
            return std::nullopt;
        }
        std::optional<SaveValue> value;
        try {
            if (isSet) value = DecodeValue(key, encoded);
        } catch (const std::runtime_error&) {
            return std::nullopt;
        }
        if (!kept.changes.emplace(std::move(key), std::move(value)).second) return std::nullopt;
    }
    if (reader.Left() != 0) return std::nullopt;
    return kept;
}

/// As the same file, however each is spelled; of paths that lead nowhere yet, where they would lead.
bool IsSameFile(const fs::path& one, const fs::path& other) {
    std::error_code error;
    if (fs::exists(one, error) && fs::exists(other, error)) return fs::equivalent(one, other, error);
    std::error_code oneError;
    std::error_code otherError;
    const fs::path onePlain = fs::weakly_canonical(fs::absolute(one, oneError), oneError);
    const fs::path otherPlain = fs::weakly_canonical(fs::absolute(other, otherError), otherError);
    return !oneError && !otherError && onePlain == otherPlain;
}

/// Whether `inner` is `outer` or lies in it, however each is spelled.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    std::error_code innerError;
    std::error_code outerError;
    const fs::path innerPlain = fs::weakly_canonical(fs::absolute(inner, innerError), innerError);
    const fs::path outerPlain = fs::weakly_canonical(fs::absolute(outer, outerError), outerError);
    return !innerError && !outerError &&
           std::mismatch(outerPlain.begin(), outerPlain.end(), innerPlain.begin(), innerPlain.end()).first ==
               outerPlain.end();
}

/// Renames `file` beside itself, as `what` and a number, never over another file, and returns its new path.
fs::path SetAside(const fs::path& file, std::string_view what) {
    const auto aside = [&](std::size_t, int number) {
        return fs::path(fmt::format("{}.{}-{}", file.string(), what, number));
    };
    return aside(0, SetAsideTogether({file}, aside));
}

}  // namespace

UnsavedChanges::UnsavedChanges(fs::path saveFile, const std::vector<fs::path>& folders) {
    std::error_code error;
    _saveFile = fs::weakly_canonical(fs::absolute(saveFile, error), error);
    if (error) _saveFile = std::move(saveFile);
    for (const fs::path& folder : folders) {
        if (folder.empty()) continue;
        if (std::ranges::none_of(_files,
                                 [&](const fs::path& file) { return IsSameFile(file.parent_path(), folder); })) {
            _files.push_back(folder / kFileName);
        }
    }
}

std::optional<fs::file_time_type> UnsavedChanges::WrittenAt(const fs::path& saveFile) {
    std::error_code missing;
    std::optional<fs::file_time_type> latest = fs::last_write_time(saveFile, missing);
    if (missing) return std::nullopt;
    // A log beside it holds writes that are not in it yet.
    if (const fs::file_time_type logged = fs::last_write_time(fs::path(saveFile) += "-wal", missing); !missing) {
        latest = std::max(*latest, logged);
    }
    return latest;
}

SaveChanges UnsavedChanges::Take(const SaveState& state, std::optional<fs::file_time_type> writtenAt,
                                 const Holds& holds) {
    std::vector<Kept> found;
    // As when a kill came between writing them and removing their file.
    const auto isIn = [&](const SaveChanges& changes) {
        return holds &&
               std::ranges::all_of(changes, [&](const auto& change) { return holds(change.first, change.second); });
    };
    // A file of the first kind does not say which writing of the save its changes were made to, only when it was itself
    // written. When the save was written after that, a run that did not take it in, or another program, has written
    // the save since, so it is older. The save's time is as it was before this run opened it, a log beside it counting
    // as the save. Whatever touches the save makes it newer, VACUUM too, and a folder copied without its times may make
    // the file seem older: each errs toward setting the changes aside, and the player is told. Times the same to the
    // system's tick are not told apart, and the file goes in: only the run that kept it writes the save so soon after,
    // and it writes all it kept. With no save, nothing is newer.
    const auto isOlder = [&](const Kept& kept, fs::file_time_type keptAt) {
        return kept.state ? *kept.state != state : writtenAt && keptAt < *writtenAt;
    };
    // A spare folder within the save's own moves with it, and what is kept there for this very writing of the save is
    // its own, wherever the save lay then; unless it lies beside the save it names, in that save's own folder. No file,
    // or a seal over no rows, does not tell one save from another.
    const bool isToldApart = state.hasFile && state.total && state.count.value_or(0) > 0;
    const auto isOfThisWriting = [&](const Kept& kept, const fs::path& file) {
        return isToldApart && kept.state == state && IsWithin(file.parent_path(), _files.front().parent_path()) &&
               !IsSameFile(file.parent_path(), kept.saveFile.parent_path());
    };
    const auto leave = [&](const fs::path& file, KeptTrouble trouble, std::string_view why) {
        fs::path now = file;
        if (trouble == KeptTrouble::Damaged || trouble == KeptTrouble::Outdated || trouble == KeptTrouble::Unmatched) {
            try {
                now = SetAside(file, trouble == KeptTrouble::Damaged    ? "unreadable"
                                     : trouble == KeptTrouble::Outdated ? "older"
                                                                        : "unmatched");
            } catch (const std::system_error& error) {
                engine::LogError("{} cannot be set aside: {}", file.string(), error.what());
            }
        }
        engine::LogError("The changes kept in {} {}, and are not taken in{}", file.string(), why,
                         now == file ? ": they are left as they are" : ": they were set aside as " + now.string());
        _left.push_back({trouble, now.string()});
    };

    for (const fs::path& file : _files) {
        // A kill while they were being kept leaves a draft, and the file as it was before.
        std::error_code error;
        fs::remove(fs::path(file) += ".part", error);

        const fs::file_status status = fs::status(file, error);
        if (status.type() == fs::file_type::not_found) continue;
        std::optional<Kept> kept;
        fs::file_time_type keptAt;
        try {
            if (!fs::is_regular_file(status)) throw std::runtime_error(error ? error.message() : "it is not a file");
            if (fs::file_size(file) > kMostBytes) {
                leave(file, KeptTrouble::Damaged, "are too many to be changes of the game");
                continue;
            }
            keptAt = fs::last_write_time(file);
            kept = Decode(engine::ReadFile(file));
        } catch (const std::exception& readError) {
            leave(file, KeptTrouble::Unreadable, fmt::format("cannot be read ({})", readError.what()));
            continue;
        }
        if (!kept) {
            leave(file, KeptTrouble::Damaged, "were damaged");
        } else if (!IsSameFile(file.parent_path(), _saveFile.parent_path()) && !IsSameFile(kept->saveFile, _saveFile) &&
                   !isOfThisWriting(*kept, file)) {
            leave(file, KeptTrouble::Foreign, fmt::format("are of {}", kept->saveFile.string()));
        } else if (isOlder(*kept, keptAt) && !isIn(kept->changes)) {
            // A save that lost its seal and rows with it cannot tell whether they are older.
            if (kept->state && state.isOfRows) {
                leave(file, KeptTrouble::Unmatched,
                      fmt::format("cannot be told to be of {} as it is, which lost its seal and rows",
                                  _saveFile.string()));
            } else {
                leave(file, KeptTrouble::Outdated,
                      fmt::format("were made before {} was written again", _saveFile.string()));
            }
        } else {
            engine::LogInfo("Taking in {} changes that could not be saved before, from {}", kept->changes.size(),
                            file.string());
            _owned.insert(file);
            found.push_back(std::move(*kept));
        }
    }

    // The newest first, since a merge keeps what is there already.
    std::ranges::sort(found, std::greater{}, &Kept::generation);
    SaveChanges changes;
    for (Kept& kept : found) {
        _generation = std::max(_generation, kept.generation);
        changes.merge(kept.changes);
    }
    return changes;
}

fs::path UnsavedChanges::Keep(const SaveChanges& changes, const SaveState& state) {
    const std::string bytes = Encode(_saveFile, ++_generation, state, changes);
    if (bytes.size() > kMostBytes) throw SaveFileTrouble(SaveTrouble::Other, "they are too many to be kept aside");
    std::optional<SaveFileTrouble> firstTrouble;
    for (const fs::path& file : _files) {
        // What this run did not take in is not written over.
        std::error_code error;
        if (!_owned.contains(file) && fs::symlink_status(file, error).type() != fs::file_type::not_found) continue;
        try {
            engine::WriteFile(file, bytes);
        } catch (const std::system_error& writeError) {
            // A full disk is why, where any folder was full.
            const SaveTrouble trouble = TroubleOfError(writeError.code().value());
            if (!firstTrouble || trouble == SaveTrouble::DiskFull) firstTrouble.emplace(trouble, writeError.what());
            continue;
        }
        // What the others hold is older, and all of it is in this one too.
        _owned.erase(file);
        Clear();
        _owned.insert(file);
        return file;
    }
    throw firstTrouble.value_or(SaveFileTrouble(SaveTrouble::Other, "there is no folder to keep them in"));
}

void UnsavedChanges::Clear() {
    std::erase_if(_owned, [&](const fs::path& file) {
        std::error_code error;
        if (fs::remove(file, error); !error) return true;
        engine::LogError("{} is no longer needed, but cannot be removed: {}", file.string(), error.message());
        return false;
    });
}

}  // namespace platform
