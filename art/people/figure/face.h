#pragma once

#include "people/figure/figure.h"

namespace art::people {

/// What makes a face someone's own. Lengths are millimetres on the head.
struct Features {
    Color skin;
    Color iris;
    Color brow;
    Vec2 eyeRadii{35, 39};
    float eyeSlant = 0;  ///< How far the outer corners are lifted.
    bool longLashes = true;
    float browWidth = 4.5f;

    /// Paints beards, glasses or make-up on top. The origin is the head's centre, and y points down.
    void (*adorn)(Painter&) = nullptr;
};

struct Expression {
    enum class Eye { Open, Staring, Narrowed, Asleep, Beaming };
    enum class Mouth { Level, Smile, Laugh, Gasp, Frown, Wobble, Shout };

    Eye rightEye = Eye::Open;
    Eye leftEye = Eye::Open;
    Mouth mouth = Mouth::Smile;
    float browTilt = 0;  ///< Millimetres that the inner ends rise: worry. Negative is anger.
    float blush = 0.35f;
    bool tears = false;
};

Picture PaintFace(const Features& features, const Expression& expression = {});

/// The head with its face, ears and neck.
void AddHead(Figure& figure, const Features& features);

}  // namespace art::people
