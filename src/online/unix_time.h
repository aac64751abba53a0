#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace Com {

/// By the device's clock.
std::int64_t GetUnixTime();

/// In the device's time zone.
std::tm UnixTimeStampToDateTime(double unixTimeStamp);

/// "2020/1/5 21:5:7", likewise.
std::string FromUnixTime(std::int64_t unixTime);

/// Asks the server for the time. An answer that makes no sense gives the device's; with no answer nothing is called.
void LoadLogin(std::function<void(std::int64_t)> callBack);

/// Reads the server's letter-coded time, or gives -1.
std::int64_t ConvertTime(std::string_view t);

/// Whether `s` is a whole number that fits 64 bits.
bool IsNum(std::string_view s);

}  // namespace Com
