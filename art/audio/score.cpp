/*
 * Reads the text of a score line by line and turns it into timed notes for each part. Lines build
 * on earlier ones: a part must be declared before its bars, and a section filled before a play or
 * loop line names it. Sections hold their steps as text, and only arranging them works out keys,
 * strengths and seconds, at the tempo set by then. Each arranged section starts at the score's
 * current length and then adds its own, so sections follow one another.
 */
#include "audio/score.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "audio/harmony.h"
#include "audio/sources.h"
#include "kit/output.h"

namespace art::audio {
namespace {

/// The steps that share a bar equally.
using Bar = std::vector<std::string>;
using Line = std::vector<Bar>;

/// Lines by part, and the line "chords".
using Section = std::map<std::string, Line>;

// Blank pieces are dropped, so repeated spaces do no harm and "| a | b |" has two bars, not four.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (piece.find_first_not_of(' ') != std::string::npos) pieces.push_back(piece);
    }
    return pieces;
}

/// A drum's steps need no spaces between them.
Bar DrumSteps(const std::string& text) {
    Bar bar;
    for (const char step : text) {
        if (step != ' ') bar.emplace_back(1, step);
    }
    return bar;
}

/// The chord in force at `step` of the `steps` in a bar.
Chord ChordAt(const Section& section, std::size_t bar, std::size_t step, std::size_t steps) {
    // The chords repeat when their line is shorter than the section, and share each bar equally:
    // with two names and eight steps, steps 0 to 3 take the first and 4 to 7 the second.
    const Line& chords = section.at("chords");
    const Bar& names = chords[bar % chords.size()];
    return Chord(names[step * names.size() / steps]);
}

class Reader {
public:
    void Read(const std::string& line) {
        const std::vector<std::string> words = Split(line, ' ');
        if (words.empty() || words[0].starts_with('#')) return;
        const std::string& command = words[0];
        if (command == "tempo") return SetTempo(words);
        if (command == "part" || command == "drum") return AddPart(words);
        if (command == "section") return StartSection(words);
        if (command == "play" || command == "loop") return Arrange(words);
        // Any other first word is taken as the name of a part, or "chords", and the rest of the
        // line as its bars.
        AddBars(command, line.substr(line.find(command) + command.size()));
    }

    Score Finish() {
        for (const Part& part : _score.parts) {
            if (part.notes.empty()) throw std::runtime_error(part.name + " never plays");
        }
        return std::move(_score);
    }

private:
    using Words = std::vector<std::string>;

    /// The word after `name`.
    static std::string Option(const Words& words, std::string_view name, const std::string& fallback) {
        // An option that ends the line without a value throws, as `at` checks the range.
        const auto found = std::ranges::find(words, name);
        return found == words.end() ? fallback : words.at(found - words.begin() + 1);
    }

    void SetTempo(const Words& words) {
        // 120 beats a minute make 0.5 seconds a beat.
        _beatSec = 60 / std::stod(words.at(1));
        _beatsInBar = std::stoul(Option(words, "beats", "4"));
        _swing = std::stod(Option(words, "swing", "0.5"));
        _score.roomSec = std::stof(Option(words, "room", "1.2"));
    }

    void AddPart(const Words& words) {
        _score.parts.push_back({.name = words.at(1),
                                .isDrum = words[0] == "drum",
                                .program = std::stoi(words.at(2)),
                                .levelDb = std::stof(Option(words, "level", "0")),
                                .pan = std::stof(Option(words, "pan", "0")),
                                .lowestKey = KeyOf(Option(words, "from", "c3")),
                                .transpose = std::stoi(Option(words, "transpose", "0")),
                                .legato = std::stof(Option(words, "legato", "0.95"))});
    }

    void StartSection(const Words& words) {
        const std::string base = Option(words, "like", "");
        // A copy, so "=" can still reach an inherited line after this section has replaced it. The
        // base must have been read already.
        _inherited = base.empty() ? Section() : _sections.at(base);
        // The pointer stays good when sections are added later, because a map does not move its
        // entries.
        _section = &(_sections[words.at(1)] = _inherited);
        _written.clear();
    }

    /// A part's first line in a section replaces what was inherited; further ones continue it.
    void AddBars(const std::string& name, const std::string& text) {
        const auto part = std::ranges::find(_score.parts, name, &Part::name);
        if (!_section || (part == _score.parts.end() && name != "chords")) throw std::runtime_error("no such part");
        const Words words = Split(text, ' ');
        Line& line = _written[name];
        // "= name" copies another line of the section. An inherited line of that name wins over
        // one written here, and if there is neither, `at` throws.
        if (words.size() == 2 && words[0] == "=") {
            line = (_inherited.contains(words[1]) ? _inherited : _written).at(words[1]);
        } else {
            for (const std::string& bar : Split(text, '|')) {
                // "chords" must be ruled out first, since `part` may then be the end of the list.
                line.push_back(name != "chords" && part->isDrum ? DrumSteps(bar) : Split(bar, ' '));
                const std::size_t steps = line.back().size();
                // Steps must fall on a grid of 24 to the beat: a bar of four beats has 96 places,
                // so 12 or 16 steps fit and 5 do not. There is at least one step, as blank bars
                // were dropped.
                if (_beatsInBar * kFinestStepsInBeat % steps != 0) {
                    throw std::runtime_error(fmt::format("'{}' does not fill a bar", bar));
                }
            }
        }
        (*_section)[name] = line;
    }

