#pragma once

#include <functional>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/fwd.h"

namespace platform {

/// Shows an HTML page over the game, without scripts or pictures. It belongs to no scene, and has a close button of its
/// own, so no page can trap the player.
class WebView {
public:
    /// For a link of the message scheme. The close button and Escape send "close".
    std::function<void(const std::string& message)> onMessage;
    std::function<void(const std::string& error)> onError;
    engine::Action onLoadStarted;

    /// Any other link is resolved against `baseUrl` and opened in the browser.
    void LoadHtml(const std::string& html, std::string baseUrl);

    void SetVisible(bool isVisible);
    bool IsVisible() const;

private:
    engine::ObjectHandle View();
    void Follow(const std::string& link) const;
    void Send(const std::string& message) const;

    engine::ObjectHandle _view;
    std::string _baseUrl;
};

WebView& Web();

}  // namespace platform
