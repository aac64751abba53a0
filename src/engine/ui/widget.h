#pragma once

#include <string>

#include "engine/ui/rect.h"

namespace engine::ui {

class Painter;

/// What an object's widgets settle for the object and all below it.
struct Context {
    Affine toScreen;
    Affine nudge;  ///< Moves what is drawn, in pixels, but not what is tapped.
    Box clip;      ///< In pixels.
    Color tint = kWhite;
    Color ownTint = kWhite;  ///< For this object's picture only.
    bool takesTaps = true;
};

/// A component that occupies its object's Rect.
class Widget : public Component {
public:
    Rect& Layout() const { return *_rect; }

    virtual void Affect(Context& /*context*/) const {}
    virtual void Paint(Painter& /*painter*/) const {}

    /// Whether a finger that lands here stops here.
    virtual bool BlocksTaps() const { return false; }

    /// The words this shows, without tags.
    virtual std::string VisibleText() const { return {}; }

protected:
    void OnCreate() override;

private:
    Handle<Rect> _rect;
};

/// A widget with a colour.
class Graphic : public Widget {
public:
    void Load(const Properties& settings) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool BlocksTaps() const override { return _blocksTaps; }

private:
    Color _color = kWhite;
    bool _blocksTaps = false;
};

}  // namespace engine::ui
