#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/control.h"

namespace engine::ui {

class ScrollView;

/// Gives each finger to the control it lands on, until it is lifted or a scroll view takes it over.
class PointerRouter {
public:
    void Route(const std::vector<InputEvent>& events);

private:
    struct Hold {
        int finger;
        Vec2 start;
        Handle<Control> control;
        Handle<ScrollView> scrollView;  ///< Waits to take over.
    };

    void Land(int finger, Vec2 point);
    void Move(Hold& hold, Vec2 point);
    void Lift(int finger, Vec2 point);
    void DropLostHolds();
    bool IsHeld(Handle<Control> control) const;

    std::vector<Hold> _holds;
};

}  // namespace engine::ui
