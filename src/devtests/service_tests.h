#pragma once

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

// Each tries one service in a scene of its own.

/// Shows a rewarded video after twenty seconds.
class Test1 : public engine::Script {
protected:
    void Start() override;
};

class ShareManager : public engine::Script {
protected:
    void Start() override;
};

/// Takes a screenshot and shares it, telling its progress in "Canvas/Text".
class ShareController : public engine::Script {
protected:
    void Start() override;

private:
    static engine::Sequence Share();
};

/// Jumps straight to the game scene.
class gotoGameTest : public engine::Component {
protected:
    void OnCreate() override;
};

/// Downloads a file and logs it.
class testLoadServer : public engine::Script {
protected:
    void Start() override;
};

// Blanks to try the next idea in.
class Test : public engine::Script {};
class Test2023 : public engine::Script {};
class Zukan : public engine::Script {};
