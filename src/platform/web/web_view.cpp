/*
 * Puts web pages in an overlay that is made when first needed and then kept. `LoadHtml` hands the
 * page to the overlay's `PageView`, whose taps come back through `Follow`: a link of the message
 * scheme goes to `onMessage`, and others, but for those within the page, go to the browser.
 * Loading does not show the overlay; `SetVisible` does.
 */
#include "platform/web/web_view.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "platform/links.h"
#include "platform/overlay.h"
#include "platform/web/page_links.h"
#include "platform/web/page_view.h"

namespace platform {
namespace {

constexpr const char* kCloseMessage = "close";

/// "http:", "mailto:": a letter, then letters, digits, "+", "-" or ".", then the colon.
bool HasScheme(std::string_view link) {
    const std::size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(link[0])))
        return false;
    // "page?x=a:b" has a colon but no scheme, as "?" may not stand before it.
    return std::ranges::all_of(link.substr(0, colon),
                               [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

/// By the rules for relative references, but for the removal of "." and ".." segments.
std::string Resolve(const std::string& link, std::string_view base) {
    base = base.substr(0, base.find_first_of("?#"));
    const std::size_t authority = base.find("://");
    if (HasScheme(link) || authority == std::string_view::npos) return link;
    if (link.starts_with("//")) return std::string(base.substr(0, authority + 1)) + link;

    // The end of the host: the first slash after "://", or the end of a base that has no path.
    const std::size_t path = std::min(base.find('/', authority + 3), base.size());
    if (link.starts_with('/')) return std::string(base.substr(0, path)) + link;
    if (link.starts_with('?')) return std::string(base) + link;
    // From /docs/a.html, the link b.html leads to /docs/b.html. Without a path, the last slash
    // would be the one in "://", and the host would be lost.
    return path == base.size() ? std::string(base) + '/' + link
                               : std::string(base.substr(0, base.rfind('/') + 1)) + link;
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
    // Hiding does not create an overlay that was never needed.
    if (isVisible ? View() : _view) _view->SetActive(isVisible);
}

bool WebView::IsVisible() const { return _view && _view->IsActive(); }

engine::ObjectHandle WebView::View() {
    if (_view) return _view;
    _view = MakeOverlay("WebView");
    if (!_view) return {};

    // These callbacks hold `this`, so the object must stay where it is for as long as the overlay
    // can call them.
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
