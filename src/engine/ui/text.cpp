/*
 * Holds a label's text in one or more languages and turns it into placed letters when they are
 * needed. Lines() caches the arrangement for painting, while PreferredSize and WrappedHeight
 * arrange afresh with their own wrapping and shrinking. A setter that changes what Arrange reads
 * must reset the cache; the outline only matters in Paint, so its setters need not.
 */
#include "engine/ui/text.h"

#include "engine/scene/properties.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/settings.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Text::Load(const Properties& settings) {
    Graphic::Load(settings);
    const Properties& text = settings["text"];
    for (const Properties& version : text.Items()) _translations.emplace_back(version.Key(), version.As<std::string>());
    // With a map, the English text doubles as the fallback for a language that the map lacks.
    _text = text.IsMap() ? text.Get("en", "") : settings.Get("text", "");

    _fontSize = settings.Get("size", _fontSize);
    _alignment = ReadPlace(settings["align"], _alignment);
    _outlineWidth = settings.Get("outline", _outlineWidth);
    _outlineColor = settings.Get("outlineColor", _outlineColor);
    _rich = settings.Get("rich", _rich);
    _wraps = settings.Get("wrap", _wraps);
    _shrinks = settings.Get("shrink", _shrinks);
}

void Text::Paint(Painter& painter) const {
    if (Alpha() <= 0 || GetText().empty()) return;
    painter.DrawText(Lines(), Layout().Area().min, GetColor(), _outlineWidth, _outlineColor);
}

std::string Text::VisibleText() const {
    if (Alpha() <= 0) return {};
    return _rich ? StripTags(GetText()) : GetText();
}

const std::string& Text::GetText() const {
    // Looks the language up on each call, so labels need not be told when it changes.
    for (const auto& [language, text] : _translations) {
        if (language == Screens().language) return text;
    }
    return _text;
}

void Text::SetText(std::string_view text) {
    // With translations the text on show may not be _text, so being equal to it does not prove
    // that nothing changes.
    if (_translations.empty() && text == _text) return;
    _text = text;
    _translations.clear();
    _lines.reset();
}

void Text::FillIn(std::string_view figure) {
    const auto fill = [&](std::string& text) {
        // Repeated calls fill the blanks from left to right: "{}/{}" given 3 and then 10 becomes
        // "3/10".
        if (const std::size_t blank = text.find("{}"); blank != std::string::npos) text.replace(blank, 2, figure);
    };
    fill(_text);
    for (auto& [language, text] : _translations) fill(text);
    _lines.reset();
}

void Text::SetFontSize(float size) {
    _fontSize = size;
    _lines.reset();
}

void Text::SetAlignment(Vec2 alignment) {
    _alignment = alignment;
    _lines.reset();
}

void Text::SetRich(bool rich) {
    _rich = rich;
    _lines.reset();
}

Vec2 Text::PreferredSize() const { return Arrange(Layout().Size(), false, false).size; }

float Text::WrappedHeight() const { return Arrange(Layout().Size(), true, false).size.y; }

const TextLayout& Text::Lines() const {
    // The address tells which string was laid out, so a change of language is noticed here. An
    // edit in place keeps the address, which is why SetText and FillIn reset _lines.
    if (!_lines || _linesSize != Layout().Size() || _linesSource != &GetText()) {
        _linesSize = Layout().Size();
        _linesSource = &GetText();
        _lines = std::make_shared<TextLayout>(Arrange(_linesSize, _wraps, _shrinks));
    }
    return *_lines;
}

TextLayout Text::Arrange(Vec2 size, bool wraps, bool shrinks) const {
    const std::vector<Letter> letters = _rich ? ParseRichText(GetText(), _fontSize) : PlainText(GetText(), _fontSize);
    return LayOutText(letters, {size, _alignment, _fontSize, wraps, shrinks}, Screens().GetFonts());
}

void SetLanguage(std::string code) { Screens().language = std::move(code); }

}  // namespace engine::ui
