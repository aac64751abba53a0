#include "platform/links.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/base/log.h"
#include "platform/net/url.h"

namespace platform {

void LinkOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) return;
    _opened.push_back(url);

    // SDL hands the address to the desktop's opener as one argument; no shell sees it.
    if (_mode == Mode::Browser && SDL_OpenURL(url.c_str()) != 0) {
        engine::LogWarning("The browser cannot be opened: {}", SDL_GetError());
    }
}

void RequestStoreReview() { engine::LogInfo("This platform has no review prompt to show"); }

}  // namespace platform
