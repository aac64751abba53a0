#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/fwd.h"

namespace engine {

enum class Shader {
    Standard,        ///< "Custom/StandardSurfaceShader": lit. What every model starts with.
    Diffuse,         ///< "Mobile/Bumped Diffuse": looks the same.
    Flat,            ///< "Script/Shader1Color": the material's colour and nothing else.
    Highlight,       ///< "Script/ShaderPreFusion": lit, with a pulsing glow.
    SilhouetteLit,   ///< "Script/WallBackSilhouetteMobileBumped": lit, and a silhouette where something hides it.
    SilhouetteToon,  ///< "Script/WallBackSilhouetteToon": the same in two tones.
};

std::optional<Shader> FindShader(std::string_view name);
std::string_view ShaderName(Shader shader);

/// How a surface looks: vertex colour × texture × `color`, saturated, then lit.
struct Material {
    enum class Alpha { Opaque, Cutout, Blend };

    std::string name;
    Shader shader = Shader::Standard;
    Color color = kWhite;  ///< A multiplier, which may exceed 1.
    TexturePtr texture;    ///< May be null. It repeats.
    Vec2 tiling{1};
    Alpha alpha = Alpha::Opaque;
    bool doubleSided = false;
    bool unlit = false;
    bool coats = false;  ///< Covers the mesh's own colours like a coat of paint, leaving a trace of their brightness.
    float gloss = 0;     ///< 0 is matt and 1 polished metal.

    /// The texture that an untextured coat covers. Its darkest lines show through, so a golden figure keeps its face.
    TexturePtr covered;

    /// The one-colour shader draws a colour as it is, with no light on it, and a colour far brighter than white as a
    /// glow. A little brighter, up to twice white, is a figure cast in white: lit, so that its form shows.
    bool IsCast() const {
        constexpr float kCastBrightness = 2;
        const float brightness = glm::max(color.r, glm::max(color.g, color.b));
        return shader == Shader::Flat && brightness > 1 && brightness <= kCastBrightness;
    }
    bool IsFlat() const { return shader == Shader::Flat && !IsCast(); }

    /// The one it is drawn with: its own, or else the covered one. None for a flat colour.
    const Texture* DrawnTexture() const { return IsFlat() ? nullptr : texture ? texture.get() : covered.get(); }

    /// Reads the settings of a .material file. Throws when they are malformed.
    static Material Parse(const Properties& settings, std::string name);
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
