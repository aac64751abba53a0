#pragma once

#include "kit/picture.h"
#include "kit/shape.h"

// An outfit's colours are painted on one picture, so that the game can swap it for a cloth pattern.
namespace art::people {

enum class Weave { Plain, Plaid, Stripes, Pinstripes, Dots, Gingham, Camouflage };

struct Fabric {
    Color color{1};
    Weave weave = Weave::Plain;
    Color accent{1};
    bool takesTint = true;  ///< Whether the shop's colours and the cloth patterns apply to it.

    constexpr Fabric Untinted() const { return {color, weave, accent, false}; }
};

/// The parts of the picture. Each is painted in metres:
///  - Body: x runs round from the middle of the front, to the right as seen from outside; y is minus the height.
///  - Lower: on a skirt, x runs round and y down to the hem at 0. On trousers, x is the height and y runs round.
///  - Sleeve: x is the distance from the body's middle, and y runs round.
/// Round a limb, y is 0 on its outer side.
enum class Panel { Body, Lower, Sleeve, Extra };

/// The Body panel's x at the middle of the back, where its two ends meet.
inline constexpr float kBackX = 0.4f;

class Swatches {
public:
    Swatches();

    /// The painter, clipped and scaled to `panel` until the next call.
    Painter& On(Panel panel);
    void Cover(Panel panel, const Fabric& fabric);
    std::shared_ptr<const Picture> ToTexture() const { return _painter.ToTexture(); }

private:
    Painter _painter;
};

/// Lays `shape` on a panel. `place` gives each vertex's point in the panel's metres.
Shape CutFrom(Panel panel, Shape shape, const std::function<Vec2(const Vertex&)>& place);

/// One flat colour, which no painting on the panels touches.
Shape Plain(const Shape& shape, Color color);

/// The colour of a seam, a fold or a shadow in cloth of `color`.
Color Darker(Color color, float share = 0.78f);

}  // namespace art::people
