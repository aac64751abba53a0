/*
 * Turns names of notes and chords into MIDI keys. Both kinds of name start with a pitch, which is
 * taken off the front; what remains must be an octave digit or a known chord suffix.
 */
#include "audio/harmony.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

namespace art::audio {
namespace {

constexpr int kOctave = 12;

struct Quality {
    std::string_view suffix;
    std::array<int, 4> intervals;
};

// clang-format off
constexpr Quality kQualities[] = {
    {"",     {0, 4, 7, 12}},
    {"m",    {0, 3, 7, 12}},
    {"7",    {0, 4, 7, 10}},
    {"m7",   {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}},
    {"6",    {0, 4, 7, 9}},
    {"m6",   {0, 3, 7, 9}},
    {"sus",  {0, 5, 7, 12}},
    {"dim",  {0, 3, 6, 9}},
    {"m7b5", {0, 3, 6, 10}},
};
// clang-format on

/// Semitones above C of the letter and accidental at the front of `name`, which are taken off it.
int TakePitch(std::string_view& name) {
    // A letter's place in this string is its semitone, and the spaces stand for the black keys:
    // "f" is at 5, and "bb" gives 11 - 1 = 10.
    constexpr std::string_view kScale = "c d ef g a b";
    const std::size_t letter = name.empty() ? kScale.npos : kScale.find(static_cast<char>(std::tolower(name[0])));
    if (letter == kScale.npos) throw std::runtime_error(fmt::format("'{}' is no note", name));
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') - name.starts_with('b');
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

// The second remainder handles a pitch below `lowestKey`: from 48, pitch 7 gives -41, then -5,
// then 7, so key 55.
int FirstFrom(int lowestKey, int pitch) { return lowestKey + ((pitch - lowestKey) % kOctave + kOctave) % kOctave; }

}  // namespace

int KeyOf(std::string_view name) {
    std::string_view octave = name;
    const int pitch = TakePitch(octave);
    if (octave.size() != 1 || !std::isdigit(octave[0])) throw std::runtime_error(fmt::format("'{}' is no note", name));
    return pitch + kOctave * (octave[0] - '0' + 1);
}

Chord::Chord(std::string_view name) {
    std::string_view suffix = name;
    _root = TakePitch(suffix);
    const auto quality = std::ranges::find(kQualities, suffix, &Quality::suffix);
    if (quality == std::end(kQualities)) throw std::runtime_error(fmt::format("'{}' is no chord", name));
    // Only a view, which stays valid because the table lives as long as the program.
    _intervals = quality->intervals;
}

std::vector<int> Chord::Voiced(int lowestKey) const {
    std::vector<int> keys;
    for (const int interval : _intervals) {
        // An interval of 12 would fold back onto the root and double it. "F" from 48 gives 53, 57
        // and 48, so the keys are not sorted.
        if (interval < kOctave) keys.push_back(FirstFrom(lowestKey, _root + interval));
    }
    return keys;
}

int Chord::Degree(int degree, int lowestKey) const {
    constexpr int kScaleSteps = 7;
    // Degree 10 of "C" from 48 is step 2, the third, one octave up: 48 + 4 + 12 = 64.
    const int step = (degree - 1) % kScaleSteps;
    if (step % 2 != 0) throw std::runtime_error(fmt::format("a chord has no degree {}", degree));
    return FirstFrom(lowestKey, _root) + _intervals[step / 2] + kOctave * ((degree - 1) / kScaleSteps);
}

}  // namespace art::audio
