#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace platform {

class FolderLock;
class SaveFile;
class SaveWriter;

/// The order of the types is part of the file format.
using SaveValue = std::variant<int, std::int64_t, float, std::string, bool, engine::Vec3>;

/// Why the game cannot write its save just now.
enum class SaveTrouble { None, Locked, DiskFull, NotAllowed, Other };

/// Where the changes went when the game last waited for the disk.
struct SaveOutcome {
    SaveTrouble trouble = SaveTrouble::None;  ///< Of the save file; None once everything is in it.
    std::string keptIn;                       ///< Where they are kept instead, until they can go in; or "".
    SaveTrouble lostBy = SaveTrouble::None;   ///< Why they could be kept nowhere, when they are not kept.
    std::string reason;                       ///< The system's words for what went wrong last.

    bool IsSaved() const { return trouble == SaveTrouble::None; }
    bool IsLost() const { return !IsSaved() && keptIn.empty(); }
};

/// Why a file of changes that an earlier run could not save was not taken in.
enum class KeptTrouble {
    Damaged,     ///< Or too large to be a file of them: set aside.
    Outdated,    ///< Made to the save file as it was before it was written since: set aside.
    Unmatched,   ///< Made to the save file as it may or may not have been before it lost its seal and rows: set aside.
    Foreign,     ///< Of another save file: left as it is.
    Unreadable,  ///< The game may not read it, or the disk fails: left as it is.
};

struct KeptFile {
    KeptTrouble trouble;
    std::string path;  ///< Where it is now.

    bool operator==(const KeptFile&) const = default;
};

/// Everything the game remembers, by case-sensitive key. Reads and writes touch memory only.
///
/// The changes of one frame reach the disk together or not at all, so a purchase is never saved by halves.
class SaveStore {
public:
    /// Opens the store in `folder`, which is made if need be. A damaged one is set aside, and what of it can be trusted
    /// goes into a new one. Changes that an earlier run could not write are kept in `folder` or else in `spareFolder`
    /// until they can, and are taken in here. Throws std::runtime_error, with a sentence for the player, when the
    /// folder is unusable or another copy of the game holds it, when the store cannot be opened now, and when a damaged
    /// one cannot be moved.
    explicit SaveStore(const std::string& folder, const std::string& spareFolder = {});
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // A key that is missing, or holds another type, gives `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, const std::string& fallback = {}) const { return Get(key, fallback); }
    bool GetBool(std::string_view key, bool fallback = false) const { return Get(key, fallback); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetLong(std::string_view key, std::int64_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetVector(std::string_view key, engine::Vec3 value) { Set(key, value); }

    /// Null when missing. Good until the next change.
    const SaveValue* Find(std::string_view key) const;
    void Set(std::string_view key, SaveValue value);

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Asks for all changes so far, and those of the rest of this frame, to be saved when the frame ends.
    void Flush() { _isFlushDue = true; }

    /// For the host: hands what was flushed to the writing thread, without waiting for the disk.
    void EndFrame();

    /// For the host: waits until what was handed over is on the disk, and tells where it went. What the save file
    /// refused is tried again.
    SaveOutcome WaitForDisk();

    /// For the host: saves every change, flushed or not, and waits likewise.
    SaveOutcome Commit();

    /// For the host, as the game closes: saves every change and tells where it went. Throws std::runtime_error, with a
    /// sentence for the player, when some could be written nowhere and are lost.
    void Close();

    /// The save file's path.
    const std::string& FilePath() const { return _file; }

    /// Where a damaged store was moved to on opening, or "".
    const std::string& SetAsideFile() const { return _setAsideFile; }

    /// Of a store set aside: the values that came from it, and those that are missing, having failed their checksums
    /// or gone with their rows.
    int KeptCount() const { return _keptCount; }
    int DamagedCount() const { return _damagedCount; }

    /// Of a store set aside: true when some of it had gone besides, how much is not known.
    bool WasIncomplete() const { return _wasIncomplete; }

    /// The files of changes kept aside that were found on opening but not taken in.
    const std::vector<KeptFile>& KeptFilesLeft() const { return _keptFilesLeft; }

    /// What keeps the save file from being written, from a failed write until a retry succeeds.
    SaveTrouble Trouble() const;
    bool IsFailing() const { return Trouble() != SaveTrouble::None; }

private:
    template <class T>
    T Get(std::string_view key, const T& fallback) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }

    /// Throws std::runtime_error, with a sentence for the player in their language, when it cannot be moved.
    void SetAside(SaveFile& file, bool isJapanese);

    std::unique_ptr<FolderLock> _lock;
    engine::StringMap<SaveValue> _values;
    std::set<std::string, std::less<>> _changedKeys;
    bool _isFlushDue = false;
    std::string _setAsideFile;
    int _keptCount = 0;
    int _damagedCount = 0;
    bool _wasIncomplete = false;
    std::vector<KeptFile> _keptFilesLeft;
    bool _isClosed = false;
    std::string _folder;
    std::string _file;
    std::unique_ptr<SaveWriter> _writer;
};

/// The one that is open.
SaveStore& Store();

/// Whether the player reads Japanese rather than English, for what is said outside the game's own screens, such as the
/// box it stops with: as chosen in the game and kept under "lang", or where none is kept, as the system's language is.
bool IsJapanese(const SaveValue* chosen);

/// Likewise, by the open store or, with none open, by the system.
bool IsPlayerJapanese();

}  // namespace platform
