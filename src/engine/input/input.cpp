/*
 * Queued events become this frame's state in BeginFrame, which takes them in order until a pointer
 * event would hide a touch's phase from the game. That event and all behind it wait for the next
 * frame. The queries read what BeginFrame left, so their answers hold until it runs again.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void InputState::ReleaseAll() {
    for (const std::string& key : _heldKeys) Push(KeyEvent{key, false});
    // A touch that has already ended gets another Up, which does nothing, since BeginFrame erases
    // the touch before applying it.
    for (const Touch& touch : _touches) Push(PointerEvent{PointerEvent::Kind::Up, touch.finger, touch.position});
}

void InputState::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : _touches) {
        touch.phase = Touch::Phase::Stationary;
        touch.delta = Vec2(0);
    }

    auto next = _pending.begin();
    for (; next != _pending.end(); ++next) {
        if (const auto* pointer = std::get_if<PointerEvent>(&*next); pointer && !Apply(*pointer)) break;
        if (const auto* key = std::get_if<KeyEvent>(&*next)) {
            key->isDown ? void(_heldKeys.insert(key->key)) : void(_heldKeys.erase(key->key));
        }
    }
    _events.assign(_pending.begin(), next);
    _pending.erase(_pending.begin(), next);
}

bool InputState::Apply(const PointerEvent& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    if (touch == _touches.end()) {
        if (event.kind == PointerEvent::Kind::Down) {
            _touches.push_back({event.finger, Touch::Phase::Began, event.position, Vec2(0)});
        }
        return true;
    }

    const bool ends = event.kind == PointerEvent::Kind::Up;
    // Down and Up queued together show Began in one frame; the Up is refused and gives Ended in
    // the next. A new Down for an ended finger waits likewise.
    if (touch->phase == Touch::Phase::Ended || (ends && touch->phase == Touch::Phase::Began)) return false;

    // Several moves in one frame add up: x going from 10 to 13 to 18 leaves a delta of 8.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (touch->phase != Touch::Phase::Began) touch->phase = ends ? Touch::Phase::Ended : Touch::Phase::Moved;
    return true;
}

bool InputState::HasKeyEvent(std::string_view key, bool isDown) const {
    // Looks at events, not at held keys, so a key pressed and released within one frame reports
    // both.
    return std::ranges::any_of(_events, [&](const InputEvent& event) {
        const auto* change = std::get_if<KeyEvent>(&event);
        return change && !change->isRepeat && change->isDown == isDown && change->key == key;
    });
}

bool InputState::WasAnythingPressed() const {
    return std::ranges::any_of(_events, [](const InputEvent& event) {
        const auto* key = std::get_if<KeyEvent>(&event);
        const auto* pointer = std::get_if<PointerEvent>(&event);
        return (key && key->isDown && !key->isRepeat) || (pointer && pointer->kind == PointerEvent::Kind::Down);
    });
}

}  // namespace engine
