/*
 * Enciphers text and then codes it as Base64, or undoes the two steps in reverse order. Both
 * directions take the key and the IV from the build settings, which must therefore match the
 * server's.
 */
#include "online/text_cipher.h"

#include "platform/build_settings.h"
#include "platform/net/cipher.h"

namespace Com {

using platform::Settings;

std::optional<std::string> EncryptString(std::string_view message) {
    const auto bytes = platform::Encipher(message, Settings().cipherKey, Settings().cipherIv);
    return bytes ? std::optional(platform::ToBase64(*bytes)) : std::nullopt;
}

std::optional<std::string> DecryptString(std::string_view encstr) {
    const auto bytes = platform::FromBase64(encstr);
    if (!bytes) return std::nullopt;
    return platform::Decipher(*bytes, Settings().cipherKey, Settings().cipherIv).value_or("");
}

}  // namespace Com
