#include "platform/web/page_view.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace platform {
namespace {

using engine::ObjectHandle;
using engine::Vec2;
namespace ui = engine::ui;

constexpr Vec2 kTopLeft{0, 1};

/// `origin` is where the top left corner of `parent` lies on the page.
void Place(ui::Rect& rect, const PageLayout::Area& area, Vec2 origin = Vec2(0)) {
    rect.SetAnchors(kTopLeft, kTopLeft);
    rect.SetSize(area.size);
    rect.SetAnchoredPosition((area.corner - origin + area.size * 0.5f) * Vec2(1, -1));
}

bool Holds(const PageLayout::Area& outer, const PageLayout::Area& inner) {
    return ui::Box{outer.corner, outer.corner + outer.size}.Contains(inner.corner + inner.size * 0.5f);
}

void AddFill(const PageLayout::Fill& fill, ObjectHandle sheet) {
    const auto image = engine::CreateObject("PageFill", sheet)->AddComponent<ui::Image>();
    image->SetColor(fill.color);
    image->GetShape().radius = fill.radius;
    Place(image->Layout(), fill.area);
}

void AddRun(const PageLayout::Run& run, ObjectHandle parent, Vec2 origin) {
    const auto label = engine::Instantiate("Platform/PageText", parent)->GetComponent<ui::Text>();
    label->SetFontSize(run.fontSize);
    label->SetColor(run.color);
    label->SetText(run.text);
    Place(label->Layout(), run.area, origin);
}

}  // namespace

void PageView::SetHtml(const std::string& html) {
    Build(html);
    _html = html;
    _scroll->Stop();
    _scroll->SetOffset(0);
}

void PageView::OnCreate() { _scroll = Owner().GetComponentInChildren<ui::ScrollView>(); }

void PageView::Update() {
    if (_scroll->Layout().Size() != _viewSize) Build(_html);
    if (engine::Input().WasKeyPressed("escape")) _onEscape();
}

void PageView::Build(const std::string& html) {
    _viewSize = _scroll->Layout().Size();
    const auto ruler = Owner().FindChild("Ruler")->GetComponent<ui::Text>();
    const auto widthOf = [&](const std::string& text) {
        ruler->SetText(text);
        return ruler->PreferredSize().x;
    };
    const PageLayout page = LayOutPage(html, _viewSize, [&](const std::string& text, float fontSize) {
        // Between two marks, since a label gives no room to a space at its end.
        ruler->SetFontSize(fontSize);
        return widthOf('|' + text + '|') - widthOf("||");
    });

    Owner().FindChild("Paper")->GetComponent<ui::Image>()->SetColor(page.background);
    _scroll->Content()->SetHeight(std::max(page.height, _viewSize.y));
    if (_sheet) _sheet->DestroyNow();
    _sheet = engine::CreateObject("Page", _scroll->Content()->Owner());
    _sheet->AddComponent<ui::Rect>();

    for (const PageLayout::Fill& fill : page.fills) AddFill(fill, _sheet);

    std::vector<ObjectHandle> buttons;
    for (const PageLayout::Link& link : page.links) {
        const auto button = buttons.emplace_back(engine::CreateObject("PageLink", _sheet))->AddComponent<ui::Button>();
        button->onTap.Add([this, target = link.target] { _onLink(target); });
        Place(button->Layout(), link.area);
    }

    // A link's words go on its button, and sink with it.
    for (const PageLayout::Run& run : page.runs) {
        const auto link =
            std::ranges::find_if(page.links, [&](const auto& link) { return Holds(link.area, run.area); });
        link == page.links.end() ? AddRun(run, _sheet, Vec2(0))
                                 : AddRun(run, buttons[link - page.links.begin()], link->area.corner);
    }
}

}  // namespace platform
