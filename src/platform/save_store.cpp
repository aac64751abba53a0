#include "platform/save_store.h"

#include <cassert>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/save/folder_lock.h"
#include "platform/save/save_file.h"
#include "platform/save/save_writer.h"
#include "platform/save/unsaved_changes.h"

namespace platform {
namespace {

SaveStore* openStore = nullptr;

/// A sentence in the player's language: `en` or `ja`, which have the same blanks.
template <class... Args>
std::string Say(bool isJapanese, fmt::format_string<Args...> en, fmt::format_string<Args...> ja, Args&&... args) {
    return isJapanese ? fmt::format(ja, std::forward<Args>(args)...) : fmt::format(en, std::forward<Args>(args)...);
}

/// The same words in English and in Japanese.
struct Words {
    std::string_view en;
    std::string_view ja;

    std::string_view In(bool isJapanese) const { return isJapanese ? ja : en; }
};

std::string UnavailableSentence(bool isJapanese, const std::string& file, const SaveFileTrouble& error) {
    switch (error.trouble) {
        case SaveTrouble::Locked:
            return Say(
                isJapanese,
                "The saved game {} cannot be opened just now, as another program is using it ({}). It has been "
                "left as it is: close that program, and start the game again.",
                "ほかのプログラムが使用中のため、いまはセーブデータ {} を開けません（{}）。ファイルはそのままにして"
                "あります。そのプログラムを閉じてから、ゲームを起動し直してください。",
                file, error.what());
        case SaveTrouble::NotAllowed:
            return Say(
                isJapanese,
                "The saved game {} cannot be opened, as the game may not read and write it ({}). It has been "
                "left as it is: let the game read and write it, and start the game again.",
                "読み書きが許可されていないため、セーブデータ {} を開けません（{}）。ファイルはそのままにしてあり"
                "ます。ゲームが読み書きできるようにしてから、ゲームを起動し直してください。",
                file, error.what());
        default:
            return Say(isJapanese,
                       "The saved game {} cannot be opened just now ({}), and has been left as it is. Start the game "
                       "again later.",
                       "いまはセーブデータ {} を開けません（{}）。ファイルはそのままにしてあります。しばらくしてから、"
                       "ゲームを起動し直してください。",
                       file, error.what());
    }
}

/// What stands at `path` in place of a save file, such as "a folder", and what to call it after; nothing for a file,
/// for nothing at all, or for what cannot be looked at.
std::optional<std::pair<Words, Words>> WhatIsThere(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    constexpr Words kLink{"link", "リンク"};
    std::error_code error;
    const bool isLink = fs::is_symlink(fs::symlink_status(path, error));
    const fs::file_type target = fs::status(path, error).type();
    if (isLink && error.value() == ELOOP) {
        return {{{"a link that leads round to itself", "自分自身に戻るリンク"}, kLink}};
    }
    switch (target) {
        case fs::file_type::not_found:
            if (isLink) return {{{"a link to a file that is not there", "存在しないファイルへのリンク"}, kLink}};
            return std::nullopt;
        case fs::file_type::directory: return {{{"a folder", "フォルダ"}, {"folder", "フォルダ"}}};
        case fs::file_type::fifo: return {{{"a pipe", "パイプ"}, {"pipe", "パイプ"}}};
        case fs::file_type::socket: return {{{"a socket", "ソケット"}, {"socket", "ソケット"}}};
        case fs::file_type::block:
        case fs::file_type::character: return {{{"a device", "デバイス"}, {"device", "デバイス"}}};
        default: return std::nullopt;
    }
}

/// For changes that could be written neither to the save file nor anywhere else.
std::string LostSentence(bool isJapanese, const std::string& file, const std::string& folder,
                         const SaveOutcome& outcome) {
    const auto isFor = [&](SaveTrouble trouble) { return outcome.trouble == trouble || outcome.lostBy == trouble; };
    const Words why =
        outcome.trouble == SaveTrouble::Locked ? Words{"another program is using it", "ほかのプログラムが使用中です"}
        : outcome.trouble == SaveTrouble::DiskFull ? Words{"the disk is full", "ディスクに空きがありません"}
        : outcome.trouble == SaveTrouble::NotAllowed
            ? Words{"the game may not write there", "書き込みが許可されていません"}
            : Words{"the disk refused them", "ディスクが書き込みを受け付けませんでした"};
    const Words elsewhere =
        outcome.lostBy == SaveTrouble::DiskFull
            ? Words{"there was no room to keep them elsewhere either", "ほかの場所に残す空きもありませんでした"}
        : outcome.lostBy == SaveTrouble::NotAllowed
            ? Words{"the game may not keep them elsewhere either", "ほかの場所に残すことも許可されていません"}
            : Words{"they could not be kept elsewhere either", "ほかの場所にも残せませんでした"};
    std::string todo = Say(isJapanese, "Close the program that is using it before you play again.",
                           "次に遊ぶ前に、そのプログラムを閉じてください。");
    if (isFor(SaveTrouble::DiskFull)) {
        todo = Say(isJapanese, "Make room on the disk before you play again.",
                   "次に遊ぶ前に、ディスクの空きを作ってください。");
    } else if (isFor(SaveTrouble::NotAllowed)) {
        todo = Say(isJapanese, "Let the game write to {} before you play again.",
                   "次に遊ぶ前に、{} に書き込めるようにしてください。", folder);
    } else if (outcome.trouble != SaveTrouble::Locked) {
        todo = Say(isJapanese, "Start the game again later.", "しばらくしてから、ゲームを起動し直してください。");
    }
    return Say(isJapanese, "The game's last changes could not be saved in {}: {} ({}), and {}. They are lost. {}",
               "最後の変更をセーブデータ {} に保存できませんでした。{}（{}）。また、{}。この変更は失われました。{}",
               file, why.In(isJapanese), outcome.reason, elsewhere.In(isJapanese), todo);
}

}  // namespace

SaveStore::SaveStore(const std::string& folder, const std::string& spareFolder)
    : _lock(std::make_unique<FolderLock>(folder)), _folder(folder) {
    SaveFile file(std::filesystem::path(folder) / "save.db");
    // Until the save is read, the player is spoken to in the system's language.
    if (const auto there = WhatIsThere(file.Path())) {
        const bool isJapanese = IsJapanese(nullptr);
        throw std::runtime_error(
            Say(isJapanese,
                "The saved game {} is not a file but {}, and has been left as it is. Move or "
                "rename that {}, and start the game again.",
                "セーブデータ {} はファイルではなく{}です。そのままにしてあります。その{}を移動する"
                "か名前を変えてから、ゲームを起動し直してください。",
                file.Path().string(), there->first.In(isJapanese), there->second.In(isJapanese)));
    }
    SaveContents contents;
    try {
        contents = file.Read();
    } catch (const SaveFileTrouble& error) {
        throw std::runtime_error(UnavailableSentence(IsJapanese(nullptr), file.Path().string(), error));
    }

    // Changes kept aside were made to the file as it was read, whether it is sound or was damaged since.
    const SaveState readState = file.State();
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
        for (const auto& [key, value] : _values) _changedKeys.insert(key);
    }

