#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"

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
    Coverage Render(char32_t character, int pixelsPerEm) const;

private:
    FT_FaceRec_* FaceFor(char32_t character) const;

    FT_LibraryRec_* _library = nullptr;
    std::vector<FT_FaceRec_*> _faces;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace engine::ui
