/*
 * Ties each widget to its object's Rect, adding one where there is none, and reads a graphic's
 * colour and tap blocking, whose present values serve as defaults.
 */
#include "engine/ui/widget.h"

#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {

void Widget::OnCreate() {
    _rect = Owner().GetOrAddComponent<Rect>();
    _rect->_widgets.emplace_back(this);
}

void Graphic::Load(const Properties& settings) {
    _color = settings.Get("color", _color);
    _blocksTaps = settings.Get("blocks", _blocksTaps);
}

}  // namespace engine::ui
