#include "platform/save_store.h"

#include <cassert>
#include <utility>

#include "engine/base/log.h"
#include "platform/save/folder_lock.h"
#include "platform/save/save_writer.h"

namespace platform {
namespace {

SaveStore* openStore = nullptr;

}  // namespace

SaveStore::SaveStore(const std::string& folder) : _lock(std::make_unique<FolderLock>(folder)) {
    SaveFile file(std::filesystem::path(folder) / "save.db");
    try {
        _values = file.Read();
    } catch (const std::runtime_error& error) {
        _setAsideFile = file.SetAside();
        engine::LogError("The saved game is unreadable ({}) and was set aside as {}", error.what(), _setAsideFile);
    }
    _writer = std::make_unique<SaveWriter>(std::move(file));

    assert(!openStore && "one store at a time");
    openStore = this;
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
