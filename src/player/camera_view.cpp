/*
 * Builds camera views whose position and rotation are both optional, fills the gaps of one view
 * from another, and glides the camera's local pose to the parts that are set.
 */
#include "player/camera_view.h"

#include "core/hub.h"
#include "engine/render/camera.h"
#include "player/camera_boom.h"
#include "player/player.h"

namespace {

constexpr float kCameraGlideSec = 0.4f;

}  // namespace

CameraView::CameraView(std::optional<Vec3> position, std::optional<float> pitchDeg, float yawDeg) : position(position) {
    // Yaw counts only along with a pitch; without one, rotation stays empty.
    if (pitchDeg) rotation = Vec3(*pitchDeg, yawDeg, 0);
}

CameraView CameraView::Default() {
    return {Player::_cameraPos_defo, Player::_cameraRot_defo.x, Player::_cameraRot_defo.y};
}

CameraView CameraView::With(const CameraView& other) const {
    CameraView view = other;
    if (!view.position) view.position = position;
    if (!view.rotation) view.rotation = rotation;
    return view;
}

void CameraView::Show() const {
    // The boom takes position and pitch together, so a partial view only moves the camera.
    if (position && rotation) Player::Boom().SetView(*position, rotation->x);
    if (position) engine::TweenLocalPosition(Com::_camera->Owner(), *position, kCameraGlideSec);
    if (rotation) engine::TweenLocalRotation(Com::_camera->Owner(), *rotation, kCameraGlideSec);
}
