/*
 * Applies looks to whole figures: single materials such as gold, flat silhouettes, cycling colours
 * and cloth patterns. Most effects first gather renderers, from a character's own mesh list or
 * from everything below an object, and then edit their materials in place or fill their slots with
 * another one. Silhouettes and colour cycling both write the material colour, so one has to stop
 * before the other starts. The flags and type left on the character tell its resets, dyes and
 * flashes what is in force.
 */
#include "characters/looks.h"

#include <cmath>

#include "catalogues/quest.h"
#include "characters/chara.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/assets/asset_library.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/places.h"
#include "player/player.h"

using engine::Contains;
using engine::MaterialPtr;

namespace Com {
namespace {

// One colour each. Brighter than white, a figure glows: a statue a little, so that its form still shows.
constexpr Color kStatueColor{2, 2, 2, 1};
constexpr Color kGlowColor{10, 10, 10, 1};

using Renderers = std::vector<Handle<engine::Renderer>>;

// The character goes first: when `o` is given, `m` is not looked at. Handles whose mesh is gone
// are dropped, so callers can use each one unchecked.
Renderers RenderersOf(const Chara* o, ObjectHandle m) {
    if (!o) return m ? m->GetComponentsInChildren<engine::Renderer>() : Renderers();
    Renderers renderers(o->_smra.begin(), o->_smra.end());
    std::erase_if(renderers, [](const auto& renderer) { return !renderer; });
    return renderers;
}

// A material shared by two renderers is listed twice, which does no harm where the same value is
// set on each.
std::vector<MaterialPtr> MaterialsOf(const Renderers& renderers) {
    std::vector<MaterialPtr> materials;
    for (const auto& renderer : renderers) {
        materials.insert(materials.end(), renderer->Materials().begin(), renderer->Materials().end());
    }
    std::erase(materials, nullptr);
    return materials;
}

}  // namespace

std::vector<MaterialPtr> MaterialsOf(const Chara& o) { return MaterialsOf(RenderersOf(&o, {})); }

void SetShader(ObjectHandle m, engine::Shader shader, const Chara* o) {
    for (const MaterialPtr& material : MaterialsOf(RenderersOf(o, m))) material->shader = shader;
}

void SetMaterial(Handle<engine::SkinnedMeshRenderer> smr, const std::shared_ptr<const engine::Material>& mat,
                 ObjectHandle m) {
    if (m) {
        for (const auto& mesh : m->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) mesh->SetAllMaterials(mat);
    }
    if (smr) smr->SetAllMaterials(mat);
}

void SetTexture(Handle<engine::SkinnedMeshRenderer> smr, engine::TexturePtr tex) {
    if (smr && smr->FirstMaterial()) smr->FirstMaterial()->texture = std::move(tex);
}

void setLowSmrQuality(Handle<engine::SkinnedMeshRenderer> smr0) {
    if (smr0) smr0->isLowQuality = true;
}

void setLowQualityAllSkindMesh() {
    for (const engine::SceneObject* root : engine::CurrentScene().Roots()) {
        for (const auto& mesh : root->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) setLowSmrQuality(mesh);
    }
}

int SetGaming(Handle<engine::SkinnedMeshRenderer> smr) {
    constexpr float kTickSec = 0.1f;
    static constexpr Vec3 kPhaseStep{0.03f, 0.04f, 0.05f};
    engine::LogInfo("L6151 SetGaming");
    if (!smr) return -1;

    // The timer stops itself when the mesh goes first, as when its character is culled.
    const auto id = std::make_shared<int>(-1);
    // The tick needs its own id to stop itself, but the id is known only once the timer exists.
    // Both therefore share one int, filled in by the return below. The materials are gathered
    // once, so one put on the mesh later is not cycled.
    const auto tick = [smr, id, materials = MaterialsOf({smr}), phase = Vec3(1)]() mutable {
        if (!smr) return EndInterval(*id);
        float lift = 0;
        for (const MaterialPtr& material : materials) {
            // On the first tick the first material gets 1.2 * sin(1), about 1.01, in each channel.
            // The second starts 0.5 higher with the phase moved on, so its red is 0.5 + 1.2 *
            // sin(1.03), about 1.53. The unequal phase steps make the channels drift apart, which
            // changes the hue.
            material->color = {lift + 1.2f * Vec3(std::sin(phase.r), std::sin(phase.g), std::sin(phase.b)), 1};
            phase += kPhaseStep;
            lift += 0.5f;
        }
    };
    return *id = SetInterval2(tick, kTickSec);
}

void SetGoldenMaterial(ObjectHandle m, Handle<engine::SkinnedMeshRenderer> smr) {
    engine::LogInfo("L5465 SetGoldenMaterial");
    SetMaterial(smr, _golden_mat, m);
}

// Unlike SetGoldenMaterial, this marks the character, so that Chara::ResetMaterial puts the gold
// back on.
void SetGolden(ObjectHandle m, Chara* chara, bool isSound) {
    SetMaterial({}, _golden_mat, m);
    if (chara) chara->_isGolden = true;
    if (isSound) Sound::SndSE("SE_kira");
}

bool IsMyGolden() { return LoadLocalInt("isMyGolden") == 1; }

void SetMyGolden(ObjectHandle m) {
    engine::LogInfo("L1206 SetMyGolden={}", IsMyGolden() ? "True" : "False");
    if (IsMyGolden()) SetGolden(m, Player::_this.Get());
}

void SetSilhouette(Chara& o, std::string_view type) {
    // Has to come first: it stops the timer that would paint over the silhouette, and it clears
    // _silhouetteType, which is set only afterwards.
    o.EndGaming();
    o._silhouetteType = type;
    const Color color = type == "statue" ? kStatueColor : type == "whiteshadow" ? kGlowColor : engine::kBlack;
    for (const MaterialPtr& material : MaterialsOf(o)) {
        // Only shader and colour change, the two things that Chara::ResetColor restores.
        material->shader = engine::Shader::Flat;
        material->color = color;
    }
}

// Clearing the type lets Dye and Flash colour the materials again. Passing the model makes the
// reset reach all meshes, as SetSilhouette did, and not just the main one.
void EndSilhouette(Chara& o) {
    o._silhouetteType.clear();
    o.ResetColor(o._fbx);
}

std::shared_ptr<const engine::Material> LoadCoat(std::string_view matName) {
    const std::string path = "Materials/" + std::string(matName);
    // The check comes first because RestColor asks with the names of ordinary materials, which may
    // have no such asset.
    return engine::Assets().Has<engine::Material>(path) ? engine::Assets().Load<engine::Material>(path) : nullptr;
}

void SetMat(Chara* o, std::string_view matName, ObjectHandle m) {
    if (matName == "aquaMat" && o && o->_isPlayer && GameManager::IsPool()) Quest::SaveQuestData("AquaInPool");
    const auto coat = LoadCoat(matName);
    for (const auto& renderer : RenderersOf(o, m)) renderer->SetAllMaterials(coat);
}

void Drape(engine::Material& material, const engine::TexturePtr& pattern, Vec2 tiling) {
    if (!pattern) return;
    material.texture = pattern;
    material.tiling = tiling;
    // Marks the colour as the material's own, so that Flash fades back to RestColor instead of
    // plain white or the hair colour.
    material.coats = true;
}

void SetClothTexture(Chara& o, std::string_view imgPath, int sx, int sy) {
    const auto pattern = engine::Assets().Load<engine::Texture>(imgPath);
    for (const MaterialPtr& material : MaterialsOf(o)) {
        const std::string& name = material->name;
        // One match is enough to leave a material alone. SetMeisai is less strict and spares only
        // names with "face".
        if (!Contains(name, "face") && !Contains(name, "_l_s") && !Contains(name, "_hair")) {
            Drape(*material, pattern, {sx, sy});
        }
    }
}

}  // namespace Com
