/*
 * Uploads the player's figures and acts on the answer, a table whose lines each begin with the
 * name of a record. SaveSaver builds the form and hands each line of the answer to TakeRecord,
 * which shows a notice, sets the ad rates or stores the latest version. That version is kept in
 * _latestVer, from which IsNewerVersionOut and UpdateVerTxt work whenever they are called.
 */
#include "online/upload.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/device.h"
#include "core/dialogs.h"
#include "core/hub.h"
#include "core/main.h"
#include "core/save.h"
#include "core/text.h"
#include "core/timers.h"
#include "core/widgets.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"
#include "home/edit_manager.h"
#include "online/banner_manager.h"
#include "online/links.h"
#include "online/server_client.h"
#include "online/text_cipher.h"
#include "online/unix_time.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/save_store.h"

namespace Com {
namespace {

constexpr float kNoticeRetrySec = 0.25f;

/// What the version label has room for of the server's version text.
constexpr std::size_t kMaxVersionLetters = 12;

// The event of the previous upload, sent along with the current one. After "a", an upload for "b"
// sends "a-b"; the first of a run sends "-a".
std::string _eventStr_preb;

std::string Stored(std::string_view key) { return std::to_string(LoadLocalInt(key)); }

// HasKey tells a stored zero from a count that was never stored; only the latter is worked out
// from the quests.
std::string ClearedQuests() {
    return platform::Store().HasKey("endQuestCount") ? Stored("endQuestCount")
                                                     : std::to_string(Quest::GetEndQuestCount());
}

// Ten tab-separated numbers: the time, then nine stored values. They carry no names, so their
// order is part of the format and must not change.
std::string ScoreCopy(std::int64_t now) {
    const std::string bossKey = Quest::getQuestSaveKey("Human_yandere_defeat");
    std::string text = std::to_string(now);
    // The list holds bare pointers, so bossKey has to be a named string that outlives the loop.
    for (const char* key : {"coin", "gem", "consumeCoin", "inGameDate", "endQuestCount", "beastMasterLv",
                            bossKey.c_str(), "getTakara", "winCount"}) {
        text += '\t' + Stored(key);
    }
    return text;
}

// The caller passes `now` in so that the query, "sendTime" and the enciphered copy carry the same
// second. If enciphering fails, the record still goes out, with an empty "dataDovrin".
platform::FormFields UploadRecord(std::int64_t now, const std::string& events) {
    // clang-format off
    return {
        {"coin",          Stored("coin")},
        {"gem",           Stored("gem")},
        {"consumeCoin",   Stored("consumeCoin")},
        {"questEnd",      ClearedQuests()},
        {"p",             platform::Settings().formToken},
        {"firstBoot",     LoadLocal("firstBootDate")},
        {"bootCount",     Stored("bootCount")},
        {"sendTime",      std::to_string(now)},
        {"uid",           LoadLocal("uid")},
        {"charaName",     LoadLocal("charaName")},
        {"rewardVideo",   Stored("rewardVideo")},
        {"totalPlayTime", Stored("totalPlayTime")},
        {"inGameDate",    Stored("inGameDate")},
        {"quality",       Stored("quality")},
        {"Volume",        Stored("Volume")},
        {"lang",          platform::SystemLanguage() + '@' + LoadLocal("lang")},
        {"gameOverCount", Stored("gameOverCount")},
        {"retry",         Stored("retry")},
        {"retire",        Stored("retire")},
        {"larger",        Stored("BecomeLarger")},
        {"smaller",       Stored("BecomeSmaller")},
        {"device",        platform::DeviceModel()},
        {"os",            platform::OperatingSystem()},
        {"ver",           GetAppVersion()},
        {"isIOS",         IsIOS() ? "1" : "0"},
        {"Memory",        std::to_string(platform::SystemMemoryMb())},
        {"event",         events},
        {"dataDovrin",    EncryptString(ScoreCopy(now)).value_or("")},
    };
    // clang-format on
}

// Infinity and NaN count as no number, so the results can be compared and used as rates.
std::optional<float> ParseDecimal(std::string_view text) {
    const auto number = engine::ParseNumber<float>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

/// A dialog would be lost with the boot scene, or with a scene that is being left, so the notice waits for the next.
void ShowNotice(const std::string& text, const std::optional<std::string>& link) {
    // Tested again on each retry: if the same notice is waiting twice, the first to be shown
    // stores its text and the second is then dropped.
    if (text.empty() || text == LoadLocal("lastNoticeMsg")) return;
    if (!Main::_Main || _isLoadStart) {
        SetTimeout([=] { ShowNotice(text, link); }, kNoticeRetrySec);
        return;
    }

    // Buttons and actions pair up by position, so CANCEL has the empty action and the other button
    // opens the link.
    if (link) {
        ShowDialog2(text, {"CANCEL", Tr("SEE", "見る")}, std::vector<Action>{{}, [link] { GetURL(*link); }});
    } else {
        ShowDialog(text);
    }
    // Stored only once the dialog is up, so a notice still waiting when the game ends does not
    // count as seen.
    SaveLocal("lastNoticeMsg", text);
}

/// The server's version text on one line, cut short when it would not fit the label.
std::string ShortVersion(std::string_view text) {
    // Works on code points, not bytes, so that the cut cannot fall inside a multi-byte character.
    std::u32string letters = engine::ui::DecodeUtf8(text);
    std::ranges::replace_if(
        letters, [](char32_t letter) { return letter < U' '; }, U' ');
    // The ellipsis takes one of the 12 places: a text of 13 letters keeps its first 11.
    if (letters.size() > kMaxVersionLetters) letters.replace(kMaxVersionLetters - 1, std::u32string::npos, U"…");
    return engine::ui::EncodeUtf8(letters);
}

void TakeAdRates(Fields fields) {
    // Field 0 is the record's name. iOS reads its two rates from fields 1 and 2, other platforms
    // from 3 and 4, so the line needs at least three or five fields. Unless both rates parse, the
    // old pair stays.
    const std::size_t first = IsIOS() ? 1 : 3;
    if (fields.size() < first + 2) return;
    const auto rateA = ParseDecimal(fields[first]);
    const auto rateB = ParseDecimal(fields[first + 1]);
    if (rateA && rateB) BannerManager::SetAdRates(*rateA, *rateB);
}

void TakeRecord(Fields fields) {
    // Also drops empty lines, which arrive as a single empty field. Records with an unknown name
    // fall through the chain below and are ignored.
    if (fields.size() < 2) return;
    if (fields[0] == "notice") {
        // A real line break would end the record, so the server writes "<br>" instead.
        ShowNotice(engine::ReplaceAll(fields[1], "<br>", "\n"),
                   fields.size() > 2 ? std::optional<std::string>(fields[2]) : std::nullopt);
    } else if (fields[0] == "adRate") {
        TakeAdRates(fields);
    } else if (fields[0] == "latestVer") {
        _latestVer = fields[1];
        // During play only the variable is set; the label takes it up at the next UpdateVerTxt.
        if (!Main::_isGame) UpdateVerTxt();
    }
}

}  // namespace

void SaveSaver(std::string_view eventStr) {
    const std::int64_t now = GetUnixTime();
    const std::string events = fmt::format("{}-{}", std::exchange(_eventStr_preb, eventStr), eventStr);
    LoadServer(SignedServerUrl("api.php", now), UploadRecord(now, events),
               {.callBack = [](const std::string& text) { doLineCSV(text, TakeRecord); }});
}

// False as long as either version is not a number, which includes the empty _latestVer before any
// announcement.
bool IsNewerVersionOut() {
    const auto installed = ParseDecimal(GetAppVersion());
    const auto latest = ParseDecimal(_latestVer);
    return installed && latest && *latest > *installed;
}

// The server's text is shown as it stands, tags and all: only a number, which has none, is highlighted.
void UpdateVerTxt() {
    const auto installed = ParseDecimal(GetAppVersion());
    if (!EditManager::_Btns || !installed) return;

    // The installed version is printed from the parsed number, so "1.10" reads "Ver 1.1".
    std::string text = fmt::format("Ver {}　", *installed);
    const bool isHighlighted = IsNewerVersionOut();
    if (!_latestVer.empty()) {
        const std::string latest = ShortVersion(_latestVer);
        text += Tr("Latest", "最新 ");
        text += isHighlighted ? "<color=#FFFF00><b><size=20>" + latest + "</size></b></color>" : latest;
    }
    const ObjectHandle label = EditManager::_Btns->FindChild("VerTxt");
    if (!label) return;
    // Set both ways, so that a label highlighted earlier goes back to plain text.
    label->GetComponent<engine::ui::Text>()->SetRich(isHighlighted);
    SetTxt("VerTxt", text, EditManager::_Btns);
}

}  // namespace Com
