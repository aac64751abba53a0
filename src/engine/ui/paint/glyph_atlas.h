#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/ui/geometry.h"

namespace engine::ui {

class Fonts;

/// One picture holding, for each letter in use, the distance to its edge. That one copy draws the letter crisply at any
/// size and with any outline. A texel of 0.5 is on the edge, 1 is kReachEm inside and 0 as far outside.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;
    static constexpr int kTexelsPerEm = 48;
    static constexpr int kReachTexels = 10;
    static constexpr float kReachEm = static_cast<float>(kReachTexels) / kTexelsPerEm;

    struct Glyph {
        Box ink;  ///< In ems from the pen.
        Box uv;   ///< Of the ink's corners.
    };

    /// A part of the picture that is new.
    struct Patch {
        glm::ivec2 corner;
        glm::ivec2 size;
        std::vector<std::uint8_t> texels;
    };

    explicit GlyphAtlas(const Fonts& fonts) : _fonts(fonts) {}

    /// Adds the letter when it is new. Null when there is no room for it.
    const Glyph* Find(char32_t character);

    bool IsFull() const { return _full; }
    void Clear();

    std::vector<Patch> TakePatches() { return std::move(_patches); }

private:
    bool Reserve(Patch& patch);

    const Fonts& _fonts;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::vector<Patch> _patches;
    glm::ivec2 _next{0};
    int _shelfHeight = 0;
    bool _full = false;
};

}  // namespace engine::ui
