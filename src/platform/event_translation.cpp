/*
 * Turns one SDL event into the engine's matching input event, or into nothing, and keeps no state.
 * Mouse and touch both become pointer events, told apart by finger number: the mouse is 0 and
 * touches start at 1. Positions leave here in pixels, but by two routes: mouse positions are
 * scaled from window points, touch positions from fractions of the window.
 */
#include "platform/event_translation.h"

#include <limits>

#include <SDL.h>

#include "engine/base/strings.h"

namespace platform {
namespace {

using engine::Vec2;
using Kind = engine::PointerEvent::Kind;

constexpr int kMouseFinger = 0;

engine::PointerEvent FromFinger(Kind kind, const SDL_TouchFingerEvent& touch, Vec2 pixelSize) {
    // The remainder is at most one below the largest int, so adding 1 for the mouse's number
    // cannot overflow.
    const auto id = static_cast<std::uint64_t>(touch.fingerId) % std::numeric_limits<int>::max();
    return {kind, kMouseFinger + 1 + static_cast<int>(id), Vec2(touch.x, touch.y) * pixelSize};
}

engine::KeyEvent FromKey(const SDL_KeyboardEvent& key) {
    // Both Enter keys are reported under the one name "return".
    const SDL_Keycode code = key.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : key.keysym.sym;
    return {engine::ToLower(SDL_GetKeyName(code)), key.state == SDL_PRESSED, key.repeat != 0};
}

}  // namespace

std::optional<engine::InputEvent> TranslateEvent(const SDL_Event& event, Vec2 pixelSize, Vec2 pixelsPerPoint) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return engine::PointerEvent{event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, kMouseFinger,
                                        Vec2(event.button.x, event.button.y) * pixelsPerPoint};
        case SDL_MOUSEMOTION:
            // Motion is passed on whether or not a button is held, so a Move can come without a
            // Down.
            return engine::PointerEvent{Kind::Move, kMouseFinger,
                                        Vec2(event.motion.x, event.motion.y) * pixelsPerPoint};
        case SDL_MOUSEWHEEL:
            return engine::WheelEvent{Vec2(event.wheel.mouseX, event.wheel.mouseY) * pixelsPerPoint,
                                      event.wheel.preciseY};
        case SDL_FINGERDOWN: return FromFinger(Kind::Down, event.tfinger, pixelSize);
        case SDL_FINGERMOTION: return FromFinger(Kind::Move, event.tfinger, pixelSize);
        case SDL_FINGERUP: return FromFinger(Kind::Up, event.tfinger, pixelSize);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FromKey(event.key);
        case SDL_TEXTINPUT: return engine::TextEvent{event.text.text};
        // The flag marks text that an input method is still composing.
        case SDL_TEXTEDITING: return engine::TextEvent{event.edit.text, true};
        default: return std::nullopt;
    }
}

}  // namespace platform
