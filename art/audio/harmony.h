#pragma once

#include <span>
#include <string_view>
#include <vector>

// Names of notes and chords. All of these throw std::runtime_error for a name that means nothing.
namespace art::audio {

/// The MIDI key of a name such as "c4" (60), "f#5" or "bb2".
int KeyOf(std::string_view name);

class Chord {
public:
    /// Such as "C", "F#m7" or "Bbmaj7".
    explicit Chord(std::string_view name);

    /// All its notes within the octave from `lowestKey`, so that one chord moves to the next by small steps.
    std::vector<int> Voiced(int lowestKey) const;

    /// Degree 1, 3, 5 or 7, or 8, 10, 12 or 14 an octave higher, above the first root from `lowestKey`. A chord
    /// without a seventh has its octave there.
    int Degree(int degree, int lowestKey) const;

private:
    int _root;
    std::span<const int> _intervals;
};

}  // namespace art::audio
