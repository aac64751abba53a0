#include "player/shader_swap.h"

#include "characters/attack_effects.h"
#include "engine/base/strings.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace ShaderSwap {
namespace {

struct FirstShaders final : engine::Component {
    std::vector<std::pair<engine::MaterialPtr, engine::Shader>> shaders;
};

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
    auto& first = m->GetOrAddComponent<FirstShaders>()->shaders;
    for (const Handle<engine::Renderer>& renderer : m->GetComponentsInChildren<engine::Renderer>()) {
        for (const engine::MaterialPtr& material : renderer->Materials()) {
            if (!material) continue;
            first.emplace_back(material, material->shader);
            material->shader = ShaderOf(look);

            // A coat, such as gold, is nothing but its colour.
            if (look == Look::Silhouette && !material->coats) material->color = Color(Vec3(1), material->color.a);
        }
    }
}

void ResetSMR(ObjectHandle m) {
    const Handle<FirstShaders> first = m ? m->GetComponent<FirstShaders>() : nullptr;
    if (!first) return;

    // Backwards, so that a material that fills several slots ends with its true first shader.
    for (; !first->shaders.empty(); first->shaders.pop_back()) {
        first->shaders.back().first->shader = first->shaders.back().second;
    }
}

}  // namespace ShaderSwap
