#pragma once

#include "kit/model.h"

namespace art {

/// What a surface is made of. Patterns are pale grey and take their colour from the vertices.
enum class Finish {
    Matte,
    Glow,   ///< As bright by night as by day.
    Glass,  ///< As clear as its vertices' alpha.
    Sign,
    LitSign,
    Planks,
    Tiles,
    Checks,
    Paving,
    Bricks,
    Grass,
    Grit,
    Ripples,
};

/// The two kinds of sign still lack their texture, which differs from site to site.
Material MaterialOf(Finish finish);

/// Lays the finish's pattern, if it has one, over a mesh in the world's space.
void MapPattern(Mesh& mesh, Finish finish);

}  // namespace art
