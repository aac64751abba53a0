#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "platform/web/page_layout.h"

namespace engine::ui {
class ScrollView;
}

namespace platform {

/// Builds a page out of ordinary widgets in the web view's scroll view, and again when the window changes its shape.
class PageView final : public engine::Script {
public:
    PageView(std::function<void(const std::string& link)> onLink, engine::Action onEscape)
        : _onLink(std::move(onLink)), _onEscape(std::move(onEscape)) {}

    /// Throws std::runtime_error, keeping the present page, when this one cannot be shown.
    void SetHtml(const std::string& html);

private:
    void OnCreate() override;
    void Update() override;
    void Build(const std::string& html);

    std::function<void(const std::string&)> _onLink;
    engine::Action _onEscape;
    engine::Handle<engine::ui::ScrollView> _scroll;
    engine::ObjectHandle _sheet;
    std::string _html;
    engine::Vec2 _viewSize{0};
};

}  // namespace platform
