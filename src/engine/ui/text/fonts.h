#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/text/kerning.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine::ui {

/// How much of each pixel a letter covers, top row first.
struct Coverage {
    glm::ivec2 size{0};
    glm::ivec2 topLeft{0};  ///< From the pen on the baseline, with y up.
    std::vector<std::uint8_t> pixels;
};

/// A list of typefaces. Each character comes from the first that has it. Lengths are in ems.
class Fonts {
public:
    /// Throws std::runtime_error when a file is no font.
    explicit Fonts(const std::vector<std::string>& files);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    float Advance(char32_t character);
    /// What the font adds to the advance of `left` when `right` follows it; 0 across typefaces.
    float Kerning(char32_t left, char32_t right);
    Coverage Render(char32_t character, int pixelsPerEm) const;

private:
    FT_FaceRec_* FaceFor(char32_t character) const;

    FT_LibraryRec_* _library = nullptr;
    std::vector<FT_FaceRec_*> _faces;
    std::vector<ui::Kerning> _kernings;  ///< One for each face.
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kerningPairs;
};

}  // namespace engine::ui
