#include "platform/save_store.h"

#include <cassert>
#include <filesystem>
#include <utility>

#include "engine/base/log.h"
#include "platform/save/folder_lock.h"
#include "platform/save/save_file.h"
#include "platform/save/save_writer.h"

namespace platform {
namespace {

SaveStore* openStore = nullptr;

}  // namespace

SaveStore::SaveStore(const std::string& folder) : _lock(std::make_unique<FolderLock>(folder)) {
    SaveFile file(std::filesystem::path(folder) / "save.db");
    SaveContents contents;
    std::string unreadable;  // Why none of it can be trusted.
    try {
        contents = file.Read();
    } catch (const SaveFileUnavailable& error) {
        throw std::runtime_error(
            fmt::format("The saved game {} cannot be opened just now ({}), and has been left as it is. Close any other "
                        "program that is using it, or let the game read and write it, and start the game again.",
                        file.Path().string(), error.what()));
    } catch (const std::runtime_error& error) {
        unreadable = error.what();
    }

    if (!unreadable.empty()) {
        SetAside(file);
        engine::LogError("The saved game is unreadable ({}) and was set aside as {}", unreadable, _setAsideFile);
    } else if (!contents.IsWhole()) {
        SetAside(file);
        _keptCount = static_cast<int>(contents.values.size());
        _damagedCount = contents.damagedCount;
        _wasIncomplete = contents.isIncomplete;
        engine::LogError(
            "The saved game was damaged, and was set aside as {}: {} values were kept and {} failed their "
            "checksums{}{}",
            _setAsideFile, _keptCount, _damagedCount, _wasIncomplete ? ", and some had gone" : "",
            contents.isSound ? "" : ", and the file's structure was damaged");
    }
    _values = std::move(contents.values);
    _writer = std::make_unique<SaveWriter>(std::move(file));

    assert(!openStore && "one store at a time");
    openStore = this;

    // What was kept of a damaged file goes into the new one at once.
    if (_keptCount > 0) {
        for (const auto& [key, value] : _values) _changedKeys.insert(key);
        Commit();
    }
}

void SaveStore::SetAside(SaveFile& file) {
    try {
        _setAsideFile = file.SetAside().string();
    } catch (const std::filesystem::filesystem_error& error) {
        throw std::runtime_error(
            fmt::format("The saved game {} is damaged, and cannot be moved aside to keep it ({}). It has been left as "
                        "it is: let the game write to its folder, or move the file away, and start the game again.",
                        file.Path().string(), error.code().message()));
    }
}

SaveStore::~SaveStore() {
    Commit();
    openStore = nullptr;
}

const SaveValue* SaveStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void SaveStore::Set(std::string_view key, SaveValue value) {
    if (const SaveValue* present = Find(key); present && *present == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changedKeys.emplace(key);
}

void SaveStore::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _changedKeys.emplace(key);
}

void SaveStore::DeleteAll() {
    for (const auto& [key, value] : _values) _changedKeys.insert(key);
    _values.clear();
}

void SaveStore::EndFrame() {
    if (!std::exchange(_isFlushDue, false) || _changedKeys.empty()) return;

    SaveChanges changes;
    for (const std::string& key : std::exchange(_changedKeys, {})) {
        const SaveValue* value = Find(key);
        changes.emplace(key, value ? std::optional(*value) : std::nullopt);
    }
    _writer->Submit(std::move(changes));
}

bool SaveStore::WaitForDisk() { return _writer->Wait(); }

bool SaveStore::Commit() {
    Flush();
    EndFrame();
    return WaitForDisk();
}

bool SaveStore::IsFailing() const { return _writer->IsFailing(); }

SaveStore& Store() { return *openStore; }

}  // namespace platform
