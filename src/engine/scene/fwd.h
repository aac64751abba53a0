/*
 * Names the scene types so that headers can refer to them without their definitions.
 */
#pragma once

#include "engine/base/handle.h"

namespace engine {

class Component;
class Properties;
class Scene;
class SceneObject;
struct Contact;
struct Template;

using ObjectHandle = Handle<SceneObject>;

}  // namespace engine
