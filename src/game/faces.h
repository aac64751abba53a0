#pragma once

#include "core/types.h"

namespace GameManager {

/// "Default", "Sleep" or "Tere". Only students have faces that change.
void SetFace(std::string_view type, Chara& chara);

/// Steps the avatar through its faces, and writes the number into `faceNoTxt`.
void ChangeFace(Handle<ui::Text> faceNoTxt, int add);

/// "FaceType:2/8".
std::string FaceLabelText();

}  // namespace GameManager
