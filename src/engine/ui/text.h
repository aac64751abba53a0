#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/widget.h"

namespace engine::ui {

struct TextLayout;

/// A label. It understands <size=22>, <color=#RRGGBB> and <b>, wraps, and shrinks until it fits its area.
///
/// Its colour is that of untagged text; the colour's alpha fades tagged text and the outline too.
class Text final : public Graphic {
public:
    static constexpr Vec2 kCentered{0.5f, 0.5f};

    void Load(const Properties& settings) override;
    void Paint(Painter& painter) const override;
    std::string VisibleText() const override;

    /// With its tags.
    const std::string& GetText() const;

    /// Replaces the template's text in every language.
    void SetText(std::string_view text);

    /// Puts `figure` in place of the first "{}" of the text in every language.
    void FillIn(std::string_view figure);

    void SetFontSize(float size);

    /// Fractions of the area from its bottom left: (0, 1) is the top left.
    void SetAlignment(Vec2 alignment);

    /// When false, tags are shown as written.
    void SetRich(bool rich);

    /// The width of a stroke along the letters' edges, as a fraction of their size. Half of it shows; up to 0.35.
    void SetOutlineWidth(float width) { _outlineWidth = width; }
    void SetOutlineColor(Color color) { _outlineColor = color; }

    /// The room the text takes when it is neither wrapped nor shrunk.
    Vec2 PreferredSize() const;

    /// The height it takes when wrapped to the area's width and not shrunk.
    float WrappedHeight() const;

    /// As it is shown now.
    const TextLayout& Lines() const;

private:
    TextLayout Arrange(Vec2 size, bool wraps, bool shrinks) const;

    std::string _text;
    std::vector<std::pair<std::string, std::string>> _translations;
    float _fontSize = 20;
    Vec2 _alignment = kCentered;
    float _outlineWidth = 0;
    Color _outlineColor = kBlack;
    bool _rich = true;
    bool _wraps = true;
    bool _shrinks = true;

    mutable std::shared_ptr<const TextLayout> _lines;
    mutable Vec2 _linesSize{0};
    mutable const std::string* _linesSource = nullptr;
};

/// Chooses among the texts that templates give for each language: "en", the default, or "ja". It acts at once.
void SetLanguage(std::string code);

}  // namespace engine::ui
