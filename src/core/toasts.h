#pragma once

#include <string>

namespace Com {

struct ToastOptions {
    float outlineWidth0 = 0.16f;  ///< Negative keeps the template's.
    float txtW = 0;               ///< When above 0, the side of the label's box.
    float alpha = 0.7f;
    float lifeSec = 4;  ///< For a long text, or news the player must not miss.
    bool isMostFront = false;
    bool canWait = false;  ///< News that keeps: it waits its turn while the screen is full of toasts or a list is open.
};

/// Shows `msg` for `lifeSec`, two seconds after the previous request at the earliest. Untagged text is black.
void AddAnimeTxt(std::string msg, ToastOptions options = {});

/// Removes the toasts on the screen. Those still waiting appear later.
void RemoveAllAnimeTxt();

}  // namespace Com
