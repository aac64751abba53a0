#pragma once

#include <initializer_list>
#include <span>

#include "kit/model.h"

namespace art {

std::vector<std::uint8_t> EncodePng(const Picture& picture);

/// Draws an SVG document at `width` by `height` pixels, or at its own size when they are 0. Throws when it is
/// malformed.
Picture RenderSvg(std::string_view svg, int width = 0, int height = 0);

/// An outline made of cubic curves, in the painter's units, with y down.
class Path {
public:
    struct Curve {
        Vec2 control1, control2, end;
    };

    static Path Rect(Vec2 corner, Vec2 size, float cornerRadius = 0);
    static Path Ellipse(Vec2 center, Vec2 radii);
    static Path Circle(Vec2 center, float radius) { return Ellipse(center, Vec2(radius)); }
    static Path Star(Vec2 center, float outerRadius, float innerRadius, int points = 5);
    static Path Polyline(std::initializer_list<Vec2> points);

    explicit Path(Vec2 start) : _start(start) {}

    Path& LineTo(Vec2 end);
    Path& CurveTo(Vec2 control, Vec2 end);
    Path& CurveTo(Vec2 control1, Vec2 control2, Vec2 end);
    Path& Close();

    Vec2 Start() const { return _start; }
    Vec2 End() const { return _curves.empty() ? _start : _curves.back().end; }
    const std::vector<Curve>& Curves() const { return _curves; }

private:
    Vec2 _start;
    std::vector<Curve> _curves;
};

/// A flat colour, or a gradient between two.
struct Paint {
    enum class Kind { Flat, Linear, Radial };

    Paint(Color flat) : first(flat), last(flat) {}

    static Paint Linear(Vec2 from, Color first, Vec2 to, Color last);
    static Paint Radial(Vec2 center, Color inner, float radius, Color outer);

    Kind kind = Kind::Flat;
    Color first, last;
    Vec2 from{0}, to{0};
};

struct TextStyle {
    enum class Align { Left, Center, Right };

    float size = 16;
    Color color{0, 0, 0, 1};
    Align align = Align::Center;
    float maxWidth = 0;  ///< A longer text is narrowed to fit. 0 is no limit.
    float outlineWidth = 0;
    Color outlineColor{1};
};

/// Paints a picture with anti-aliased shapes. Units are pixels from the top left corner until transformed.
class Painter {
public:
    Painter(int width, int height, Color background = Color(0));
    ~Painter();

    void Fill(const Path& path, const Paint& paint);
    /// With round ends and corners.
    void Stroke(const Path& path, const Paint& paint, float width);
    /// One line of UTF-8 in the game's fonts. `anchor` is halfway up the letters.
    void Text(std::string_view text, Vec2 anchor, const TextStyle& style);
    void Draw(const Picture& picture, Vec2 corner, Vec2 size);

    /// Restore() undoes the transforms and clips made since the matching Save().
    void Save();
    void Restore();
    void Translate(Vec2 offset);
    void Scale(Vec2 factors);
    void Rotate(float clockwiseDeg);
    void ClipTo(const Path& path);

    Picture ToPicture() const;
    std::shared_ptr<const Picture> ToTexture() const { return std::make_shared<Picture>(ToPicture()); }

private:
    friend Picture RenderSvg(std::string_view svg, int width, int height);

    struct Canvas;
    std::unique_ptr<Canvas> _canvas;
};

}  // namespace art
