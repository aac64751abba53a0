/*
 * Ties timers to the running game, sets the camera's range from the stored quality, and tears the
 * scene down.
 */
#include "game/game_manager.h"

#include "core/hub.h"
#include "core/main.h"
#include "core/save.h"
#include "core/timers.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace GameManager {

void UpdateCameraFar() {
    const int quality = Com::LoadLocalInt("quality", 2);
    Com::_camera->farClip = quality == 3 ? 200 : quality == 2 ? 100 : 40;
}

Tween After(float delaySec, Action callback) {
    // Without a running game the callback is dropped and an empty Tween returned.
    return _this ? Com::SetTimeout(std::move(callback), delaySec).BindTo(_this) : Tween();
}

void Every(float sec, Action callback) {
    // Captures the current game's handle, so the callback stays quiet after that game ends, even
    // once a new one has started.
    const Action whilePlaying = [game = _this, callback = std::move(callback)] {
        if (game) callback();
    };
    Com::SetInterval(whilePlaying, sec);
}

void Destroy() {
    if (Main::_GameRoot) Main::_GameRoot->DestroyNow();
}

}  // namespace GameManager
