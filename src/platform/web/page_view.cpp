/*
 * Turns an HTML page into widgets under the scroll view and keeps one such sheet for each of the
 * last sizes the view has had. `SetHtml` builds a sheet and throws the old ones away. `Update`
 * compares the view's size with the newest sheet's, and on a change brings back a kept sheet or
 * builds another from `_html`. The newest sheet, at the back of `_sheets`, is the one that `Show`
 * leaves active. While a page is laid out, words are measured on the "Ruler" label, and the widths
 * are kept for later builds.
 */
#include "platform/web/page_view.h"

#include <algorithm>

#include <fmt/core.h>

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
constexpr std::size_t kKeptSheets = 2;
constexpr std::size_t kMaxKeptWidths = 20000;

/// `origin` is where the top left corner of `parent` lies on the page.
void Place(ui::Rect& rect, const PageLayout::Area& area, Vec2 origin = Vec2(0)) {
    rect.SetAnchors(kTopLeft, kTopLeft);
    rect.SetSize(area.size);
    // The page's y runs down and the widget's runs up, hence the flip. The position is that of the
    // middle: a corner at (10, 20) with size (100, 40) gives (60, -40).
    rect.SetAnchoredPosition((area.corner - origin + area.size * 0.5f) * Vec2(1, -1));
}

bool Holds(const PageLayout::Area& outer, const PageLayout::Area& inner) {
    // Testing the middle keeps a run with its link even if its edges stick out a little.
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
    // This comes first because it may throw, and the old sheets and `_html` must then be
    // untouched.
    const Sheet sheet = Build(html);
    for (const Sheet& old : _sheets) old.object->DestroyNow();
    _sheets = {sheet};
    _html = html;
    Show(sheet);
    _scroll->Stop();
    _scroll->SetOffset(0);
}

void PageView::OnCreate() { _scroll = Owner().GetComponentInChildren<ui::ScrollView>(); }

void PageView::Update() {
    const Vec2 viewSize = _scroll->Layout().Size();
    if (!_sheets.empty() && _sheets.back().viewSize != viewSize) {
        const auto kept = std::ranges::find(_sheets, viewSize, &Sheet::viewSize);
        if (kept == _sheets.end()) {
            // With sheets for sizes A and B, a new size C destroys A and leaves B, C.
            if (_sheets.size() == kKeptSheets) {
                _sheets.front().object->DestroyNow();
                _sheets.erase(_sheets.begin());
            }
            _sheets.push_back(Build(_html));
        } else {
            // Moves the found sheet to the back and keeps the order of the rest: A, B becomes B, A
            // when A is wanted again.
            std::rotate(kept, kept + 1, _sheets.end());
        }
        Show(_sheets.back());
    }
    if (engine::Input().WasKeyPressed("escape")) _onEscape();
}

float PageView::RulerWidth(const std::string& text, float fontSize) const {
    // Must come before the lookup below, for clearing would leave `width` pointing at nothing.
    if (_rulerWidths.size() > kMaxKeptWidths) _rulerWidths.clear();
    // The size holds no line break, so the first one in the key ends it, and two different pairs
    // of size and text cannot share a key.
    const auto [width, isNew] = _rulerWidths.try_emplace(fmt::format("{}\n{}", fontSize, text));
    if (isNew) {
        const auto ruler = Owner().FindChild("Ruler")->GetComponent<ui::Text>();
        ruler->SetFontSize(fontSize);
        ruler->SetText(text);
        width->second = ruler->PreferredSize().x;
    }
    return width->second;
}

float PageView::TextWidth(const std::string& text, float fontSize) const {
    // Between two marks, since a label gives no room to a space at its end.
    return RulerWidth('|' + text + '|', fontSize) - RulerWidth("||", fontSize);
}

PageView::Sheet PageView::Build(const std::string& html) const {
    const Vec2 viewSize = _scroll->Layout().Size();
    // Runs before the first object is made, so a page that throws leaves no half-built sheet
    // behind.
    const PageLayout page =
        LayOutPage(html, viewSize, [this](const std::string& text, float size) { return TextWidth(text, size); });

    const ObjectHandle sheet = engine::CreateObject("Page", _scroll->Content()->Owner());
    sheet->AddComponent<ui::Rect>();
    for (const PageLayout::Fill& fill : page.fills) AddFill(fill, sheet);

    // In the order of `page.links`, so that a link's index also finds its button.
    std::vector<ObjectHandle> buttons;
    for (const PageLayout::Link& link : page.links) {
        const auto button = buttons.emplace_back(engine::CreateObject("PageLink", sheet))->AddComponent<ui::Button>();
        // The target is copied into the callback, since `page` is gone once this method returns.
        button->onTap.Add([this, target = link.target] { _onLink(target); });
        Place(button->Layout(), link.area);
    }

    // A link's words go on its button, and sink with it.
    for (const PageLayout::Run& run : page.runs) {
        const auto link =
            std::ranges::find_if(page.links, [&](const auto& link) { return Holds(link.area, run.area); });
        // A run at (30, 50) in a link at (20, 45) is placed at (10, 5) from the button's corner.
        link == page.links.end() ? AddRun(run, sheet, Vec2(0))
                                 : AddRun(run, buttons[link - page.links.begin()], link->area.corner);
    }

    float height = page.height;
    if (page.isCut) {
        ui::Rect& note = engine::Instantiate("Platform/PageCutNote", sheet)->GetComponent<ui::Text>()->Layout();
        // On a page 900 high, a note of 40 starts at 900 and makes the sheet 940 high.
        height += note.Size().y;
        Place(note, {Vec2(0, page.height), Vec2(viewSize.x, note.Size().y)});
    }
    return {viewSize, sheet, height, page.background};
}

void PageView::Show(const Sheet& sheet) {
    for (const Sheet& other : _sheets) other.object->SetActive(other.object == sheet.object);
    Owner().FindChild("Paper")->GetComponent<ui::Image>()->SetColor(sheet.background);
    _scroll->Content()->SetHeight(std::max(sheet.height, sheet.viewSize.y));
}

}  // namespace platform
