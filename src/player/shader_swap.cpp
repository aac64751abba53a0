/*
 * Gives the materials under an object another shader, and keeps the replaced ones in a component
 * on that same object. Applying a look undoes the previous one first, so what gets saved is the
 * object's state without the earlier swap. Undoing empties the saved list, so a second reset finds
 * nothing to do.
 */
#include "player/shader_swap.h"

#include <utility>

#include "characters/attack_effects.h"
#include "engine/base/strings.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace ShaderSwap {
namespace {

struct FirstShaders final : engine::Component {
    std::vector<std::pair<engine::MaterialPtr, engine::Shader>> shaders;
    engine::Shader swappedIn{};
};

// Two vehicles are exempt from the candidate look only. The other names refuse whichever look is
// asked for.
bool KeepsItsLook(std::string_view name, Look look) {
    if (look == Look::Candidate && (name == "SchoolBus" || name == "Ambulance")) return true;
    return Com::isDeskChair(name) || name == "Zihanki" || name == "HalloweenBear" ||
           engine::Contains(name, "TankSensya");
}

engine::Shader ShaderOf(Look look) {
    if (look == Look::Candidate) return engine::Shader::Highlight;
    return look == Look::Silhouette ? engine::Shader::SilhouetteLit : engine::Shader::SilhouetteToon;
}

}  // namespace

void setShader_silhouette(ObjectHandle m, Look look) {
    if (!m || KeepsItsLook(m->Name(), look)) return;
    ResetSMR(m);
    FirstShaders& first = *m->GetOrAddComponent<FirstShaders>();
    first.swappedIn = ShaderOf(look);
    for (const Handle<engine::Renderer>& renderer : m->GetComponentsInChildren<engine::Renderer>()) {
        for (const engine::MaterialPtr& material : renderer->Materials()) {
            if (material) first.shaders.emplace_back(material, std::exchange(material->shader, first.swappedIn));
        }
    }
}

void ResetSMR(ObjectHandle m) {
    const Handle<FirstShaders> first = m ? m->GetComponent<FirstShaders>() : nullptr;
    if (!first) return;
    for (const auto& [material, shader] : std::exchange(first->shaders, {})) {
        // A material shared by two renderers is listed twice, the second time with the swapped-in
        // shader as its old one. The first entry restores it, and this test then skips the second.
        if (material->shader == first->swappedIn) material->shader = shader;
    }
}

}  // namespace ShaderSwap
