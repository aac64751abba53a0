/*
 * Paints curves, text, pictures and SVG documents onto a Cairo surface and reads the result back
 * as plain RGBA bytes. Each painting call traces a path or sets up an image, chooses a source and
 * draws, all under the transform and clip that earlier calls left on the canvas. Cairo multiplies
 * colours by their alpha while pictures don't, so pixels are converted on the way in and out.
 * Fonts are opened when a thread first traces text.
 */
#include "kit/picture.h"

#include <stdexcept>

#include <cairo.h>
#include <ft2build.h>
#include <librsvg/rsvg.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace art {
namespace {

// Lets std::unique_ptr release a C resource through its own free function, without storing a
// pointer to it.
template <auto Free>
struct Deleter {
    void operator()(auto* resource) const { Free(resource); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

/// The game's two fonts. FreeType faces cannot be shared, so every thread has its own.
class Fonts {
public:
    Fonts() {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Owned before the faces are opened, so that the library is released if the constructor
        // throws.
        _library.reset(library);
        if (FT_New_Face(library, MAIN_FONT, 0, &_main) || FT_New_Face(library, FALLBACK_FONT, 0, &_fallback)) {
            throw std::runtime_error("cannot open the fonts");
        }
    }

    /// Adds the outline of one character, 1 unit to the em, to the path at the origin, and returns its advance.
    double Trace(cairo_t* cairo, gunichar character) {
        // Index 0 means that the font lacks the character.
        const FT_Face face = FT_Get_Char_Index(_main, character) ? _main : _fallback;
        // Unscaled outlines are in whole font units. A character that can't be loaded draws
        // nothing and takes no room.
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE)) return 0;
        const double unit = 1.0 / face->units_per_EM;
        cairo_save(cairo);
        // Fonts have y up, hence the minus. With 1000 units to the em, an advance of 600 comes
        // back as 0.6.
        cairo_scale(cairo, unit, -unit);
        const FT_Outline_Funcs steps = {Move, Line, Conic, Cubic};
        FT_Outline_Decompose(&face->glyph->outline, &steps, cairo);
        // The path isn't part of the saved state, so it keeps the points already added.
        cairo_restore(cairo);
        return face->glyph->advance.x * unit;
    }

private:
    using Point = const FT_Vector*;

    static int Move(Point to, void* cairo) {
        cairo_move_to(static_cast<cairo_t*>(cairo), to->x, to->y);
        return 0;
    }

    static int Line(Point to, void* cairo) { return Cubic(to, to, to, cairo); }

    // Cairo has only cubic curves. A quadratic becomes the same curve when both handles lie two
    // thirds of the way from its ends to the control point: 0, 300, 600 gives handles at 200 and
    // 400.
    static int Conic(Point control, Point to, void* cairo) {
        double x = 0, y = 0;
        cairo_get_current_point(static_cast<cairo_t*>(cairo), &x, &y);
        // The current point has been through the transform and back, so it is rounded to whole
        // font units again.
        const FT_Vector first = {(std::lround(x) + 2 * control->x) / 3, (std::lround(y) + 2 * control->y) / 3};
        const FT_Vector second = {(to->x + 2 * control->x) / 3, (to->y + 2 * control->y) / 3};
        return Cubic(&first, &second, to, cairo);
    }

    static int Cubic(Point first, Point second, Point to, void* cairo) {
        cairo_curve_to(static_cast<cairo_t*>(cairo), first->x, first->y, second->x, second->y, to->x, to->y);
        return 0;
    }

