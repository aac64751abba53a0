#pragma once

#include "architecture/builder.h"

namespace art {

/// The height of the district's open ground.
inline constexpr float kGroundY = -1.3f;

struct Cover {
    Color color;
    Finish finish;
    bool takesShade = true;  ///< Baking it is wasted on land that is hardly ever seen.
};

inline constexpr Cover kLawn{palette::kGrass, Finish::Grass};
inline constexpr Cover kRoad{palette::kAsphalt, Finish::Grit};
inline constexpr Cover kFootway{palette::kPavement, Finish::Paving};
inline constexpr Cover kBrickPath{Rgb(0xe9bfa0), Finish::Paving};
inline constexpr Cover kBareEarth{palette::kSand, Finish::Grit};

/// Level, solid ground whose covers never overlap, so that each pixel of it is drawn once.
class Ground {
public:
    /// The ground lies at the height of `builder`.
    Ground(Builder builder, const Area& area, const Cover& cover);

    /// Replaces whatever covered `area`.
    void Lay(const Area& area, const Cover& cover);
    /// Leaves `area` undrawn, for a building to stand on.
    void Clear(const Area& area);

    void Build() const;

private:
    struct Patch {
        Cover cover;
        std::vector<Volume> pieces;
    };

    Builder _builder;
    std::vector<Patch> _patches;
};

/// Paint on the ground.
void Marking(const Builder& ground, const Area& area, Color color = palette::kWhite);
void Line(const Builder& ground, const Stretch& stretch, float width, Color color = palette::kWhite);
void DashedLine(const Builder& ground, const Stretch& stretch);
void Border(const Builder& ground, const Area& area, float width, Color color = palette::kWhite);
/// Part of a circle round the builder's origin, clockwise from its front.
void Arc(const Builder& ground, float radius, float width, Color color, float fromDeg = 0, float toDeg = 360);
/// Stripes that carry people along `way`.
void ZebraCrossing(const Builder& ground, const Stretch& way, float width = 3);

/// Low enough to need no collider.
void Kerb(const Builder& ground, const Stretch& stretch);

/// An unseen wall at the world's edge, too high to jump over.
void WorldEdge(const Builder& ground, const Stretch& stretch);

/// Plain land beyond the world's edge, which fades into the haze.
void Outskirts(const Builder& ground, const Area& area, Color color = palette::Darker(palette::kGrass, 0.9f));

}  // namespace art
