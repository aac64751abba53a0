#pragma once

#include "core/types.h"
#include "engine/scene/component.h"

namespace Com {

bool isDeskChair(std::string_view name);

/// Fires a shot along the camera from `t` and `fbx`, by default the player's root and model.
ObjectHandle AddShell(std::string_view prefabPath, int atk = 1, float speed = 20, float endSec = 3, ObjectHandle t = {},
                      ObjectHandle fbx = {});

ObjectHandle AddEffectFire(Vec3 pos, float scale = 5, float destroySec = 3);

/// Blows everything near `pos` away, except the player and the tank.
void AddExplosionWind(Vec3 pos);

}  // namespace Com

/// Sets off one burst of fire at the origin.
class EffectManager : public engine::Component {
protected:
    void OnCreate() override;
};