    // Freeing the library also frees its faces, which is why those are plain pointers.
    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    FT_Face _main = nullptr;
    FT_Face _fallback = nullptr;
};

/// Makes `text` the current path, starting at the origin, and returns its width in ems.
double TraceText(cairo_t* cairo, std::string_view text) {
    thread_local Fonts fonts;
    double width = 0;
    cairo_new_path(cairo);
    cairo_save(cairo);
    for (const char* next = text.data(); next < text.data() + text.size(); next = g_utf8_next_char(next)) {
        const double advance = fonts.Trace(cairo, g_utf8_get_char(next));
        cairo_translate(cairo, advance, 0);
        width += advance;
    }
    cairo_restore(cairo);
    return width;
}

// The path isn't closed for Cairo. A fill closes it by itself, and a stroke's round ends cover the
// join when the path returns to its start.
void TracePath(cairo_t* cairo, const Path& path) {
    cairo_new_path(cairo);
    cairo_move_to(cairo, path.Start().x, path.Start().y);
    for (const auto& [first, second, end] : path.Curves()) {
        cairo_curve_to(cairo, first.x, first.y, second.x, second.y, end.x, end.y);
    }
}

// A gradient's points are read in the units in force at this call, so any transform must be set
// before it.
void SetPaint(cairo_t* cairo, const Paint& paint) {
    const auto& [kind, first, last, from, to] = paint;
    if (kind == Paint::Kind::Flat) return cairo_set_source_rgba(cairo, first.r, first.g, first.b, first.a);

    const Owned<cairo_pattern_t, cairo_pattern_destroy> gradient(
        kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
            : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, glm::distance(from, to)));
    cairo_pattern_add_color_stop_rgba(gradient.get(), 0, first.r, first.g, first.b, first.a);
    cairo_pattern_add_color_stop_rgba(gradient.get(), 1, last.r, last.g, last.b, last.a);
    // Cairo takes its own reference, so the gradient may be released on return.
    cairo_set_source(cairo, gradient.get());
}

using Image = Owned<cairo_surface_t, cairo_surface_destroy>;

/// Cairo's pixels: premultiplied ARGB words, with no padding between rows.
std::span<std::uint32_t> Words(const Image& image) {
    // Drawing may still be pending, and must reach the memory before anyone reads it.
    cairo_surface_flush(image.get());
    const int count = cairo_image_surface_get_width(image.get()) * cairo_image_surface_get_height(image.get());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image.get())), static_cast<size_t>(count)};
}

}  // namespace

struct Painter::Canvas {
    Image image;
    Owned<cairo_t, cairo_destroy> cairo;
};

Painter::Painter(int width, int height, Color background) : _canvas(std::make_unique<Canvas>()) {
    _canvas->image.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    _canvas->cairo.reset(cairo_create(_canvas->image.get()));
    cairo_set_line_cap(_canvas->cairo.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_canvas->cairo.get(), CAIRO_LINE_JOIN_ROUND);
    Fill(Path::Rect({0, 0}, {width, height}), background);
}

// Defined here because destroying the canvas needs its full type.
Painter::~Painter() = default;

void Painter::Fill(const Path& path, const Paint& paint) {
    cairo_t* cairo = _canvas->cairo.get();
    TracePath(cairo, path);
    SetPaint(cairo, paint);
    cairo_fill(cairo);
}

// `width` is in the current units, so a scale widens the line too.
void Painter::Stroke(const Path& path, const Paint& paint, float width) {
    cairo_t* cairo = _canvas->cairo.get();
    TracePath(cairo, path);
    SetPaint(cairo, paint);
    cairo_set_line_width(cairo, width);
    cairo_stroke(cairo);
}

void Painter::Text(std::string_view text, Vec2 anchor, const TextStyle& style) {
    constexpr double kMiddleAboveBaselineEm = 0.37;
    cairo_t* cairo = _canvas->cairo.get();
    // A first pass only measures, since the alignment and narrowing depend on the width.
    const double widthEm = TraceText(cairo, text);
    if (widthEm <= 0) return;

    // Only the width shrinks. A text of 5 ems at size 20 is 100 wide, so a limit of 80 gives ems
    // 16 wide and still 20 high.
    const double emWidth = style.maxWidth > 0 ? std::min<double>(style.size, style.maxWidth / widthEm) : style.size;
    // Left, Center and Right give 0, 0.5 and 1, which relies on their order in the enum.
    const double shareLeftOfAnchor = static_cast<int>(style.align) / 2.0;
    Save();
    Translate(anchor);
    Scale({emWidth, style.size});
    Translate({-widthEm * shareLeftOfAnchor, kMiddleAboveBaselineEm});
    TraceText(cairo, text);
    // The traced path stays where it is, while the outline below gets its width in the caller's
    // units, not stretched by the text's scale.
    Restore();

    SetPaint(cairo, style.outlineColor);
    // A stroke lies half inside the letters. The fill then covers that half, so twice the width
    // leaves the wanted width outside.
    cairo_set_line_width(cairo, style.outlineWidth * 2);
    cairo_stroke_preserve(cairo);
    SetPaint(cairo, style.color);
    cairo_fill(cairo);
}

