/*
 * Chooses, stores and applies hair colours. For the player, LoadHairColor reads the stored colour,
 * settles the student's own colour on the first load, and tints the model. SetHairColor only
 * tints, and SaveHairColor only stores, so a lasting change needs both. NaturalHairColor reads the
 * same table by model path, without looking at the player.
 */
#include "characters/avatar.h"
#include "characters/chara.h"
#include "core/hub.h"
#include "core/save.h"
#include "engine/base/strings.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "platform/save_store.h"

using platform::Store;

namespace {

struct FirstHair {
    std::string_view modelId;
    bool Com::Hub::*isStudent;
    Vec3 color;  ///< Out of 255.
};

constexpr FirstHair kFirstHair[] = {
    {"f02_", &Com::Hub::_isAoi, {82, 177, 231}},
    {"f01_", &Com::Hub::_isHonoka, {248, 64, 64}},
    {"f05_", &Com::Hub::_isMisato, {354, 232, 36}},
    {"m01_", &Com::Hub::_isTaichi, {142, 115, 76}},
};

std::vector<engine::MaterialPtr> MainMaterials(ObjectHandle model) {
    const auto mesh = model ? model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
    std::vector<engine::MaterialPtr> materials = mesh ? mesh->Materials() : std::vector<engine::MaterialPtr>();
    // Callers use the materials without a check, so empty slots go here. A missing model or mesh
    // gives an empty list, and their loops do nothing.
    std::erase(materials, nullptr);
    return materials;
}

/// A figure whose hair is not a material of its own, such as the frogman, is left as it is.
void TintHair(ObjectHandle model, Color color) {
    for (const engine::MaterialPtr& material : MainMaterials(model)) {
        if (engine::Contains(material->name, "_hair_")) material->color = color;
    }
}

// Com::_this must exist, which LoadHairColor checks first. The first row whose flag is set wins:
// for _isAoi, {82, 177, 231} becomes about {0.32, 0.69, 0.91}.
Color FirstHairColor() {
    for (const FirstHair& hair : kFirstHair) {
        if (*Com::_this.*hair.isStudent) return {hair.color / 255.0f, 1};
    }
    return engine::kWhite;
}

}  // namespace

Color Com::NaturalHairColor(std::string_view fbxPath) {
    for (const FirstHair& hair : kFirstHair) {
        if (engine::Contains(fbxPath, hair.modelId)) return {hair.color / 255.0f, 1};
    }
    return engine::kWhite;
}

Color Chara::SetHairColor(ObjectHandle fbx, Color color) const {
    if (_isHuman || Com::IsHuman(fbx)) {
        TintHair(fbx, color);
    } else {
        // An animal has no hair material to pick out, so the whole main mesh takes the colour.
        for (const engine::MaterialPtr& material : MainMaterials(fbx)) material->color = color;
    }
    return color;
}

void Chara::SaveHairColor(Color c) { Com::StoreColor("hairColor", c); }

Color Chara::LoadHairColor(ObjectHandle m) {
    if (!Com::_this || !Com::_this->_isHuman) return engine::kWhite;

    Color color = Com::StoredColor("hairColor");
    if (!Store().HasKey("EndInitHairColorSetting")) {
        Store().SetBool("EndInitHairColorSetting", true);
        // White counts as not chosen on this first load alone. The key set above keeps a white
        // picked later from being replaced.
        if (Vec3(color) == Vec3(1)) color = FirstHairColor();
        SaveHairColor(color);
    }
    TintHair(m, color);
    return color;
}
