#pragma once

#include <span>

#include "core/types.h"

// Making, showing, placing and measuring scene objects. Each of these leaves an empty handle alone.
namespace Com {

/// A copy of the template at `resourceName`; a golden animal is made from the plain one. Under a parent it starts at
/// the world's origin, unturned, or, on a canvas, where its template has it. A non-zero `pos` is local and a non-zero
/// `rot` is in the world. A missing template is logged and gives an empty handle.
ObjectHandle AddChild(std::string_view resourceName, ObjectHandle parent = {}, std::string_view name = {},
                      Vec3 pos = Vec3(0), Vec3 rot = Vec3(0));

/// The template that AddChild makes `resourceName` from.
std::string PlainTemplatePath(std::string_view resourceName);

void SetActive(ObjectHandle m, bool isActive = true);
inline void Show(ObjectHandle m) { SetActive(m, true); }
inline void Hide(ObjectHandle m) { SetActive(m, false); }

/// Finds an active object by name or path, and hides it.
ObjectHandle FindHide(std::string_view name);

/// The first object called `name0` at any depth below `p`.
ObjectHandle FindChild(ObjectHandle p, std::string_view name0);

/// Destroys `g` and its children at the end of the frame.
void DestroyAll(ObjectHandle g);

// Local position and scale.
void PosX(ObjectHandle m, float x);
void PosY(ObjectHandle m, float y);
void PosZ(ObjectHandle m, float z);
void PosXY(ObjectHandle m, float x, float y);
void PosXYZ(ObjectHandle m, float x, float y, float z);
void XY2(ObjectHandle g, float x, float y);  ///< Also sets z to 0.
void PosXY_UI(Handle<ui::Text> m, float x, float y);
void SC(ObjectHandle m, float scale = 0);

/// A springy bounce of the object's size.
void Poyon(ObjectHandle m);

/// Turns `t` about the vertical to face `target`, over 0.4 s.
void LookAt(Vec3 target, ObjectHandle t);

/// Turns each object at once to face `target`.
void LookAtArray(ObjectHandle target, std::span<const ObjectHandle> list);

/// The first on `m`, its children or theirs.
Handle<engine::Renderer> GetRenderer(ObjectHandle m);
Handle<engine::Collider> GetCollider(ObjectHandle m);

/// The size in the world of what GetRenderer finds, or 1.
float GetW(ObjectHandle m);
float GetH(ObjectHandle m);
float GetZ(ObjectHandle m);

/// The intensity of the scene's ambient light.
void SetSchoolLight(float light = 0.85f);

/// "/Parent/Grandparent": nearest first.
std::string GetParentPath(ObjectHandle t);

}  // namespace Com
