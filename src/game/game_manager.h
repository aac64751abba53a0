#pragma once

#include "core/timers.h"
#include "core/types.h"
#include "engine/scene/scene_object.h"

/// The game scene. Each topic's header reopens this namespace.
namespace GameManager {

enum DayIndex { kAfternoon, kEvening, kNight };

/// What several topics share for one game. What only one topic needs is that topic's own SceneState.
class Controller : public engine::Component {
public:
    // Modes
    bool _isGekimuzu = false;  ///< Very hard: every character attacks.
    bool _isNoChara = false;
    bool _isOnlyAnimal = false;
    bool _isOnlyHuman = false;
    int _life = 0;  ///< Free revivals.

    // Set from the motion panel
    std::string _forceChara;  ///< When not empty, the species that every spawn becomes.
    bool _isStopChara = false;
    bool _isStopNPCMove = false;
    bool _isHideBubble = false;
    bool _isHideAllChara = false;
    bool _isSuperGolden = false;
    int _dayIndex = kAfternoon;

    Handle<NPC> _yandereNPC;
    Handle<NPC> _ochimusyaNPC;
    Handle<NPC> _beastMasterNPC;

    float _takaraWalkTime = 0;  ///< Seconds walked, which bring out treasure chests.

    ClipRef _anime_punch, _anime_punch2, _anime_kick2;
};

/// Empty outside the game scene, and from the moment the way home has begun.
inline Handle<Controller> _this;

inline bool _isUI = false;           ///< A panel or dialog is open, and the player holds still.
inline bool _isYandereMode = false;  ///< The boss is after the player.
inline bool _isOKRandomHumanType = true;
inline int _NowGameWarpCount = 0;
inline int _ragDollCount = 0;
inline constexpr float _highSchoolLoofTop_y = 7.742f;

inline ObjectHandle _Script;
inline ObjectHandle _player;
inline ObjectHandle _CameraPivot;
inline std::vector<ObjectHandle> _desksList;
inline std::vector<ObjectHandle> _chairsList;

/// The first phase of start-up, behind the opening banner. Adds the controller to `gameRoot`.
void PreInit(ObjectHandle gameRoot);

/// The second phase, when the player has tapped OK.
void Init();

/// Follows the stored quality.
void UpdateCameraFar();

/// One-shot and repeating timers that end with this game. `Every` also runs once at once.
Tween After(float delaySec, Action callback);
void Every(float sec, Action callback);

/// Outlives the game, unlike After.
using Com::SetTimeout;

/// Makes the `T` on `destination` like `original`, adding one when there is none. `T` says how, in its CopyFrom.
template <class T>
Handle<T> CopyComponent(const T& original, ObjectHandle destination) {
    const Handle<T> copy = destination->GetOrAddComponent<T>();
    copy->CopyFrom(original);
    return copy;
}

/// Ends the game at once, with everything below its root.
void Destroy();

}  // namespace GameManager
