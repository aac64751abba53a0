#include "platform/web/web_view.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "platform/links.h"
#include "platform/overlay.h"
#include "platform/web/page_links.h"
#include "platform/web/page_view.h"

namespace platform {
namespace {

constexpr const char* kCloseMessage = "close";

std::string Resolve(const std::string& link, std::string_view base) {
    base = base.substr(0, base.find('?'));
    const std::size_t authority = base.find("://");
    if (link.find(':') < link.find_first_of("/?") || authority == std::string_view::npos) return link;
    const std::size_t keptSize = link.starts_with('/') ? base.find('/', authority + 3) : base.rfind('/') + 1;
    return std::string(base.substr(0, keptSize)) + link;
}

}  // namespace

void WebView::LoadHtml(const std::string& html, std::string baseUrl) {
    if (!View()) return;
    _baseUrl = std::move(baseUrl);
    if (onLoadStarted) onLoadStarted();
    try {
        _view->GetComponent<PageView>()->SetHtml(html);
    } catch (const std::runtime_error& error) {
        if (onError) onError(error.what());
    }
}

void WebView::SetVisible(bool isVisible) {
    if (isVisible ? View() : _view) _view->SetActive(isVisible);
}

bool WebView::IsVisible() const { return _view && _view->IsActive(); }

engine::ObjectHandle WebView::View() {
    if (_view) return _view;
    _view = MakeOverlay("WebView");
    if (!_view) return {};

    const auto close = [this] { Send(kCloseMessage); };
    _view->AddComponent<PageView>([this](const std::string& link) { Follow(link); }, close);
    _view->FindDescendant("BtnCloseWebView")->GetComponent<engine::ui::Button>()->onTap.Add(close);
    _view->SetActive(false);
    return _view;
}

void WebView::Follow(const std::string& link) const {
    const std::string prefix = std::string(kMessageScheme) + ':';
    if (link.starts_with(prefix)) {
        Send(link.substr(std::min(link.find_first_not_of(" /", prefix.size()), link.size())));
    } else if (!link.starts_with('#')) {
        Links().Open(Resolve(link, _baseUrl));
    }
}

void WebView::Send(const std::string& message) const {
    if (onMessage) onMessage(message);
}

}  // namespace platform
