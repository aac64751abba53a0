/*
 * Follows each finger from landing to lifting and turns its events into Press, Drag and Release on
 * one control. A hold ties a finger to its control and may name a scroll view that takes over once
 * the finger wanders. Holds whose control is gone, stopped or not interactable are dropped before
 * the first event and after each one, since handling an event can change the controls.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {
namespace {

/// How far a finger may wander, as a fraction of the screen's height, before it scrolls instead of tapping.
constexpr float kTapSlop = 0.018f;

template <class T>
Handle<T> FindAt(Vec2 point) {
    const Widget* blocker = FindBlocker(PlaceWidgets(), point);
    return blocker ? FindOnCanvas<T>(blocker->Owner()) : Handle<T>();
}

bool CanBeHeld(Handle<Control> control) { return control && control->IsRunning() && control->IsInteractable(); }

}  // namespace

void PointerRouter::Route(const std::vector<InputEvent>& events) {
    DropLostHolds();
    for (const InputEvent& event : events) {
        if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
            if (const Handle<ScrollView> view = FindAt<ScrollView>(wheel->position)) view->TurnWheel(wheel->notches);
        }
        const auto* pointer = std::get_if<PointerEvent>(&event);
        if (!pointer) continue;

        if (const auto hold = std::ranges::find(_holds, pointer->finger, &Hold::finger); hold != _holds.end()) {
            // Moving first lets the last stretch before lifting count as a drag, and may still
            // turn a tap into a scroll.
            Move(*hold, pointer->position);
            if (pointer->kind == PointerEvent::Kind::Up) Lift(pointer->finger, pointer->position);
        } else if (pointer->kind == PointerEvent::Kind::Down) {
            Land(pointer->finger, pointer->position);
        }
        DropLostHolds();
    }
}

void PointerRouter::Land(int finger, Vec2 point) {
    Handle<Control> control = FindAt<Control>(point);
    // Comes before the early return, so landing on nothing also ends the edit.
    if (const Handle<InputField> field = FocusedField(); field && Handle<Control>(field) != control) field->EndEdit();
    if (!control) return;

    Handle<ScrollView> view = FindOnCanvas<ScrollView>(control->Owner());
    // A finger stops a gliding view even if it lands on a control inside it. If that control
    // cannot be held, the view itself takes the finger.
    if (view) view->Stop();
    if (!CanBeHeld(control)) control = view;
    if (!CanBeHeld(control) || IsHeld(control)) return;

    _holds.push_back({finger, point, control, control->KeepsDrag() ? Handle<ScrollView>() : view});
    control->Press(point);
}

void PointerRouter::Move(Hold& hold, Vec2 point) {
    // On a screen 1000 pixels high, the finger may wander 18 pixels.
    const bool hasWandered = glm::distance(point, hold.start) > kTapSlop * static_cast<float>(ScreenSize().y);
    if (hasWandered && CanBeHeld(hold.scrollView) && !IsHeld(hold.scrollView)) {
        // The control loses the finger without a tap, and the view moves into its place, leaving
        // the waiting slot empty so that this happens once. Pressing at the start makes the
        // following drag cover the whole distance wandered.
        std::exchange(hold.control, std::exchange(hold.scrollView, {}))->Release(false);
        if (hold.control) hold.control->Press(hold.start);
    }
    if (hold.control) hold.control->Drag(point);
}

void PointerRouter::Lift(int finger, Vec2 point) {
    const auto hold = std::ranges::find(_holds, finger, &Hold::finger);
    const Handle<Control> control = hold->control;
    // The hold goes before Release is called, so the control no longer counts as held while it
    // reacts.
    _holds.erase(hold);
    if (control) control->Release(FindAt<Control>(point) == control);
}

void PointerRouter::DropLostHolds() {
    for (std::size_t i = 0; i < _holds.size();) {
        const Handle<Control> control = _holds[i].control;
        if (CanBeHeld(control)) {
            ++i;
            continue;
        }
        _holds.erase(_holds.begin() + static_cast<std::ptrdiff_t>(i));
        if (control) control->Release(false);
    }
}

bool PointerRouter::IsHeld(Handle<Control> control) const {
    return std::ranges::find(_holds, control, &Hold::control) != _holds.end();
}

}  // namespace engine::ui
