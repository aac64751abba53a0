#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "platform/web/page_layout.h"

namespace engine::ui {
class ScrollView;
}

namespace platform {

/// Builds a page out of ordinary widgets in the web view's scroll view, once for each shape the window takes.
class PageView final : public engine::Script {
public:
    PageView(std::function<void(const std::string& link)> onLink, engine::Action onEscape)
        : _onLink(std::move(onLink)), _onEscape(std::move(onEscape)) {}

    /// Throws std::runtime_error, keeping the present page, when this one cannot be shown.
    void SetHtml(const std::string& html);

private:
    /// The page laid out at one size of the view.
    struct Sheet {
        engine::Vec2 viewSize;
        engine::ObjectHandle object;
        float height;
        engine::Color background;
    };

    void OnCreate() override;
    void Update() override;
    Sheet Build(const std::string& html) const;
    float RulerWidth(const std::string& text, float fontSize) const;
    float TextWidth(const std::string& text, float fontSize) const;
    void Show(const Sheet& sheet);

    std::function<void(const std::string&)> _onLink;
    engine::Action _onEscape;
    engine::Handle<engine::ui::ScrollView> _scroll;
    std::string _html;
    /// Newest last. A window often goes back to its former size, as when it leaves full screen.
    std::vector<Sheet> _sheets;
    mutable std::unordered_map<std::string, float> _rulerWidths;
};

}  // namespace platform
