/*
 * Builds short random texts, either drawn from an alphabet or cut from a GUID.
 */
#include "core/random.h"

#include <string_view>

#include "platform/device.h"

namespace Com {

std::string GetRandomStr(int length) {
    constexpr std::string_view passwordChars = "23456789abcdefghijkmnpqrstuvwxyz";
    std::string text;
    for (int i = 0; i < length; ++i) text += RandomOf(passwordChars);
    return text;
}

std::string GetUID(int len) {
    std::string digits = platform::NewGuid();
    // The dashes go first so that `len` counts digits alone.
    std::erase(digits, '-');
    return digits.substr(0, len);
}

}  // namespace Com
