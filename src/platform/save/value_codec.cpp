/*
 * Turns a value into one type byte followed by its raw bytes, scrambled with noise seeded from the
 * key, and back again. Both directions run through Scramble, so decoding needs the key that the
 * value was encoded under. A type or size that does not fit throws.
 */
#include "platform/save/value_codec.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/base/random.h"

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

/// Its own inverse.
std::string Scramble(std::string_view key, std::string bytes) {
    engine::RandomSource noise(engine::StableHash(key));
    for (char& byte : bytes) byte = static_cast<char>(byte ^ noise.Bits());
    return bytes;
}

// Overload resolution prefers this to the template for strings, whose object memory is not their
// text.
std::string ToBytes(const std::string& text) { return text; }

template <class T>
std::string ToBytes(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

template <class T>
T FromBytes(std::string_view bytes) {
    if (bytes.size() != sizeof(T)) throw std::runtime_error("a value has the wrong size");
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

}  // namespace

std::string EncodeValue(std::string_view key, const SaveValue& value) {
    // The variant's index is what gets stored, so the order of its alternatives must match the
    // cases in DecodeValue. An int of 5 is the bytes 0, 5, 0, 0, 0 before scrambling.
    const auto type = static_cast<char>(value.index());
    return Scramble(key, type + std::visit([](const auto& held) { return ToBytes(held); }, value));
}

SaveValue DecodeValue(std::string_view key, std::string_view encoded) {
    if (encoded.empty()) throw std::runtime_error("a value is empty");
    const std::string plain = Scramble(key, std::string(encoded));
    const std::string_view bytes = std::string_view(plain).substr(1);
    switch (plain.front()) {
        case 0: return FromBytes<int>(bytes);
        case 1: return FromBytes<std::int64_t>(bytes);
        case 2: return FromBytes<float>(bytes);
        case 3: return std::string(bytes);
        // Read as a char, since copying a byte other than 0 or 1 into a bool is undefined.
        case 4: return FromBytes<char>(bytes) != 0;
        case 5: return FromBytes<engine::Vec3>(bytes);
        default: throw std::runtime_error("a value has an unknown type");
    }
}

std::uint32_t Checksum(std::string_view key, std::string_view encoded) {
    return engine::StableHash(encoded, engine::StableHash(key));
}

}  // namespace platform
