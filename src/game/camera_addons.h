#pragma once

#include "core/types.h"
#include "engine/physics/queries.h"
#include "engine/scene/component.h"

/// Has the camera on its object draw fewer pixels at the lower qualities. A new quality takes effect in the next game.
class LowResolutionCamera final : public engine::Script {
public:
    void UpdateResolution();

private:
    void Start() override { UpdateResolution(); }
};

/// Hides the things on some layers for as long as they stand between the camera and its subject.
class SCCameraCoverTransparent final : public engine::Script {
public:
    /// Takes `subject`, an object's path, and `layers`, a list of numbers.
    void Load(const engine::Properties& settings) override;

private:
    void LateUpdate() override;
    std::vector<ObjectHandle> FindCovers() const;

    ObjectHandle subject_;
    engine::LayerMask layerMask_ = 0;

    /// Only those that this has switched off itself.
    std::vector<Handle<engine::Renderer>> rendererHitsList_;
};