    // And so do the changes that an earlier run could not write, over what the file had.
    UnsavedChanges unsaved(file.Path(), {folder, spareFolder});
    const auto holds = [&](const std::string& key, const std::optional<SaveValue>& value) {
        const SaveValue* present = Find(key);
        return value ? present && *present == *value : !present;
    };
    for (auto& [key, value] : unsaved.Take(readState, holds)) {
        // What would change nothing costs nothing.
        if (holds(key, value)) continue;
        _changedKeys.insert(key);
        if (value) {
            _values.insert_or_assign(key, std::move(*value));
        } else {
            _values.erase(key);
        }
    }
    _keptFilesLeft = unsaved.Left();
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
        throw std::runtime_error(Say(
            isJapanese,
            "The saved game {} is damaged, and cannot be moved aside to keep it ({}). It has been left as it is: let "
            "the game write to its folder, or move the file away, and start the game again.",
            "セーブデータ {} は壊れていますが、残しておくために移動することができません（{}）。ファイルはそのままにして"
            "あります。フォルダに書き込めるようにするか、ファイルをほかへ移してから、ゲームを起動し直してください。",
            file.Path().string(), error.code().message()));
    }
}

SaveStore::~SaveStore() {
    try {
        if (!_isClosed) Close();
    } catch (const std::runtime_error& error) {
        engine::LogError("{}", error.what());
    }
    openStore = nullptr;
}

void SaveStore::Close() {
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

SaveOutcome SaveStore::WaitForDisk() { return _writer->Wait(); }

SaveOutcome SaveStore::Commit() {
    Flush();
    EndFrame();
    return WaitForDisk();
}

SaveTrouble SaveStore::Trouble() const { return _writer->Trouble(); }

SaveStore& Store() { return *openStore; }

bool IsJapanese(const SaveValue* chosen) {
    if (const auto* language = std::get_if<std::string>(chosen)) return *language != "en";
    return SystemLanguage() == "Japanese";
}

bool IsPlayerJapanese() { return IsJapanese(openStore ? openStore->Find("lang") : nullptr); }

}  // namespace platform