void Painter::Draw(const Picture& picture, Vec2 corner, Vec2 size) {
    const Image image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
    const std::uint8_t* pixel = picture.pixels.data();
    for (std::uint32_t& word : Words(image)) {
        const std::uint32_t alpha = pixel[3];
        // Alpha 128 turns a red of 200 into 200 * 128 / 255 = 100.
        word = alpha << 24 | pixel[0] * alpha / 255 << 16 | pixel[1] * alpha / 255 << 8 | pixel[2] * alpha / 255;
        pixel += 4;
    }
    // Cairo must be told that its memory was changed directly.
    cairo_surface_mark_dirty(image.get());

    Save();
    Translate(corner);
    Scale(size / Vec2(picture.width, picture.height));
    cairo_set_source_surface(_canvas->cairo.get(), image.get(), 0, 0);
    cairo_paint(_canvas->cairo.get());
    Restore();
}

void Painter::Save() { cairo_save(_canvas->cairo.get()); }
void Painter::Restore() { cairo_restore(_canvas->cairo.get()); }
void Painter::Translate(Vec2 offset) { cairo_translate(_canvas->cairo.get(), offset.x, offset.y); }
void Painter::Scale(Vec2 factors) { cairo_scale(_canvas->cairo.get(), factors.x, factors.y); }
void Painter::Rotate(float clockwiseDeg) { cairo_rotate(_canvas->cairo.get(), glm::radians(clockwiseDeg)); }

// Narrows the clip already in place. Only Restore() widens it again.
void Painter::ClipTo(const Path& path) {
    TracePath(_canvas->cairo.get(), path);
    cairo_clip(_canvas->cairo.get());
}

Picture Painter::ToPicture() const {
    const Image& image = _canvas->image;
    Picture picture{cairo_image_surface_get_width(image.get()), cairo_image_surface_get_height(image.get())};
    picture.pixels.reserve(Words(image).size_bytes());
    for (const std::uint32_t word : Words(image)) {
        const std::uint32_t alpha = word >> 24;
        // Undoes the multiplication, with fully transparent pixels as black to avoid dividing by
        // 0. Whole numbers lose a little: red 100 at alpha 128 comes back as 199.
        for (const int shift : {16, 8, 0}) picture.pixels.push_back(alpha ? (word >> shift & 0xff) * 255 / alpha : 0);
        picture.pixels.push_back(alpha);
    }
    return picture;
}

Picture RenderSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    // Owns the error before the check below, so that throwing frees it.
    const Owned<GError, g_error_free> parseError(error);
    if (!document) throw std::runtime_error(std::string("malformed SVG: ") + parseError->message);

    RsvgRectangle viewport = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    // A width of 0 alone asks for the document's own size, and `height` is then replaced as well.
    if (width == 0 && !rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &viewport.width, &viewport.height)) {
        throw std::runtime_error("the SVG has no size of its own");
    }
    // The picture needs whole pixels, while the document is still drawn to the unrounded size.
    const Painter painter(std::lround(viewport.width), std::lround(viewport.height));
    if (!rsvg_handle_render_document(document.get(), painter._canvas->cairo.get(), &viewport, nullptr)) {
        throw std::runtime_error("cannot draw an SVG");
    }
    return painter.ToPicture();
}

}  // namespace art
