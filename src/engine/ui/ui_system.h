#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/pointer_router.h"

namespace engine {
class ComponentRegistry;
struct DrawStats;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Fonts;
class InputField;
class UiRenderer;

/// What the widgets share: the canvases, the fingers, the keyboard focus, the language and the fonts.
class UiSystem {
public:
    explicit UiSystem(ComponentRegistry& components);
    ~UiSystem();

    /// Hands the frame's input to the controls.
    void Update();

    /// Over whatever the current framebuffer holds.
    void Draw(DrawStats& stats);

    void FitCanvases();

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void Add(Control& control) { _controls.emplace_back(control); }
    void Remove(Control& control);

    /// Oldest first.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }

    /// Opened on first use. Throws when the font files cannot be read.
    Fonts& GetFonts();

    Handle<InputField> focusedField;
    std::string language = "en";

private:
    std::vector<Canvas*> _canvases;
    std::vector<Handle<Control>> _controls;
    PointerRouter _pointers;
    std::unique_ptr<Fonts> _fonts;
    std::unique_ptr<UiRenderer> _renderer;
};

UiSystem& Screens();

}  // namespace engine::ui
