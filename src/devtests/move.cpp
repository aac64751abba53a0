/*
 * Adds `motion` times 0.02 to the object's position in each Update, so the speed depends on the
 * frame rate.
 */
#include "devtests/move.h"

#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kStepPerFrame = 0.02f;

}  // namespace

void Move::Load(const engine::Properties& settings) { motion = settings.Get("motion", motion); }

void Move::Update() { Owner().SetPosition(Owner().Position() + motion * kStepPerFrame); }
