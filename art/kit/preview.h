#pragma once

#include <span>

#include "kit/model.h"

// A small software renderer, for shop pictures and contact sheets. It needs no GL and may run on many threads at once.
namespace art {

/// A model as it stands in a picture. Inactive nodes are not drawn.
struct Exhibit {
    const Model* model = nullptr;
    Pose placement;                      ///< Of the root.
    std::vector<Pose> poses;             ///< Local, one a node, as PosesAt() gives them. Empty for the rest pose.
    std::map<std::string, Color> tints;  ///< Replace the colours of the materials of these names. May exceed 1.
    bool far = false;                    ///< Draw the far level where there is one.
};

/// The local pose of every node of `model` at `timeSec` of `clip`, which was made on `skeleton`.
std::vector<Pose> PosesAt(const Model& model, const Model& skeleton, const Clip& clip, float timeSec);

struct Camera {
    Vec3 position{0, 1, 3};
    Vec3 target{0, 1, 0};
    float verticalFovDeg = 50;
};

struct Shot {
    int width = 160;
    int height = 160;
    bool sky = false;      ///< Otherwise the background is transparent.
    int supersamples = 2;  ///< Along each side of a pixel.
};

/// A camera that just holds all of `exhibits`. Yaw 0 looks at their fronts and yaw 90 at their right sides; positive
/// pitch looks down on them.
Camera Frame(std::span<const Exhibit> exhibits, float yawDeg, float pitchDeg, const Shot& shot = {});

Picture Render(std::span<const Exhibit> exhibits, const Camera& camera, const Shot& shot = {});

/// Frames and renders one exhibit. With the default shot, this is a shop picture.
Picture Portrait(const Exhibit& exhibit, float yawDeg = 25, float pitchDeg = 8, const Shot& shot = {});

struct SheetCell {
    std::string label;
    Picture picture;
};

/// A grid of pictures, each above its label.
Picture ContactSheet(std::span<const SheetCell> cells, int columns);

}  // namespace art
