#pragma once

#include <optional>

#include "core/types.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

/// Starts the home scene and the game scene, and changes between them. It sits on the object "Script" of both.
class Main : public engine::Script {
public:
    /// Leaves for the home scene.
    void LoadEdit();

    /// Leaves for the game scene, writing `msg` and the progress into `txt` meanwhile.
    void LoadGame(Handle<ui::Text> txt, std::string msg);

    /// The box around the first animal whose name contains `name`, golden or not, in that animal's own space.
    static std::optional<engine::Bounds> GetAnimalBoxCollider(std::string_view name);

    static inline Handle<Main> _Main;
    static inline ObjectHandle _EditRoot;
    static inline ObjectHandle _GameRoot;
    static inline bool _isGame = false;
    static inline int _nowGameCount = 0;       ///< Scene starts in this process; the first home scene is 1.
    static inline bool _isFromSplash = false;  ///< Set by the boot scene, cleared by the home scene.

protected:
    void Start() override;

private:
    void StartHomeScene();
    void StartGameScene();
    static engine::Sequence RunGameLoad(Handle<ui::Text> txt, std::string msg);
};

/// Asks for 60 frames a second in a scene that holds it.
class SetFPS : public engine::Script {
protected:
    void Start() override;
};
