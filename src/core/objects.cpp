/*
 * Wraps the engine's object calls so that game code can pass a handle that may be empty. Templates
 * are copied, hidden, moved, turned and measured here, and the local position setters come down to
 * a read, a change and a write. The size getters go through the renderer search, which looks a
 * fixed number of levels down. The one state that outlives a call is the Bounce component, which
 * stays on an object after its first bounce.
 */
#include "core/objects.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace Com {
namespace {

constexpr float kTurnSec = 0.4f;

void SetCoordinate(ObjectHandle m, int axis, float value) {
    if (!m) return;
    // The whole vector is read first so that the two other axes keep their values.
    Vec3 position = m->LocalPosition();
    position[axis] = value;
    m->SetLocalPosition(position);
}

template <class T>
Handle<T> FirstWithin(const engine::SceneObject& object, int levelsBelow) {
    // The object's own component comes first, then the search goes depth first: with two levels, a
    // match under the first child beats one on the second child itself.
    Handle<T> found = object.GetComponent<T>();
    for (const engine::SceneObject* child : object.Children()) {
        if (!found && levelsBelow > 0) found = FirstWithin<T>(*child, levelsBelow - 1);
    }
    return found;
}

Vec3 RenderedSize(ObjectHandle m) {
    const Handle<engine::Renderer> renderer = GetRenderer(m);
    return renderer ? renderer->WorldBounds().Size() : Vec3(1);
}

/// Remembers the size to come back to, so that a bounce that cuts another short does not leave the object swollen.
struct Bounce : engine::Component {
    Vec3 restScale{1};
    Tween tween;
};

}  // namespace

ObjectHandle AddChild(std::string_view resourceName, ObjectHandle parent, std::string_view name, Vec3 pos, Vec3 rot) {
    const ObjectHandle object = engine::Instantiate(PlainTemplatePath(resourceName), parent);
    if (!object) return {};

    if (parent && !object->GetComponent<ui::Rect>()) {
        // These two are world values, so they cancel the offset and turn that the parent brings.
        // They have to come before `pos` and `rot`, which would otherwise be overwritten.
        object->SetPosition(Vec3(0));
        object->SetRotation(engine::kNoRotation);
    }
    if (!name.empty()) object->SetName(std::string(name));
    // Zero means "not given": a caller who passes (0, 0, 0) under a parent gets the world's
    // origin, not the parent's.
    if (pos != Vec3(0)) object->SetLocalPosition(pos);
    if (rot != Vec3(0)) object->SetEuler(rot);
    return object;
}

std::string PlainTemplatePath(std::string_view resourceName) {
    // "Animal/Prefabs/Cat_golden" becomes "Animal/Prefabs/Cat", while "_golden" in a path outside
    // that folder stays.
    const bool isAnimal = engine::Contains(resourceName, "Animal/Prefabs/");
    return isAnimal ? engine::ReplaceAll(resourceName, "_golden", "") : std::string(resourceName);
}

void SetActive(ObjectHandle m, bool isActive) {
    if (m) m->SetActive(isActive);
}

// Keep the returned handle to show the object again, since a hidden one is no longer found by
// name.
ObjectHandle FindHide(std::string_view name) {
    const ObjectHandle object = engine::Find(name);
    if (!object) engine::LogWarning("There is no object \"{}\" to hide", name);
    Hide(object);
    return object;
}

ObjectHandle FindChild(ObjectHandle p, std::string_view name0) { return p ? p->FindDescendant(name0) : nullptr; }

void DestroyAll(ObjectHandle g) { engine::Destroy(g); }

void PosX(ObjectHandle m, float x) { SetCoordinate(m, 0, x); }

void PosY(ObjectHandle m, float y) { SetCoordinate(m, 1, y); }

void PosZ(ObjectHandle m, float z) { SetCoordinate(m, 2, z); }

void PosXY(ObjectHandle m, float x, float y) {
    PosX(m, x);
    PosY(m, y);
}

void PosXYZ(ObjectHandle m, float x, float y, float z) {
    if (m) m->SetLocalPosition({x, y, z});
}

void XY2(ObjectHandle g, float x, float y) { PosXYZ(g, x, y, 0); }

void PosXY_UI(Handle<ui::Text> m, float x, float y) {
    if (m) XY2(m->Owner(), x, y);
}

void SC(ObjectHandle m, float scale) {
    if (m) m->SetLocalScale(Vec3(scale));
}

void Poyon(ObjectHandle m) {
    constexpr float kDurationSec = 1;
    constexpr float kSwings = 10;
    if (!m) return;

    const Handle<Bounce> bounce = m->GetOrAddComponent<Bounce>();
    // While a bounce is running the present scale is a swollen one, so the rest size is taken only
    // when no tween is active.
    if (!bounce->tween) bounce->restScale = m->LocalScale();
    bounce->tween = engine::TweenValue(m, "scale", kDurationSec, [m, rest = bounce->restScale](float fraction) {
        // The swell is added to each axis and fades to 0 at the end. At fraction 0.05 it is 0.95
        // and at 0.15 it is -0.85, which would turn a rest size of 0.48 negative; the floor of a
        // tenth holds it at 0.048.
        const float swell = (1 - fraction) * std::sin(fraction * kSwings * engine::kPi);
        m->SetLocalScale(glm::max(rest + swell, rest * 0.1f));
    });
    // The formula above already shapes the motion, so the fraction has to run evenly.
    bounce->tween.SetEase(engine::Ease::Linear);
}

void LookAt(Vec3 target, ObjectHandle t) {
    if (!t) return;
    // Dropping the height difference keeps the object upright when the target is above or below
    // it.
    const Vec3 level = (target - t->Position()) * Vec3(1, 0, 1);
    const float yaw = engine::ToEuler(engine::LookRotation(level, t->Rotation())).y;
    engine::TweenRotation(t, {0, yaw, 0}, kTurnSec);
}

void LookAtArray(ObjectHandle target, std::span<const ObjectHandle> list) {
    for (const ObjectHandle object : list) {
        if (object && target) object->LookAt(target->Position());
    }
}

Handle<engine::Renderer> GetRenderer(ObjectHandle m) { return m ? FirstWithin<engine::Renderer>(*m, 2) : nullptr; }

Handle<engine::Collider> GetCollider(ObjectHandle m) { return m ? FirstWithin<engine::Collider>(*m, 2) : nullptr; }

float GetW(ObjectHandle m) { return RenderedSize(m).x; }

float GetH(ObjectHandle m) { return RenderedSize(m).y; }

float GetZ(ObjectHandle m) { return RenderedSize(m).z; }

void SetSchoolLight(float light) { engine::CurrentAtmosphere().ambientIntensity = light; }

std::string GetParentPath(ObjectHandle t) {
    // For C inside B inside A this gives "/B/A". The object's own name is left out, and a root or
    // an empty handle gives "".
    const ObjectHandle parent = t ? t->Parent() : nullptr;
    return parent ? "/" + parent->Name() + GetParentPath(parent) : "";
}

}  // namespace Com
