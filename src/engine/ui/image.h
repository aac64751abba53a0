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
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }

    Shape& GetShape() { return _shape; }

    /// Whether a picture is fitted inside the area or stretched over it. A sliced one is always stretched.
    void SetKeepAspect(bool keepAspect) { _keepAspect = keepAspect; }

private:
    std::shared_ptr<const Texture> _texture;
    Shape _shape;
    float _sliceTexels = 0;
    float _sliceUnits = 0;
    bool _keepAspect = true;
};

}  // namespace engine::ui
