#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/fwd.h"
#include "engine/tween/tween.h"

// The vocabulary of the game's headers. A source file includes the engine header of each type it really uses.

namespace engine {
struct AnimationClip;
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Collider;
struct Material;
class Renderer;
class RigidBody;
class SkinnedMeshRenderer;
class Texture;
}  // namespace engine

namespace engine::ui {
class Button;
class DragArea;
class Image;  // NOLINT(bugprone-forward-declaration-namespace): the widget; engine::Image is a picture's pixels
class Joystick;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui = engine::ui;

using engine::Action;
using engine::Color;
using engine::Handle;
using engine::ObjectHandle;
using engine::Quat;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

using ClipRef = std::shared_ptr<const engine::AnimationClip>;

class Chara;
class NPC;
class Player;
