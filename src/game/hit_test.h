#pragma once

#include "core/types.h"
#include "engine/scene/component.h"

/// Runs callbacks when something starts or stops touching its object. Destroying it ends the hook, even from inside.
class HitTest : public engine::Component {
public:
    using Callback = std::function<void(const engine::Contact&)>;

    /// Hooks the player's touching `m`, and leaving it. An object without a rigid body gets a frozen one. A missing
    /// object is logged and gives an empty handle.
    static Handle<HitTest> Add(ObjectHandle m, Action callBack, Action callBack2 = {});
    static Handle<HitTest> Add(std::string_view findName, Action callBack, Action callBack2 = {});

    /// The same for whatever touches it, or only the player, with the contact handed over first.
    struct Options {
        bool isPlayerTouch = true;
        Action callBack2;
        Callback onCollisionParam;
    };
    static Handle<HitTest> AddWith(ObjectHandle m, Action callBack, const Options& options);

    Callback _callBack;   ///< A contact starts.
    Callback _callBack2;  ///< A contact ends.
    Callback _callBack_playerTouch;
    Callback _callBack_playerTouch2;

    void CopyFrom(const HitTest& original);

    void OnContactStart(const engine::Contact& contact) override;
    void OnContactEnd(const engine::Contact& contact) override;
};

namespace Com {

/// Runs `callBack` whenever a contact with `m` starts.
Handle<HitTest> AddHitTest(ObjectHandle m, HitTest::Callback callBack);

}  // namespace Com
