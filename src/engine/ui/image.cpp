/*
 * Draws a widget's area as a texture or as a shape, depending on whether a texture is held. Load
 * reads the settings of both, so SetPicture can switch between them later.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/assets/asset_library.h"
#include "engine/render/texture.h"
#include "engine/scene/properties.h"
#include "engine/ui/paint/painter.h"

namespace engine::ui {
namespace {

// Starts from a fresh Shape, so entries left out return to the defaults rather than keep what an
// earlier Load set.
Shape ReadShape(const Properties& settings) {
    Shape shape;
    shape.fill = settings.Get("fill", shape.fill);
    if (const Properties& bottom = settings["fillBottom"]) shape.fillBottom = bottom.As<Color>();
    shape.radius = settings.Get("radius", shape.radius);
    shape.border = settings.Get("border", shape.border);
    shape.borderColor = settings.Get("borderColor", shape.borderColor);
    shape.lip = settings.Get("lip", shape.lip);
    shape.shadow = settings.Get("shadow", shape.shadow);
    return shape;
}

Box FittedInside(const Box& area, Vec2 size) {
    // The smaller ratio wins: a 200 by 100 picture in a 100 by 100 area has ratios 0.5 and 1, and
    // becomes 100 by 50.
    const Vec2 ratio = area.Size() / size;
    return Box::Around(area.Center(), size * std::min(ratio.x, ratio.y));
}

}  // namespace

void Image::Load(const Properties& settings) {
    Graphic::Load(settings);
    _shape = ReadShape(settings);
    _keepAspect = settings.Get("keepAspect", _keepAspect);
    _sliceTexels = settings.Get("slice", _sliceTexels);
    // Must follow the line above, whose result gives the default: a slice of 32 texels is drawn 16
    // units wide.
    _sliceUnits = settings.Get("sliceSize", _sliceTexels / 2);
    // Without the entry the path is empty, so loading also drops a picture set before.
    SetPicture(settings.Get("picture", ""));
}

void Image::Paint(Painter& painter) const {
    const Box area = Layout().Area();
    const Color color = GetColor() * painter.OwnTint();
    if (!_texture) {
        painter.DrawShape(area, _shape, color);
    } else if (_sliceTexels > 0) {
        painter.DrawSlicedPicture(area, *_texture, _sliceTexels, _sliceUnits, color);
    } else {
        painter.DrawPicture(_keepAspect ? FittedInside(area, _texture->Size()) : area, *_texture, color);
    }
}

void Image::SetPicture(std::string_view assetPath) {
    if (assetPath.empty()) {
        _texture.reset();
    } else if (auto texture = Assets().Load<Texture>(assetPath)) {
        _texture = std::move(texture);
    }
}

}  // namespace engine::ui
