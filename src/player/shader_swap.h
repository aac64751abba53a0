#pragma once

#include "core/types.h"

// The looks of fusion. Each object remembers its own first shaders, however many others are carried meanwhile.
namespace ShaderSwap {

enum class Look {
    Candidate,       ///< Glows.
    Silhouette,      ///< Shows through walls.
    ToonSilhouette,  ///< The same, for humans.
};

/// For every material on and below `m`. Furniture, the tank and a few others always keep their look.
void setShader_silhouette(ObjectHandle m, Look look);

/// Gives `m` back the shaders it had before the first swap, but where a look effect or its reset has set one since.
void ResetSMR(ObjectHandle m);

}  // namespace ShaderSwap
