#pragma once

#include <functional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// Callbacks that add up. One may clear the list, add to it or destroy its owner; those present at the start all run.
template <class... Args>
class Handlers {
public:
    void Add(std::function<void(Args...)> handler) {
        if (handler) _handlers.push_back(std::move(handler));
    }
    void Clear() { _handlers.clear(); }

    void Raise(Args... args) const {
        for (const auto& handler : std::vector(_handlers)) RunGuarded([&] { handler(args...); });
    }

private:
    std::vector<std::function<void(Args...)>> _handlers;
};

/// A widget that answers to a finger, which may land on it or on a blocking widget below it. One finger holds it at a
/// time, and every press is followed by one release, unless the control is destroyed first.
class Control : public Widget {
public:
    void Load(const Properties& settings) override;

    bool IsInteractable() const { return _interactable; }

    /// A canvas covers the screen, so a control on the canvas itself is reached only through its children.
    bool BlocksTaps() const override { return !Layout().IsCanvas(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Points are pixels.
    virtual void Press(Vec2 /*point*/) {}
    virtual void Drag(Vec2 /*point*/) {}

    /// `isTap` when the finger was lifted over the control, rather than elsewhere or taken away from it.
    virtual void Release(bool /*isTap*/) {}

    /// False lets a scroll view around the control take over a finger that moves.
    virtual bool KeepsDrag() const { return true; }

    /// Every frame while running, after the fingers. In real time: screens work while the game stands still.
    virtual void Advance(float /*deltaSec*/) {}

    Vec2 ToLocal(Vec2 point) const { return Layout().ToScreen().InversePoint(point); }

private:
    friend class PointerRouter;
    friend class UiSystem;

    bool _interactable = true;
};

}  // namespace engine::ui
