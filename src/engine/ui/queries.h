#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/fwd.h"

// What is on the screen now. Points are pixels from the top left corner. None of this needs a window.
namespace engine::ui {

/// What a finger landing on `point` would reach: a control's object, or else the object that blocks it, or nothing.
ObjectHandle HitTest(Vec2 point);

/// The middle of what shows of `object`. None when it is hidden, clipped away or not on a canvas.
std::optional<Vec2> ScreenPoint(const SceneObject& object);

/// A point at which a finger reaches `object`, or the control it is part of. None when it is hidden or covered.
std::optional<Vec2> TapPoint(const SceneObject& object);

/// The same for the first of `objects` that a finger reaches, with the screen laid out once for all of them.
std::optional<Vec2> FirstTapPoint(const std::vector<const SceneObject*>& objects);

/// Without their tags, from back to front.
std::vector<std::string> VisibleTexts();

/// The visible label whose text, without tags, begins with `start`. Of several, one that can be tapped comes first,
/// then one that matches wholly, then the frontmost.
ObjectHandle FindLabel(std::string_view start);

}  // namespace engine::ui
