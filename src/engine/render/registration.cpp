/*
 * Makes components known by the names that settings use, and asset loaders known by asset type and
 * file ending.
 */
#include "engine/animation/animator.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/gltf_model.h"
#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/occluder.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"

namespace engine {

void RegisterGraphics(ComponentRegistry& components, AssetLibrary& assets) {
    components.Add<Animator>("Animator");
    components.Add<Camera>("Camera");
    components.Add<Environment>("Environment");
    components.Add<Light>("Light");
    components.Add<Occluder>("Occluder");
    components.Add<ParticleEmitter>("ParticleEmitter");

    using Path = std::filesystem::path;
    // Screens load every picture they hold, though many are hidden, so pixels are read only once a picture is drawn.
    assets.AddLoader<Texture>(".png", [](const Path& file) {
        // Gives the same answer for whatever image it is asked about.
        const auto allFull = [](const Image&) { return Texture::Colors::Full; };
        return std::make_shared<Texture>(ReadFile(file), allFull, file.filename().string());
    });
    // Two loaders share this ending and are told apart by the asset type. Each reads and parses
    // the file for itself.
    assets.AddLoader<Template>(".glb", [](const Path& file) { return ParseModel(ReadFile(file)); });
    // The first clip becomes the asset, so the file must hold at least one.
    assets.AddLoader<AnimationClip>(".glb", [](const Path& file) { return ParseClips(ReadFile(file)).front(); });
    assets.AddLoader<Material>(".material", [](const Path& file) {
        // Named without its ending, `wall` for `wall.material`, whereas textures keep theirs.
        return std::make_shared<Material>(Material::Parse(Properties::Parse(ReadFile(file)), file.stem().string()));
    });
}

}  // namespace engine
