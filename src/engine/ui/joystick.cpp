/*
 * Turns a finger's offset from the centre into a vector and places the knob to match. Press and
 * Drag both end in Hold, and Release in LetGo.
 */
#include "engine/ui/joystick.h"

#include <algorithm>
#include <utility>

#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {
namespace {

// Only longer vectors shrink: (3, 4) becomes (0.6, 0.8). The floor of 1 also avoids dividing by
// zero.
Vec2 WithinUnitCircle(Vec2 vector) { return vector / std::max(glm::length(vector), 1.0f); }

}  // namespace

void Joystick::Load(const Properties& settings) {
    Control::Load(settings);
    _travelUnits = settings.Get("travel", _travelUnits);
}

void Joystick::SetVector(Vec2 vector) {
    // Stored as given; only the knob is held within its travel.
    _vector = vector;
    if (const ObjectHandle knob = Owner().FindChild("Knob")) {
        knob->SetLocalPosition(Vec3(Layout().Area().Center() + WithinUnitCircle(vector) * _travelUnits, 0));
    }
}

void Joystick::Hold(Vec2 vector) {
    SetVector(WithinUnitCircle(vector));
    // Every movement comes through here, so the exchange raises onPress just once per hold.
    if (!std::exchange(_pressed, true)) onPress.Raise();
}

void Joystick::LetGo() {
    SetVector(Vec2(0));
    if (std::exchange(_pressed, false)) onRelease.Raise();
}

// With a travel of 42, a finger 21 units right of the centre gives (0.5, 0).
void Joystick::Drag(Vec2 point) { Hold((ToLocal(point) - Layout().Area().Center()) / _travelUnits); }

}  // namespace engine::ui
