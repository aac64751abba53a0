#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/shape.h"
#include "engine/ui/widget.h"

namespace engine {
class Texture;
}

namespace engine::ui {

/// Shows a picture or, when it has none, its shape. The colour multiplies either.
class Image final : public Graphic {
public:
    void Load(const Properties& settings) override;
    void Paint(Painter& painter) const override;

    /// A picture that is missing is reported and changes nothing. An empty path goes back to the shape.
    void SetPicture(std::string_view assetPath);

    Shape& GetShape() { return _shape; }

private:
    std::shared_ptr<const Texture> _texture;
    Shape _shape;
    float _sliceTexels = 0;
    float _sliceUnits = 0;
    bool _keepAspect = true;  ///< Fits a picture inside the area. A sliced one is always stretched.
};

}  // namespace engine::ui
