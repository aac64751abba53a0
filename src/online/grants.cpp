/*
 * Fetches the player's grants from the server, writes them into the save and tells whether the
 * ad-free window is open. LoadHoten sends the player's id and decrypts the answer; ApplyGrants
 * looks for the check line and passes each CSV record to ApplyRecord. The text that results goes
 * into a dialog, and then the caller's callback runs. isRemoveAds and IsKakin read the end time
 * that ApplyRecord stores.
 */
#include "online/grants.h"

#include <fmt/core.h>

#include "core/dialogs.h"
#include "core/save.h"
#include "core/text.h"
#include "core/toasts.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "online/server_client.h"
#include "online/text_cipher.h"
#include "online/unix_time.h"
#include "platform/build_settings.h"
#include "platform/save_store.h"

namespace Com {
namespace {

using platform::Settings;
using platform::Store;

constexpr Localized kSuccess{"You got the compensation data from the server!",
                             "サーバーから補填データを取得しました！"};
constexpr Localized kNoData{"Currently, there seems to be no supplementary data.", "現在補填データはないようです。"};
constexpr Localized kUnreachable{
    "<size=20>The server doesn't seem to be connecting at the moment.\n\nIf you have supplemental data, give it some "
    "time and access it in a place with good reception.</size>",
    "現在サーバーにつながらないようです。\n\n"
    "補填データがある場合は、少し時間を置いて、電波の良い場所でアクセスしてください。"};

/// `message` is made to point into `value`.
void ApplyRecord(std::string_view key, std::string_view value, Localized& message) {
    engine::LogInfo("L5550 key = {}/ value = {}", key, value);
    // Empty when the value is no int, and then adsRate, coin and gem records are skipped.
    const auto number = engine::ParseNumber<int>(value);
    if (key == "info_en") {
        message.en = value;
    } else if (key == "info_jp") {
        message.jp = value;
    } else if (key == "removeAdsEndTime") {
        if (const auto time = engine::ParseNumber<std::int64_t>(value)) Store().SetLong(key, *time);
    } else if (number && key == "adsRate") {
        Store().SetInt(key, *number);
    } else if (number && (key == "coin" || key == "gem")) {
        // Adds to the balance, while adsRate and removeAdsEndTime replace what was stored: a coin
        // record of 50 turns 300 coins into 350.
        AddLocal(key, *number);
    }
}

/// Returns what to tell the player.
std::string ApplyGrants(std::string_view padded) {
    // Cuts the zero bytes off the end. For a text of zeros alone the search gives npos, and npos +
    // 1 wraps to 0, which leaves an empty view.
    const std::string_view text = padded.substr(0, padded.find_last_not_of('\0') + 1);
    if (!engine::Contains(text, Settings().checkLine + '\n')) return kNoData.Get();

    Localized message = kSuccess;
    doLineCSV(text, [&](Fields fields) {
        if (fields.size() >= 2) ApplyRecord(fields[0], fields[1], message);
    });
    Store().Flush();
    UpdateCoinTxt();
    // The result is a string of its own, because `message` may point into the caller's text.
    return message.Get();
}

}  // namespace

void LoadHoten(Action callBack) {
    const std::string uid = LoadLocal("uid");
    const std::string url = fmt::format("{}?date={}&{}={}&uid={}", ServerUrl("hoten.php"), GetDateStr(),
                                        Settings().grantTokenName, Settings().grantToken, URLencode(uid));
    AddAnimeTxt(White(Sized(30, Tr("Now Loading..", "ロードしています。。"))));

    const auto finish = [callBack = std::move(callBack)](const std::string& message) {
        ShowDialog(message);
        if (callBack) callBack();
    };
    const auto onAnswer = [finish](const std::string& answer) {
        if (const auto text = DecryptString(answer)) finish(ApplyGrants(*text));
    };
    LoadServer(url, platform::FormFields{{"uid", EncryptString(uid).value_or("")}},
               {.callBack = onAnswer, .callBackError = [finish] { finish(kUnreachable.Get()); }});
}

// The end second itself is outside the window: with an end time of 1000 this holds at 999 and no
// longer at 1000.
bool isRemoveAds() { return IsKakin() && GetUnixTime() < Store().GetLong("removeAdsEndTime"); }

bool IsKakin() { return Store().HasKey("removeAdsEndTime"); }

}  // namespace Com
