/*
 * Measures and draws single characters with FreeType, taking each from the first face that has a
 * glyph for it. Advance and Kerning work in font units, divide by the face's units per em and
 * remember the result, so a layout can ask for them often. Render sets a pixel size on the shared
 * face and keeps nothing.
 */
#include "engine/ui/text/fonts.h"

#include <algorithm>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/tttables.h>

namespace engine::ui {
namespace {

ui::Kerning LoadKerning(FT_Face face) {
    const FT_ULong tag = FT_MAKE_TAG('G', 'P', 'O', 'S');
    FT_ULong length = 0;
    // Without a buffer, this call only reports the table's length; the next one fills the buffer.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<std::uint8_t> table(length);
    if (FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length) != 0) return {};
    return ui::Kerning(std::move(table));
}

}  // namespace

Fonts::Fonts(const std::vector<std::string>& files) {
    if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("FreeType could not start");
    for (const std::string& file : files) {
        if (FT_New_Face(_library, file.c_str(), 0, &_faces.emplace_back()) != 0) {
            // A constructor that throws gets no destructor call, so the library is released here,
            // along with the faces opened so far.
            FT_Done_FreeType(_library);
            throw std::runtime_error("the font " + file + " is missing or damaged");
        }
        _kernings.push_back(LoadKerning(_faces.back()));
    }
}

Fonts::~Fonts() { FT_Done_FreeType(_library); }

float Fonts::Advance(char32_t character) {
    // The entry starts at 0 and stays so if the glyph fails to load, so a failure is not tried
    // again.
    const auto [entry, isNew] = _advances.try_emplace(character, 0.0f);
    if (isNew) {
        const FT_Face face = FaceFor(character);
        // Unscaled, the advance is in font units: 1024 in a face of 2048 units per em gives 0.5.
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) {
            entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
        }
    }
    return entry->second;
}

float Fonts::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kerningPairs.try_emplace(std::uint64_t{left} << 32 | right, 0.0f);
    if (isNew) {
        const FT_Face face = FaceFor(left);
        // Glyph indices mean something only within their own face, so a pair from two faces keeps
        // 0.
        if (FaceFor(right) == face) {
            const auto kerning = std::ranges::find(_faces, face) - _faces.begin();
            const int units = _kernings[kerning].Between(FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right));
            entry->second = static_cast<float>(units) / face->units_per_EM;
        }
    }
    return entry->second;
}

Coverage Fonts::Render(char32_t character, int pixelsPerEm) const {
    const FT_Face face = FaceFor(character);
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Coverage coverage{{bitmap.width, bitmap.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    for (int y = 0; y < coverage.size.y; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so they are copied one
        // by one.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), row, row + bitmap.width);
    }
    return coverage;
}

FT_Face Fonts::FaceFor(char32_t character) const {
    for (const FT_Face face : _faces) {
        // Index 0 is the face's glyph for missing characters.
        if (FT_Get_Char_Index(face, character) != 0) return face;
    }
    // Needs at least one face; a character that none has is drawn with the first one's missing
    // glyph.
    return _faces.front();
}

}  // namespace engine::ui
