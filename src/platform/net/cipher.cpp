/*
 * Runs strings through libmcrypt's Rijndael and converts bytes to and from Base64. Encipher and
 * Decipher share RunCipher, which works on its own copies and takes the library's function for the
 * direction; only Encipher pads. Unfit input and library failures come back as an empty optional.
 * The Base64 functions are independent of the cipher.
 */
#include "platform/net/cipher.h"

#include <cstdint>
#include <mutex>

#include <mcrypt.h>

namespace platform {
namespace {

constexpr std::size_t kBlockBytes = 32;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::optional<std::string> RunCipher(int (*direction)(MCRYPT, void*, int), std::string bytes, std::string key,
                                     std::string iv) {
    // The library gets bare pointers and cannot see the strings' lengths, so they are checked
    // before any call.
    if (key.size() != kBlockBytes || iv.size() != kBlockBytes || bytes.size() % kBlockBytes != 0) return std::nullopt;

    // The library builds its tables on first use, unguarded, and the server calls from several threads.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);

    // The library takes these names as non-const char pointers, hence the local arrays.
    char algorithm[] = "rijndael-256";
    char mode[] = "cbc";
    const MCRYPT cipher = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
    if (cipher == MCRYPT_FAILED) return std::nullopt;

    bool succeeded = mcrypt_generic_init(cipher, key.data(), kBlockBytes, iv.data()) >= 0;
    if (succeeded) {
        // Empty input has no block to process and succeeds without the call. The deinit belongs to
        // a successful init alone, whereas the module is closed either way.
        succeeded = bytes.empty() || direction(cipher, bytes.data(), static_cast<int>(bytes.size())) == 0;
        mcrypt_generic_deinit(cipher);
    }
    mcrypt_module_close(cipher);
    return succeeded ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

std::optional<std::string> Encipher(std::string_view plain, std::string_view key, std::string_view iv) {
    std::string padded(plain);
    // Rounds up to whole blocks: 33 bytes become 64, while 32 stay 32 and 0 stay 0. The true
    // length is not recorded, so zeros ending the plain text cannot be told from padding.
    padded.resize((plain.size() + kBlockBytes - 1) / kBlockBytes * kBlockBytes);
    return RunCipher(mcrypt_generic, std::move(padded), std::string(key), std::string(iv));
}

std::optional<std::string> Decipher(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunCipher(mdecrypt_generic, std::string(bytes), std::string(key), std::string(iv));
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        // Older bits may run off the top; only the lowest bitCount bits are still to be written.
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kBase64Digits[bits >> (bitCount - 6) & 63];
    }
    // "Hi" leaves four bits over, which are filled with two zeros to make "k"; padding then gives
    // "SGk=".
    if (bitCount > 0) text += kBase64Digits[bits << (6 - bitCount) & 63];
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % 4 != 0) return std::nullopt;
    // At most two signs are removed; a third is not in the digit table and fails the look-up
    // below.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        const std::size_t value = kBase64Digits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        // For "SGk=" the three digits carry 18 bits: two bytes come out and the last two bits are
        // dropped.
        for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes += static_cast<char>(bits >> (bitCount - 8));
    }
    return bytes;
}

}  // namespace platform
