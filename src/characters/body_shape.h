#pragma once

#include "core/types.h"

// Joke effects on the scale of a character's own bones.
namespace Com {

/// Visits everything below `t`, parents first.
void SetBones(ObjectHandle t, const std::function<void(ObjectHandle)>& callBack);

/// The same, but passes over any object called `endName` and all below it.
void SetAllBone(ObjectHandle t0, const std::function<void(ObjectHandle)>& f, std::string_view endName = {});

/// The caller keeps `_isBigHead`.
void SetLargeHead(Chara& o, float s = 2);
void SetLargeArm(Chara& o, bool isR = true, bool isL = true, float s = 2);

/// Applies the big head and arms that the flags record, as after a change of model.
void SetBigBone(Chara& o, float s = 2);

/// Once for each character, until ResetBone.
void SetRandomBone(Chara& chara);
void ResetBone(Chara& o);

}  // namespace Com
