#pragma once

#include "core/types.h"
#include "engine/scene/component.h"

// The widgets over a character's head. Each follows the object it is made under, in screen space.
namespace Com {

/// Returns the bubble's child "Pos", which holds "Text" and "Panel".
ObjectHandle InitFukidasi(std::string_view msg, ObjectHandle parent = {});

/// Fits the bubble's panel to `msg`.
void UpdateFukidasiSize(std::string_view msg, ObjectHandle panel);

Handle<ui::Text> InitFoverName(std::string_view name, ObjectHandle parent, Color outlineColor);

struct Gauge {
    Handle<ui::Slider> slider;
    Handle<ui::Text> label;
};

ObjectHandle AddGauge(std::string_view name);

/// The gauge starts full.
Gauge InitGauge(std::string_view name, ObjectHandle parent, int x = -120);

/// Puts the object "FukidasiText" over `m`.
void ShowFukidasi(ObjectHandle m);

}  // namespace Com

/// Tells when the renderer on its object comes into view or leaves it.
class BasicEvent : public engine::Component {
public:
    Action _callBack_OnBecameVisible;
    Action _callBack_OnBecameInvisible;

protected:
    void OnCreate() override;
};
