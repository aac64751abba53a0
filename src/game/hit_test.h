#pragma once

#include "core/types.h"
#include "engine/scene/component.h"

/// Runs callbacks when something starts or stops touching its object. Destroying it ends the hook, even from inside.
class HitTest : public engine::Component {
public:
    using Callback = std::function<void(const engine::Contact&)>;

    Callback _callBack;   ///< A contact starts.
    Callback _callBack2;  ///< A contact ends.
    Callback _callBack_playerTouch;
    Callback _callBack_playerTouch2;

    void OnContactStart(const engine::Contact& contact) override;
    void OnContactEnd(const engine::Contact& contact) override;
};

namespace Com {

/// Runs `callBack` whenever a contact with `m` starts.
Handle<HitTest> AddHitTest(ObjectHandle m, HitTest::Callback callBack);

}  // namespace Com
