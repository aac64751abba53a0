#pragma once

#include "engine/scene/scene_object.h"
#include "game/game_manager.h"

namespace GameManager {

/// A topic's own `State`: made on first use, and gone with the game. Only while `_this` is set.
template <class State>
State& SceneState() {
    struct Holder final : engine::Component {
        State state;
    };
    static Handle<Holder> holder;
    if (!holder) holder = _this->Owner().AddComponent<Holder>();
    return holder->state;
}

}  // namespace GameManager
