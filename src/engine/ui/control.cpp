/*
 * Lists a control with Screens() while it is enabled; a subclass that overrides these hooks must
 * still call them.
 */
#include "engine/ui/control.h"

#include "engine/scene/properties.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void Control::Load(const Properties& settings) { _interactable = settings.Get("interactable", _interactable); }

void Control::OnEnable() { Screens().Add(*this); }

void Control::OnDisable() { Screens().Remove(*this); }

}  // namespace engine::ui
