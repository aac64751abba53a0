/*
 * Turns a camera's placement and lens into the matrix that projects the scene, and lists the
 * camera with the renderer while it is enabled, the first in that list being the main one.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/asset_library.h"
#include "engine/engine.h"
#include "engine/render/render_world.h"
#include "engine/scene/properties.h"

namespace engine {

Mat4 Camera::WorldToClip() const {
    const Vec2 screen = ScreenSize();
    const Quat undo = Inverse(Owner().Rotation());

    // With the planes crossed nothing is drawn, but points must still project.
    const float near = glm::min(nearClip, farClip * 0.99f);
    // The second matrix undoes the object's placement: a point p becomes undo * (p - position).
    return glm::perspectiveLH_NO(glm::radians(fieldOfViewDeg), screen.x / screen.y, near, farClip) *
           ComposeMatrix(undo * -Owner().Position(), undo, Vec3(1));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = WorldToClip() * Vec4(point, 1);
    // A point level with the eye has no projection, so it gets the middle of the screen instead of
    // a division by 0.
    const Vec2 fromCenter = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {(fromCenter + 1.0f) * 0.5f * Vec2(ScreenSize()), clip.w};
}

void Camera::Load(const Properties& settings) {
    fieldOfViewDeg = settings.Get("fieldOfView", fieldOfViewDeg);
    nearClip = settings.Get("near", nearClip);
    farClip = settings.Get("far", farClip);
    // Only a plain value can be the word sky; whatever else is present is read as a colour.
    if (const Properties& look = settings["background"]; look && !(look.IsValue() && look.As<std::string>() == "sky")) {
        background = Background::Solid;
        backgroundColor = look.As<Color>();
    }
    if (const Properties& path = settings["backdrop"]) backdrop = Assets().Load<Texture>(path.As<std::string>());
}

void Camera::OnEnable() { Rendering().cameras.Add(*this); }

void Camera::OnDisable() { Rendering().cameras.Remove(*this); }

Handle<Camera> MainCamera() { return Rendering().cameras.First(); }

}  // namespace engine
