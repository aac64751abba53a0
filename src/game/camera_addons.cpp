/*
 * Two camera scripts: one sets the render scale from the saved quality, the other hides what
 * blocks the view of a subject. The second starts afresh in each LateUpdate, showing what it hid
 * before and then hiding the covers that FindCovers reports.
 */
#include "game/camera_addons.h"

#include <algorithm>
#include <utility>

#include "core/save.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/properties.h"
#include "engine/scene/scene.h"

void LowResolutionCamera::UpdateResolution() {
    const int quality = Com::LoadLocalInt("quality", 3);
    // Quality 1 renders at half scale and 2 at 0.8; other values, including the default 3, give
    // full scale.
    Owner().GetComponent<engine::Camera>()->renderScale = quality == 1 ? 0.5f : quality == 2 ? 0.8f : 1;
}

void SCCameraCoverTransparent::Load(const engine::Properties& settings) {
    subject_ = engine::Find(settings.Get("subject", ""));
    for (const engine::Properties& layer : settings["layers"].Items()) layerMask_ |= engine::LayerBit(layer.As<int>());
}

void SCCameraCoverTransparent::LateUpdate() {
    // Done before the subject is checked, so that nothing stays hidden once the subject is gone.
    for (const auto& renderer : std::exchange(rendererHitsList_, {})) {
        if (renderer) renderer->SetEnabled(true);
    }
    if (!subject_) return;

    for (const ObjectHandle cover : FindCovers()) {
        const auto renderer = cover->GetComponent<engine::Renderer>();
        // A renderer that something else switched off must not enter the list, or the next update
        // would switch it on.
        if (!renderer || !renderer->IsEnabled()) continue;
        renderer->SetEnabled(false);
        rendererHitsList_.push_back(renderer);
    }
}

std::vector<ObjectHandle> SCCameraCoverTransparent::FindCovers() const {
    std::vector<ObjectHandle> covers;
    const auto isNewCover = [&](const engine::Collider& collider) {
        // What the subject carries or rides is part of the picture.
        return !collider.Owner().IsWithin(*subject_) && std::ranges::count(covers, ObjectHandle(collider.Owner())) == 0;
    };
    const engine::QueryFilter filter{.layers = layerMask_, .accept = isNewCover};

    // Aimed at the subject's middle: a ray to its feet would also take whatever it stands on.
    const auto body = subject_->GetComponent<engine::Collider>();
    const Vec3 eye = Owner().Position();
    const Vec3 sight = (body ? body->WorldBounds().Center() : subject_->Position()) - eye;
    // Each hit joins covers, which the filter then refuses, so the next ray finds another object.
    // Two walls take three rays, the last of which finds nothing. The length limit leaves out
    // things behind the subject.
    while (const auto hit = engine::Raycast(eye, sight, glm::length(sight), filter))
        covers.push_back(hit->collider->Owner());
    return covers;
}
