/*
 * Swaps the face texture on a student's model. SetFace turns an expression name into a face
 * number, while ChangeFace steps the avatar's stored index. Both end in PutOnFace, which builds
 * the texture path from the character's type and ID.
 */
#include "game/faces.h"

#include <fmt/core.h>

#include "core/text.h"
#include "engine/assets/asset_library.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "player/player.h"

namespace GameManager {
namespace {

constexpr int kFaceCount = 8;

constexpr std::pair<std::string_view, std::string_view> kExpressions[] = {
    {"Sleep", "5"}, {"Default", "1"}, {"Idle", "1"}, {"Normal", "1"}, {"Tere", "3"},
};

void PutOnFace(const Chara& chara, std::string_view face) {
    if (!chara._smr || !chara.IsStudent()) return;
    for (const engine::MaterialPtr& material : chara._smr->Materials()) {
        if (!material || !engine::Contains(material->name, "_face_")) continue;
        material->texture = engine::Assets().Load<engine::Texture>(
            fmt::format("Students/{}/Textures/{}_face_0{}0_l", chara._humanType, chara._humanID, face));
        // Stops at the first face material found, so a second one would keep its texture.
        return;
    }
}

}  // namespace

void SetFace(std::string_view type, Chara& chara) {
    for (const auto& [expression, face] : kExpressions) {
        if (expression == type) return PutOnFace(chara, face);
    }
    // A name missing from the table gets "0" and so loads "_face_000_l", where "Tere" loads
    // "_face_030_l".
    PutOnFace(chara, "0");
}

void ChangeFace(Handle<ui::Text> faceNoTxt, int add) {
    int& index = Player::_this->_faceIndex;
    if (index + add >= kFaceCount) engine::LogInfo("L1 change");
    if (index + add < 0) engine::LogInfo("L2 change");
    // Adding kFaceCount before the modulo keeps a step back from going negative: 0 - 1 + 8 gives
    // 7, and 7 + 1 wraps to 0. This holds for steps back of up to 8.
    index = (index + add + kFaceCount) % kFaceCount;
    PutOnFace(*Player::_this, index == 0 ? "" : std::to_string(index));
    if (faceNoTxt) faceNoTxt->SetText(FaceLabelText());
}

std::string FaceLabelText() {
    return fmt::format("{}{}/{}", Tr("FaceType:", "表情："), Player::_this->_faceIndex + 1, kFaceCount);
}

}  // namespace GameManager
