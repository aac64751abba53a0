/*
 * Builds a Material from its settings, and translates between Shader values and their names
 * through one table, whose order must match the enum.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/asset_library.h"
#include "engine/scene/properties.h"

namespace engine {
namespace {

/// In the order of Shader.
constexpr std::string_view kShaderNames[] = {
    "Custom/StandardSurfaceShader",
    "Mobile/Bumped Diffuse",
    "Script/Shader1Color",
    "Script/ShaderPreFusion",
    "Script/WallBackSilhouetteMobileBumped",
    "Script/WallBackSilhouetteToon",
};

}  // namespace

std::optional<Shader> FindShader(std::string_view name) {
    const auto* found = std::ranges::find(kShaderNames, name);
    if (found == std::end(kShaderNames)) return std::nullopt;
    // The position is the enum value: "Script/Shader1Color" stands at index 2, which is
    // Shader::Flat.
    return static_cast<Shader>(found - kShaderNames);
}

// The index is not checked, so `shader` must be one of the enumerators.
std::string_view ShaderName(Shader shader) { return kShaderNames[static_cast<int>(shader)]; }

Material Material::Parse(const Properties& settings, std::string name) {
    if (!settings.IsMap()) throw std::runtime_error("a material must be a map of settings");

    Material material{.name = std::move(name), .coats = true};
    // Without this setting the material stays Standard, while an unknown name throws.
    if (const Properties& shaderName = settings["shader"]) {
        const std::optional<Shader> shader = FindShader(shaderName.As<std::string>());
        if (!shader) throw std::runtime_error("there is no shader " + shaderName.As<std::string>());
        material.shader = *shader;
    }
    if (const Properties& path = settings["texture"]) material.texture = Assets().Load<Texture>(path.As<std::string>());
    material.color = settings.Get("color", material.color);
    material.tiling = settings.Get("tiling", material.tiling);
    material.gloss = settings.Get("gloss", material.gloss);
    // An alpha of 0.5 blends and one of 1 stays Opaque. Cutout is never chosen here, and the
    // texture's own alpha plays no part.
    if (material.color.a < 1) material.alpha = Alpha::Blend;
    return material;
}

}  // namespace engine
