#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// Moves "Viewport/Content" up and down by drag and wheel. The content hangs from the top of the viewport, so its
/// anchored y is the offset; setting its height sets how far it scrolls.
class ScrollView final : public Control {
public:
    void Load(const Properties& settings) override;
    void Paint(Painter& painter) const override;

    Handle<Rect> Content() const { return _content; }

    /// Units scrolled from the top, between 0 and MaxOffset.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;

    void Stop() { _unitsPerSec = 0; }
    void TurnWheel(float notches);

private:
    void OnCreate() override;
    void Press(Vec2 point) override;
    void Drag(Vec2 point) override;
    void Release(bool isTap) override;
    void Advance(float deltaSec) override;
    void MoveTo(float offset);

    Handle<Rect> _viewport;
    Handle<Rect> _content;
    Color _barColor{1, 1, 1, 0.5f};
    bool _held = false;
    float _fingerY = 0;
    float _draggedUnits = 0;  ///< In this frame.
    float _unitsPerSec = 0;
};

}  // namespace engine::ui
