#pragma once

#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.h"

// Screen positions are pixels from the top left corner. The mouse is finger 0. Keys go by lower-case names such as
// "w", "left", "return", "backspace" and "escape".
namespace engine {

struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    int finger;
    Vec2 position;
};

struct WheelEvent {
    Vec2 position;
    float notches;  ///< Positive away from the user.
};

struct KeyEvent {
    std::string key;
    bool isDown;
    bool isRepeat = false;
};

struct TextEvent {
    std::string text;
    bool isComposing = false;  ///< The input method's unfinished text, which replaces the one before.
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int finger;
    Phase phase;
    Vec2 position;
    Vec2 delta;  ///< Since the previous frame.
};

/// The host pushes events at any time; they take effect together at the start of the next frame.
class InputState {
public:
    void Push(InputEvent event) { _pending.push_back(std::move(event)); }

    /// Lets go of every key and finger, as when the window loses the focus.
    void ReleaseAll();

    void BeginFrame();

    /// This frame's events, in order.
    const std::vector<InputEvent>& Events() const { return _events; }

    /// Oldest first. A touch is seen as Began for one frame and as Ended for another, however short it was.
    const std::vector<Touch>& Touches() const { return _touches; }

    bool IsKeyHeld(std::string_view key) const { return _heldKeys.contains(key); }
    bool WasKeyPressed(std::string_view key) const { return HasKeyEvent(key, true); }
    bool WasKeyReleased(std::string_view key) const { return HasKeyEvent(key, false); }

    /// Any key or finger went down this frame.
    bool WasAnythingPressed() const;

private:
    bool HasKeyEvent(std::string_view key, bool isDown) const;

    /// False when the event must wait for the next frame.
    bool Apply(const PointerEvent& event);

    std::vector<InputEvent> _pending;
    std::vector<InputEvent> _events;
    std::vector<Touch> _touches;
    std::set<std::string, std::less<>> _heldKeys;
};

InputState& Input();

}  // namespace engine
