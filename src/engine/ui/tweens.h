#pragma once

#include "engine/tween/tween.h"

// Each starts from the value it finds at its first update, and does nothing for an empty handle. Local position, scale
// and rotation are tweened as on any object.
namespace engine::ui {

class CanvasGroup;
class Graphic;
class Rect;

/// A fade with a delay does not replace the one under way, so a fade in and a later fade out can be started together.
Tween TweenAlpha(Handle<Graphic> graphic, float to, float durationSec, float delaySec = 0);
Tween TweenAlpha(Handle<CanvasGroup> group, float to, float durationSec, float delaySec = 0);

Tween TweenAnchoredPosition(Handle<Rect> rect, Vec2 to, float durationSec);

}  // namespace engine::ui
