/*
 * Registers the UI components by name and runs the shared side of the UI each frame. Update routes
 * input to the controls and then advances them, while Draw paints through a renderer made on first
 * use. The renderer is built on the fonts, so the first Draw may also open the font files.
 */
#include "engine/ui/ui_system.h"

#include "engine/assets/asset_library.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_area.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/paint/ui_renderer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text/fonts.h"

namespace engine::ui {

UiSystem::UiSystem(ComponentRegistry& components) {
    components.Add<Button>("Button");
    components.Add<Canvas>("Canvas");
    components.Add<CanvasGroup>("CanvasGroup");
    components.Add<Clip>("Clip");
    components.Add<DragArea>("DragArea");
    components.Add<Image>("Image");
    components.Add<InputField>("InputField");
    components.Add<Joystick>("Joystick");
    components.Add<Rect>("Rect");
    components.Add<ScrollView>("ScrollView");
    components.Add<Slider>("Slider");
    components.Add<Text>("Text");
}

// Defined here because the header only declares Fonts and UiRenderer, and unique_ptr needs the
// complete types to delete them.
UiSystem::~UiSystem() = default;

void UiSystem::Update() {
    _pointers.Route(Input().Events());
    // Goes through a copy, since a control may add or remove controls while it advances. One
    // destroyed on the way leaves an empty handle, which is skipped.
    for (const Handle<Control>& control : std::vector(_controls)) {
        if (control && control->IsRunning()) RunGuarded([&] { control->Advance(Time().RealDeltaSec()); });
    }
}

void UiSystem::Draw(DrawStats& stats) {
    if (!_renderer) _renderer = std::make_unique<UiRenderer>(GetFonts());
    _renderer->Draw(stats);
}

void UiSystem::FitCanvases() {
    for (Canvas* canvas : _canvases) canvas->Fit();
}

void UiSystem::Remove(Control& control) { std::erase(_controls, Handle<Control>(control)); }

Fonts& UiSystem::GetFonts() {
    if (!_fonts) {
        const std::filesystem::path folder = Assets().ShareDir() / "fonts";
        // If this throws, _fonts stays empty and the next call tries again.
        _fonts = std::make_unique<Fonts>(std::vector<std::string>{folder / "main.otf", folder / "fallback.ttf"});
    }
    return *_fonts;
}

}  // namespace engine::ui
