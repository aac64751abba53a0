/*
 * Holds the save in memory and passes changed keys to a writer. The constructor locks the folder,
 * reads the file, sets a damaged one aside, lays changes kept by earlier runs over the values, and
 * only then makes the writer. After that, setting and deleting touch memory and mark keys,
 * EndFrame submits the marked ones when a flush is due, and Commit also waits for the outcome.
 */
#include "platform/save_store.h"

#include <cassert>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/save/folder_lock.h"
#include "platform/save/save_file.h"
#include "platform/save/save_writer.h"
#include "platform/save/stop_sentences.h"
#include "platform/save/unsaved_changes.h"

namespace platform {
namespace {

// Set near the end of the constructor, so it stays null when the save cannot be opened and
// messages then use the system's language.
SaveStore* openStore = nullptr;

}  // namespace

SaveStore::SaveStore(const std::string& folder, const std::string& spareFolder)
    : _lock(std::make_unique<FolderLock>(folder, std::filesystem::path(folder) / "save.db")), _folder(folder) {
    // A file made while the game runs is held too, as the one that was there is.
    SaveFile file(std::filesystem::path(folder) / "save.db",
                  [lock = _lock.get()](const std::filesystem::path& made) { lock->HoldFile(made); });
    // Until the save is read, the player is spoken to in the system's language.
    if (std::optional<std::string> sentence = NotAFileSentence(IsJapanese(nullptr), file.Path())) {
        throw std::runtime_error(std::move(*sentence));
    }
    // Before it is opened, which may replay a journal into it.
    const std::optional<std::filesystem::file_time_type> writtenAt = UnsavedChanges::WrittenAt(file.Path());
    SaveContents contents;
    try {
        contents = file.Read();
    } catch (const SaveFileTrouble& error) {
        throw std::runtime_error(UnavailableSentence(IsJapanese(nullptr), file.Path().string(), error));
    }

    // Changes kept aside were made to the file as it was read, whether it is sound or was damaged since.
    const SaveState readState = file.State();
    // The language comes from the values that survived, since _values is not filled yet and Find
    // would see nothing.
    if (!contents.IsWhole()) {
        const auto language = contents.values.find("lang");
        SetAside(file, IsJapanese(language == contents.values.end() ? nullptr : &language->second));
        _keptCount = static_cast<int>(contents.values.size());
        _damagedCount = contents.damagedCount;
        _wasIncomplete = contents.isIncomplete;
        if (_keptCount == 0) {
            engine::LogError("The saved game is unreadable and was set aside as {}", _setAsideFile);
        } else {
            engine::LogError(
                "The saved game was damaged, and was set aside as {}: {} values were kept and {} had to be "
                "reset{}{}{}",
                _setAsideFile, _keptCount, _damagedCount, _wasIncomplete ? ", and some may have gone" : "",
                contents.isSound ? "" : ", and the file's structure was damaged",
                contents.isSealed ? "" : ", and its seal was damaged");
        }
    }
    _values = std::move(contents.values);
    // What was kept of a damaged file goes into the new one at once.
    if (_keptCount > 0) {
        // The damaged file has been moved away, so unmarked values would be missing from the new
        // one.
        for (const auto& [key, value] : _values) _changedKeys.insert(key);
    }

    // And so do the changes that an earlier run could not write, over what the file had.
    UnsavedChanges unsaved(file.Path(), {folder, spareFolder});
    // Compares against _values, so those must be in place before Take calls this. For a deleted
    // key, it is true when the key is absent.
    const auto holds = [&](const std::string& key, const std::optional<SaveValue>& value) {
        const SaveValue* present = Find(key);
        return value ? present && *present == *value : !present;
    };
    for (auto& [key, value] : unsaved.Take(readState, writtenAt, holds)) {
        // What would change nothing costs nothing.
        if (holds(key, value)) continue;
        // With 100 in the save and 150 kept aside, the key is marked and 150 replaces it; with 150
        // in both, the loop has already moved on.
        _changedKeys.insert(key);
        if (value) {
            _values.insert_or_assign(key, std::move(*value));
        } else {
            _values.erase(key);
        }
    }
    _keptFilesLeft = unsaved.Left();
    // With no key marked, the save holds all that was taken in, so the kept files can go.
    // Otherwise they must outlast the write that is still to come.
    if (_changedKeys.empty() && unsaved.HasKept()) unsaved.Clear();
    _file = file.Path().string();
    _writer = std::make_unique<SaveWriter>(std::move(file), std::move(unsaved));

    assert(!openStore && "one store at a time");
    openStore = this;
    if (!_changedKeys.empty()) Commit();
}

void SaveStore::SetAside(SaveFile& file, bool isJapanese) {
    try {
        _setAsideFile = file.SetAside().string();
    } catch (const std::filesystem::filesystem_error& error) {
        // Throwing here ends the constructor before there is a writer, so nothing is written over
        // the damaged file.
        throw std::runtime_error(NotSetAsideSentence(isJapanese, file.Path().string(), error.code().message()));
    }
}

// An exception leaving a destructor would end the program, so a loss is only logged here. A caller
// that must learn of it calls Close first.
SaveStore::~SaveStore() {
    try {
        if (!_isClosed) Close();
    } catch (const std::runtime_error& error) {
        engine::LogError("{}", error.what());
    }
    openStore = nullptr;
}

void SaveStore::Close() {
    // Set before the commit, so that when this throws, the destructor does not try again.
    _isClosed = true;
    const SaveOutcome outcome = Commit();
    if (outcome.IsSaved()) return;
    if (!outcome.IsLost()) {
        engine::LogWarning(
            "The last changes could not go into {} ({}). They are kept in {}, and go into it when the game next "
            "starts.",
            _file, outcome.reason, outcome.keptIn);
        return;
    }
    throw std::runtime_error(LostSentence(IsJapanese(Find("lang")), _file, _folder, outcome));
}

const SaveValue* SaveStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void SaveStore::Set(std::string_view key, SaveValue value) {
    // A value of another type counts as a change even when the number is the same, as variants
    // compare their alternatives first.
    if (const SaveValue* present = Find(key); present && *present == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changedKeys.emplace(key);
}

void SaveStore::DeleteKey(std::string_view key) {
    // A key that was set and then deleted before a flush stays marked, and goes to the writer as a
    // deletion.
    if (_values.erase(std::string(key)) > 0) _changedKeys.emplace(key);
}

void SaveStore::DeleteAll() {
    // The keys must be marked before the values are cleared, or the deletions would not reach the
    // file.
    for (const auto& [key, value] : _values) _changedKeys.insert(key);
    _values.clear();
}

void SaveStore::EndFrame() {
    // The flag is reset even when nothing has changed. Without a due flush, the marked keys go on
    // gathering.
    if (!std::exchange(_isFlushDue, false) || _changedKeys.empty()) return;

    SaveChanges changes;
    // Values are looked up now, not when they were set: a key set to 10, 20 and then 30 is
    // submitted once, as 30. A marked key that is no longer in _values becomes a deletion.
    for (const std::string& key : std::exchange(_changedKeys, {})) {
        const SaveValue* value = Find(key);
        changes.emplace(key, value ? std::optional(*value) : std::nullopt);
    }
    _writer->Submit(std::move(changes));
}

SaveOutcome SaveStore::WaitForDisk() { return _writer->Wait(); }

// Submits at once instead of at the frame's end, then blocks until the writer has an outcome.
SaveOutcome SaveStore::Commit() {
    Flush();
    EndFrame();
    return WaitForDisk();
}

SaveTrouble SaveStore::Trouble() const { return _writer->Trouble(); }

// Needs an open store, as the pointer is not checked.
SaveStore& Store() { return *openStore; }

bool IsJapanese(const SaveValue* chosen) {
    // A null or non-string value makes get_if return null, and the system's language decides. A
    // string other than "en" counts as Japanese.
    if (const auto* language = std::get_if<std::string>(chosen)) return *language != "en";
    return SystemLanguage() == "Japanese";
}

bool IsPlayerJapanese() { return IsJapanese(openStore ? openStore->Find("lang") : nullptr); }

}  // namespace platform
