/*
 * Takes the time from the device or the server and turns Unix seconds into calendar fields and
 * text. LoadLogin asks the server, reads the answer with ConvertTime and falls back on the
 * device's clock when that gives nothing above zero.
 */
#include "online/unix_time.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/save.h"
#include "engine/base/numbers.h"
#include "engine/time/clock.h"
#include "online/server_client.h"
#include "platform/build_settings.h"

namespace Com {
namespace {

/// The end of the year 9999. The server may send any 64-bit time, and the calendar functions cannot take them all.
constexpr double kLatestUnixSec = 253402300799;

}  // namespace

std::int64_t GetUnixTime() { return engine::Time().UnixSec(); }

std::tm UnixTimeStampToDateTime(double unixTimeStamp) {
    // Clamped before the cast, because converting a double that the integer type cannot hold is
    // undefined.
    const auto seconds = static_cast<std::time_t>(std::clamp(unixTimeStamp, -kLatestUnixSec, kLatestUnixSec));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string FromUnixTime(std::int64_t unixTime) {
    const std::tm local = UnixTimeStampToDateTime(static_cast<double>(unixTime));
    // tm_year counts from 1900 and tm_mon from 0, so 120 and 0 stand for January 2020.
    return fmt::format("{}/{}/{} {}:{}:{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                       local.tm_min, local.tm_sec);
}

void LoadLogin(std::function<void(std::int64_t)> callBack) {
    const auto onAnswer = [callBack = std::move(callBack)](const std::string& text) {
        const std::int64_t time = ConvertTime(text);
        callBack(time > 0 ? time : GetUnixTime());
    };
    LoadServer(SignedServerUrl("login.php", GetUnixTime()) + "&uid=" + platform::PercentEncode(LoadLocal("uid")), {},
               {.callBack = onAnswer});
}

std::int64_t ConvertTime(std::string_view t) {
    std::string digits(t);
    for (char& character : digits) {
        // A letter's place in timeLetters gives its digit: the first becomes '1' and the ninth
        // '9'. Zero has no letter, and other characters stay as they are, so a stray one makes the
        // parse fail.
        const std::size_t index = platform::Settings().timeLetters.find(character);
        if (index != std::string::npos) character = static_cast<char>('1' + index);
    }
    return engine::ParseNumber<std::int64_t>(digits).value_or(-1);
}

bool IsNum(std::string_view s) { return engine::ParseNumber<std::int64_t>(s).has_value(); }

}  // namespace Com
