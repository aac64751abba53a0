#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace art::audio {

struct Note {
    double startSec;
    double endSec;
    int key;  ///< MIDI: 60 is middle C.
    int velocity;
};

struct Part {
    std::string name;
    bool isDrum = false;
    int program = 0;  ///< General MIDI, counted from 0. For a drum, its key.
    float levelDb = 0;
    float pan = 0;
    int lowestKey = 48;  ///< Chords and their degrees are played from here upwards.
    int transpose = 0;
    float legato = 0.95f;  ///< How long a note is held, as a share of its written length.
    std::vector<Note> notes;
};

struct Score {
    std::vector<Part> parts;
    double lengthSec = 0;
    float roomSec = 1.2f;
    bool loops = true;
};

/// Reads the notation of docs/sound.md. Throws an exception that says what is wrong, and where.
Score ParseScore(std::string_view text);

}  // namespace art::audio
