#pragma once

#include "core/types.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

/// The boot scene: the first launch's defaults and language choice, and any video reward left unpaid by the last run.
class Splash : public engine::Script {
protected:
    void OnCreate() override;
    void Update() override;

private:
    void PayPendingReward(int coins, int gems);
    void GotoStart();
    engine::Sequence DelayMethod();
    void InitBootLanguageBtn();

    Handle<ui::Text> _txt;
    ObjectHandle _panda_t;
};

/// Goes straight to the home scene.
class MainScene : public engine::Component {
protected:
    void OnCreate() override;
};
