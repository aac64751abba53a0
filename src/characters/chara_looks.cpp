/*
 * Remembers how a character first looked, changes its colours and textures, and brings the first
 * look back. RememberLook keeps for each filled slot the live material and a separate copy of it,
 * and SaveColor keeps colours by material name; the resets read both, so they have to be filled
 * before an effect changes anything. Dye and Reskin alter the remembered look itself, so a later
 * reset returns to the new look.
 */
#include "characters/chara.h"
#include "characters/looks.h"
#include "core/timers.h"
#include "engine/assets/asset_library.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

using engine::Contains;
using engine::MaterialPtr;

void Chara::RememberLook() {
    _matsList.clear();
    for (const Handle<engine::SkinnedMeshRenderer>& mesh : _smra) {
        std::size_t slot = 0;
        for (const MaterialPtr& material : mesh->Materials()) {
            if (material) _matsList.push_back({mesh, slot, material, std::make_shared<engine::Material>(*material)});
            // Empty slots are counted too, so that the number stays an index into Materials(): of
            // {A, null, B}, B is kept under 2.
            ++slot;
        }
    }
}

// Materials of the same name share one entry, and the last one wins. Called during an effect, this
// would save the effect's colour as the one to return to.
void Chara::SaveColor() {
    for (const MaterialPtr& material : Com::MaterialsOf(*this)) _smr_defoColMap[material->name] = material->color;
}

// A saved colour goes before the coat's, and a material with neither rests at white.
Color Chara::RestColor(const engine::Material& material) const {
    if (const auto saved = _smr_defoColMap.find(material.name); saved != _smr_defoColMap.end()) return saved->second;

    // Gold and the other coats have their colour in the material itself.
    const auto coat = material.coats ? Com::LoadCoat(material.name) : nullptr;
    return coat ? coat->color : engine::kWhite;
}

// A null `fbx` limits the reset to `_smr`; with any other value all remembered meshes are reset.
void Chara::ResetColor(ObjectHandle fbx) {
    for (const FirstLook& first : _matsList) {
        if (!first.mesh || (!fbx && first.mesh != _smr)) continue;

        // The first material too, while a coat has its slot: it comes back later.
        for (const MaterialPtr& material : {first.material, first.mesh->Materials()[first.slot]}) {
            if (!material) continue;
            material->shader = first.copy->shader;
            material->color = RestColor(*material);
        }
    }
}

// Restores the three fields that Com::Drape changes. `coats` matters for colours as well, since
// RestColor and Flash choose by it.
void Chara::ResetTexture() {
    for (const FirstLook& first : _matsList) {
        first.material->texture = first.copy->texture;
        first.material->tiling = first.copy->tiling;
        first.material->coats = first.copy->coats;
    }
}

void Chara::ResetMaterial() {
    for (const FirstLook& first : _matsList) {
        if (!first.mesh) continue;
        std::vector<MaterialPtr> materials = first.mesh->Materials();
        materials[first.slot] = first.material;
        first.mesh->SetMaterials(std::move(materials));
    }
    ResetTexture();
    // Gold goes on last, because the loop above has just put the first materials back over it.
    if (_isGolden) Com::SetMaterial(_smr, Com::_golden_mat, _m_chara);
}

void Chara::Dye(std::string_view namePart, Color color) {
    for (const FirstLook& first : _matsList) {
        if (!Contains(first.material->name, namePart)) continue;
        _smr_defoColMap[first.material->name] = color;
        // Under a silhouette only the saved colour changes; the dye shows once EndSilhouette calls
        // ResetColor.
        if (_silhouetteType.empty()) first.material->color = color;
    }
}

// The colour is not saved, so the next ResetColor takes it away again.
void Chara::SetClothColor(float r, float g, float b) {
    const auto mesh = _fbx ? _fbx->GetComponentInChildren<engine::SkinnedMeshRenderer>() : nullptr;
    if (!mesh) return;
    for (const MaterialPtr& material : mesh->Materials()) {
        if (material && material->texture && Contains(material->name, "_l_c")) material->color = {r, g, b, 1};
    }
}

void Chara::Reskin(const std::shared_ptr<const engine::Material>& material) {
    if (_matsList.empty()) return;
    FirstLook& first = _matsList.front();
    *first.material = *material;
    // Must come before `copy` is replaced, since it needs the texture of the look that is being
    // covered.
    first.material->covered = first.copy->texture;
    first.copy = material;
    _smr_defoColMap[material->name] = material->color;
}

void Chara::Flash(Color flashCol, float flashTime) {
    // A silhouette is nothing but its colour, which the flash would wash out for good.
    if (!_smr || !_silhouetteType.empty()) return;
    std::vector<std::pair<MaterialPtr, Color>> targets;
    for (const MaterialPtr& material : _smr->Materials()) {
        if (!material) continue;
        // Gold and the other coats have their colour in the material, and come back to it as an animal's colours do.
        const bool isOwnColor = material->coats || (!_isHuman && !_isFrogMan);
        const Color human = Contains(material->name, "_hair_") ? _hairColor : engine::kWhite;
        // The target comes from saved or fixed colours, not from the current one, so a flash that
        // starts during another still fades to the right colour.
        targets.emplace_back(material, isOwnColor ? RestColor(*material) : human);
        material->color = flashCol;
    }
    engine::TweenValue(_smr->Owner(), "color", flashTime, [flashCol, targets = std::move(targets)](float fraction) {
        for (const auto& [material, target] : targets) material->color = glm::mix(flashCol, target, fraction);
    });
}

void Chara::SetMeisai() {
    const auto pattern = engine::Assets().Load<engine::Texture>("Img/PatternMeisai");
    for (const MaterialPtr& material : Com::MaterialsOf(*this)) {
        if (!Contains(material->name, "face")) Com::Drape(*material, pattern, material->tiling);
    }
}

void Chara::StartGaming() {
    engine::LogInfo("L816 Chara.StartGaming");
    // A second start is ignored, so that one character never runs two timers and loses the id of
    // the first.
    if (std::exchange(_isGaming, true)) return;
    _gaming_interval_id = Com::SetGaming(_smr);
}

void Chara::EndGaming() {
    if (!std::exchange(_isGaming, false)) return;
    _silhouetteType.clear();
    // The timer has to end before the colours are reset, or its next tick would paint over them.
    Com::EndInterval(std::exchange(_gaming_interval_id, -1));
    ResetColor();
}

void Chara::Hide(bool isHide) {
    for (const auto& mesh : _smra) {
        if (mesh) mesh->SetEnabled(!isHide);
    }
}