    void Arrange(const Words& words) {
        _score.loops = words[0] == "loop";
        for (auto name = words.begin() + 1; name != words.end(); ++name) {
            const Section& section = _sections.at(*name);
            std::size_t bars = 0;
            // The longest line, chords included, sets the section's length, and shorter ones
            // repeat to fill it.
            for (const auto& [part, line] : section) bars = std::max(bars, line.size());
            for (Part& part : _score.parts) {
                if (section.contains(part.name)) Making(*name + " " + part.name, [&] { Perform(section, bars, part); });
            }
            // Added only after all parts have played, because `TimeSec` counts from this length
            // and the parts must start together.
            _score.lengthSec += _beatSec * static_cast<double>(bars * _beatsInBar);
        }
    }

    /// Counted from the start of the score. Swing delays the second half of every beat.
    double TimeSec(std::size_t bar, std::size_t step, std::size_t steps) const {
        // With a swing of 0.6 and eight steps in four beats, step 1 is at 0.5 beats and moves to
        // 0.6; a step at 0.25 moves to 0.3. `step` may equal `steps`, which gives the start of the
        // next bar.
        const double beats = static_cast<double>((bar * steps + step) * _beatsInBar) / static_cast<double>(steps);
        const double share = beats - std::floor(beats);
        const double swung = share < 0.5 ? 2 * share * _swing : std::lerp(_swing, 1.0, 2 * share - 1);
        return _score.lengthSec + _beatSec * (std::floor(beats) + swung);
    }

    void Perform(const Section& section, std::size_t bars, Part& part) {
        const Line& line = section.at(part.name);
        if (bars % line.size() != 0) throw std::runtime_error("the line does not fit its section");
        // Starts past the notes of earlier sections, so a "-" at the very beginning holds nothing.
        std::size_t firstHeld = part.notes.size();
        for (std::size_t bar = 0; bar < bars; ++bar) {
            const Bar& steps = line[bar % line.size()];
            for (std::size_t step = 0; step < steps.size(); ++step) {
                if (steps[step] != "-") {
                    // A rest moves this too but adds no notes, so a "-" after it does not stretch
                    // the note before the rest.
                    firstHeld = part.notes.size();
                    // With four beats and eight steps, the even steps are on the beat.
                    const int velocity = Velocity(part, steps[step], step * _beatsInBar % steps.size() == 0);
                    for (const int key :
                         Keys(part, steps[step], [&] { return ChordAt(section, bar, step, steps.size()); })) {
                        // The end is only a placeholder, which the loop below sets in this same
                        // step.
                        part.notes.push_back({TimeSec(bar, step, steps.size()), 0, key + part.transpose, velocity});
                    }
                }
                // Runs for "-" as well, so each one extends all notes of the last stroke. Legato
                // counts from the start of the note: at 0.95, one from second 1 to 2 ends at 1.95,
                // and held until 3 it ends at 2.9.
                for (Note& note : std::span(part.notes).subspan(firstHeld)) {
                    note.endSec = std::lerp(note.startSec, TimeSec(bar, step + 1, steps.size()), part.legato);
                }
            }
        }
    }

    // The chord comes as a function so that it is looked up only for "x" or a degree. Drums, rests
    // and named notes therefore work in a section without chords.
    static std::vector<int> Keys(const Part& part, const std::string& step, const std::function<Chord()>& chord) {
        if (step == ".") return {};
        if (part.isDrum) return {part.program};
        if (step == "x") return chord().Voiced(part.lowestKey);
        std::vector<int> keys;
        for (const std::string& name : Split(step, '+')) {
            // A digit in front means a degree of the chord, anything else a note name, so "1+5"
            // and "c3+g3" both strike two keys.
            keys.push_back(std::isdigit(name[0]) ? chord().Degree(std::stoi(name), part.lowestKey) : KeyOf(name));
        }
        return keys;
    }

    /// Players lean on the beat, and no two strokes are quite alike.
    int Velocity(const Part& part, const std::string& step, bool isOnBeat) {
        // "X" is a hard stroke, "o" a soft one, and any other mark is between them. With the
        // spread of 5 either way, strengths stay between 57 and 121, inside MIDI's range and clear
        // of 0, which would lift the key.
        const float drumStroke = step == "X" ? 116 : step == "o" ? 62 : 94;
        const float pitchedStroke = isOnBeat ? 90 : 81;
        return static_cast<int>((part.isDrum ? drumStroke : pitchedStroke) + _dice.Between(-5, 5));
    }

    static constexpr std::size_t kFinestStepsInBeat = 24;

    Score _score;
    double _beatSec = 0.5;
    std::size_t _beatsInBar = 4;
    double _swing = 0.5;
    std::map<std::string, Section> _sections;
    Section* _section = nullptr;
    Section _inherited;
    Section _written;
    Dice _dice{1};
};

}  // namespace

Score ParseScore(std::string_view text) {
    Reader reader;
    for (const std::string& line : Split(std::string(text), '\n')) Making(line, [&] { reader.Read(line); });
    return reader.Finish();
}

}  // namespace art::audio
