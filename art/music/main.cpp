/*
 * Turns each row of a fixed table into an Ogg file, with the rows shared out by ParallelFor. A
 * row's text score is read and parsed, performed into two sides, levelled and encoded. The bytes
 * then go to the downloads or to the BGM folder.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "audio/band.h"
#include "audio/ogg.h"
#include "kit/output.h"
#include "kit/parallel.h"

namespace art::audio {
namespace {

/// The game plays music at full volume, so the room for the effects is left here.
constexpr float kCeiling = 0.36f;

struct Piece {
    std::string_view name;
    float loudnessDb;
    bool isDownloaded;
};

// clang-format off
constexpr Piece kPieces[] = {
    {"edit",        -26, false},
    {"game",        -26, false},
    {"battle",      -25, false},
    {"gameover",    -27, false},
    {"evening",     -27, true},
    {"night",       -28, true},
    {"boss",        -25, true},
    {"piano_music", -24, true},
};
// clang-format on

Score ReadScore(const std::string& path) {
    std::ifstream file(path);
    // A stream that fails to open throws nothing by itself, and the parser would be handed an
    // empty text.
    if (!file) throw std::runtime_error("cannot read " + path);
    return ParseScore(std::string(std::istreambuf_iterator<char>(file), {}));
}

// Both sides get the smaller of their two gains, which keeps the balance between them: gains of
// 0.8 and 0.5 make it 0.5 for both. Starting from infinity lets the first side set the value.
std::array<Signal, 2> Record(const Score& score, float loudnessDb) {
    std::array<Signal, 2> sides = Perform(score);
    float gain = INFINITY;
    std::size_t length = 0;
    for (Signal& side : sides) {
        side = score.loops ? side.Folded(score.lengthSec) : side.Trimmed();
        gain = std::min(gain, LevellingGain(side, loudnessDb, kCeiling));
        length = std::max(length, side.Size());
    }
    for (Signal& side : sides) {
        // Trimming can leave the sides unequal, so the shorter one is lengthened to match the
        // longer.
        side.samples.resize(length);
        side = side.Shaped(gain);
    }
    return sides;
}

void BakePiece(const Output& output, const Piece& piece) {
    const Score score = ReadScore(output.ProjectFile(fmt::format("art/music/scores/{}.score", piece.name)));
    const auto bytes = EncodeOgg(Record(score, piece.loudnessDb), fmt::format("BGM_{}", piece.name));
    if (piece.isDownloaded) {
        output.Downloads().WriteBytes(fmt::format("bgm_{}.ogg", piece.name), bytes);
    } else {
        output.WriteBytes(fmt::format("BGM/BGM_{}.ogg", piece.name), bytes);
    }
}

void Bake(const Output& output) {
    ParallelFor(std::size(kPieces),
                [&](std::size_t i) { Making(kPieces[i].name, [&] { BakePiece(output, kPieces[i]); }); });
}

}  // namespace
}  // namespace art::audio

int main(int argc, char** argv) { return art::BakerMain(argc, argv, "music", art::audio::Bake); }
