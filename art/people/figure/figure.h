#pragma once

#include "kit/shapes.h"
#include "people/figure/fabric.h"
#include "people/figure/skeleton.h"

namespace art::people {

/// A figure being put together. It has no body of its own: its clothes are its body.
class Figure {
public:
    Figure(std::string name, Rig rig, Color skin);

    // These tie a shape to the skeleton. The last three take the right side's shape and return both sides.
    Shape OnHead(const Shape& shape) const;
    Shape OnChain(const Shape& shape, const std::vector<std::string>& roles, float blend) const;
    /// Below the hips it follows the thighs, as a hem or a skirt does.
    Shape OnBody(Shape shape) const;
    Shape OnBothSides(const Shape& shape, const std::vector<std::string>& roles, float blend) const;
    Shape OnArms(const Shape& shape) const { return OnBothSides(shape, {"Arm", "ForeArm"}, 0.045f); }
    Shape OnLegs(const Shape& shape) const;

    Shape& LayerFor(const Fabric& fabric) { return fabric.takesTint ? cloth : trim; }

    /// `owner` starts the names of the hair and face materials, by which the game finds them.
    Model Finish(std::string_view owner) const;

    const Color skin;
    Swatches swatches;

    // One material each. Cloth and trim both show the swatches, but the game tints only the cloth.
    Shape cloth, trim, hair, face;
    std::shared_ptr<const Picture> hairTexture, faceTexture;
    Color hairTint{1};

private:
    Model _model;
};

Shape Enlarged(Shape onHead);

/// A Sheet() of `columns` by `rows` quads. `point` takes shares from 0 to 1 of the way across and down.
Shape Grid(int columns, int rows, const std::function<Vec3(float across, float down)>& point, float creaseDeg = 180);

}  // namespace art::people
