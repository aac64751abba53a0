#pragma once

#include <map>

#include "core/types.h"
#include "engine/scene/component.h"

/// The game's services. Each topic's header reopens this namespace.
namespace Com {

/// What the services keep for one scene only. It sits beside Main on the object "Script".
class Hub : public engine::Script {
public:
    int _setIntervalID = 1;
    std::map<int, Tween> _setIntervalIDMap;  ///< The pending tick of each timer that EndInterval can stop.
    std::map<std::string, ObjectHandle, std::less<>> _nowEquipPartMap;  ///< Worn props by slot.
    ObjectHandle _dialog_pause;
    bool _isInitSetting = false;
    bool _isColorSetting = false;  ///< The home scene's colour panel is open.

    // What this scene's avatar is.
    bool _isHuman = false;
    bool _isAoi = false;
    bool _isHonoka = false;
    bool _isMisato = false;
    bool _isTaichi = false;

protected:
    void OnCreate() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
};

inline Handle<Hub> _this;

inline Handle<engine::Camera> _camera;
inline ObjectHandle _Setting;
inline Handle<ui::Button> _BtnQuest;
inline ObjectHandle _LoadPanel;

/// The home scene's avatar preview.
inline ObjectHandle _chara;

inline bool _isLoadStart = false;   ///< A scene change has begun.
inline bool _isCameraMode = false;  ///< The interface is hidden for taking pictures.

}  // namespace Com
