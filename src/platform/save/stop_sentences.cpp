/*
 * Builds the sentences shown when the save stops the game, each in English or Japanese through
 * Say. The callers' error or outcome picks the wording: UnavailableSentence goes by the trouble in
 * the exception, NotAFileSentence by what WhatIsThere finds on the disk, and LostSentence by two
 * troubles, that of the save file and that of keeping the changes elsewhere. Nothing is kept
 * between calls, and only NotAFileSentence looks at the file system.
 */
#include "platform/save/stop_sentences.h"

#include <cerrno>

#include <fmt/core.h>

namespace platform {
namespace {

/// A sentence in the player's language: `en` or `ja`, which have the same blanks.
template <class... Args>
std::string Say(bool isJapanese, fmt::format_string<Args...> en, fmt::format_string<Args...> ja, Args&&... args) {
    // Both texts take the same arguments in the same order, so a blank added to one language
    // belongs in the other at the same place. Only one branch runs, so forwarding `args` in both
    // moves nothing twice.
    return isJapanese ? fmt::format(ja, std::forward<Args>(args)...) : fmt::format(en, std::forward<Args>(args)...);
}

/// The same words in English and in Japanese.
struct Words {
    // Views, not copies: the words must outlive the object, as the string literals used throughout
    // do.
    std::string_view en;
    std::string_view ja;

    std::string_view In(bool isJapanese) const { return isJapanese ? ja : en; }
};

/// What stands at `path` in place of a save file, such as "a folder", and what to call it after; nothing for a file,
/// for nothing at all, or for what cannot be looked at.
std::optional<std::pair<Words, Words>> WhatIsThere(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    constexpr Words kLink{"link", "リンク"};
    std::error_code error;
    // The link itself is looked at first, and then what it leads to. Both calls report through
    // `error` rather than throw, and the second overwrites it, so the check for ELOOP below is
    // about following the link.
    const bool isLink = fs::is_symlink(fs::symlink_status(path, error));
    const fs::file_type target = fs::status(path, error).type();
    // Such a link has no target whose type could be told, so without this it would fall to the
    // default and count as nothing to report.
    if (isLink && error.value() == ELOOP) {
        return {{{"a link that leads round to itself", "自分自身に戻るリンク"}, kLink}};
    }
    switch (target) {
        case fs::file_type::not_found:
            // The target is missing but the link is there, so the path is taken all the same. With
            // no link either, nothing stands in the way.
            if (isLink) return {{{"a link to a file that is not there", "存在しないファイルへのリンク"}, kLink}};
            return std::nullopt;
        // The type is the target's, so a link to a folder is called a folder too.
        case fs::file_type::directory: return {{{"a folder", "フォルダ"}, {"folder", "フォルダ"}}};
        case fs::file_type::fifo: return {{{"a pipe", "パイプ"}, {"pipe", "パイプ"}}};
        case fs::file_type::socket: return {{{"a socket", "ソケット"}, {"socket", "ソケット"}}};
        case fs::file_type::block:
        case fs::file_type::character: return {{{"a device", "デバイス"}, {"device", "デバイス"}}};
        // Ordinary files end here, and so does whatever could not be looked at.
        default: return std::nullopt;
    }
}

}  // namespace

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
        // Any other trouble, a full disk among them, gets the general advice, with the reason in
        // brackets to tell them apart.
        default:
            return Say(isJapanese,
                       "The saved game {} cannot be opened just now ({}), and has been left as it is. Start the game "
                       "again later.",
                       "いまはセーブデータ {} を開けません（{}）。ファイルはそのままにしてあります。しばらくしてから、"
                       "ゲームを起動し直してください。",
                       file, error.what());
    }
}

std::optional<std::string> NotAFileSentence(bool isJapanese, const std::filesystem::path& path) {
    const auto there = WhatIsThere(path);
    if (!there) return std::nullopt;
    // The first words carry an article and the second do not: for a folder, "is not a file but a
    // folder" and then "Move or rename that folder".
    return Say(isJapanese,
               "The saved game {} is not a file but {}, and has been left as it is. Move or rename that {}, and start "
               "the game again.",
               "セーブデータ {} はファイルではなく{}です。そのままにしてあります。その{}を移動するか名前を変えてから、"
               "ゲームを起動し直してください。",
               path.string(), there->first.In(isJapanese), there->second.In(isJapanese));
}

std::string NotSetAsideSentence(bool isJapanese, const std::string& file, const std::string& reason) {
    return Say(
        isJapanese,
        "The saved game {} is damaged, and cannot be moved aside to keep it ({}). It has been left as it is: let "
        "the game write to its folder, or move the file away, and start the game again.",
        "セーブデータ {} は壊れていますが、残しておくために移動することができません（{}）。ファイルはそのままに"
        "してあります。フォルダに書き込めるようにするか、ファイルをほかへ移してから、ゲームを起動し直してください。",
        file, reason);
}

/// For changes that could be written neither to the save file nor anywhere else.
std::string LostSentence(bool isJapanese, const std::string& file, const std::string& folder,
                         const SaveOutcome& outcome) {
    // True if either place failed for this trouble. The advice needs both, while `why` looks at
    // the save file alone and `elsewhere` at the other place alone.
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
    // This stands only when the save file was locked and the other place failed neither for room
    // nor for permission.
    std::string todo = Say(isJapanese, "Close the program that is using it before you play again.",
                           "次に遊ぶ前に、そのプログラムを閉じてください。");
    // Room comes before permission, and both before the lock. With the save file locked and no
    // room elsewhere, the sentence says that another program is using it, but advises making room
    // on the disk.
    if (isFor(SaveTrouble::DiskFull)) {
        todo = Say(isJapanese, "Make room on the disk before you play again.",
                   "次に遊ぶ前に、ディスクの空きを作ってください。");
    } else if (isFor(SaveTrouble::NotAllowed)) {
        // Names the folder rather than the file, and is the only use of `folder`.
        todo = Say(isJapanese, "Let the game write to {} before you play again.",
                   "次に遊ぶ前に、{} に書き込めるようにしてください。", folder);
    } else if (outcome.trouble != SaveTrouble::Locked) {
        todo = Say(isJapanese, "Start the game again later.", "しばらくしてから、ゲームを起動し直してください。");
    }
    return Say(isJapanese, "The game's last changes could not be saved in {}: {} ({}), and {}. They are lost. {}",
               "最後の変更をセーブデータ {} に保存できませんでした。{}（{}）。また、{}。この変更は失われました。{}",
               file, why.In(isJapanese), outcome.reason, elsewhere.In(isJapanese), todo);
}

}  // namespace platform
