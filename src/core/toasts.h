#pragma once

#include <string>

namespace Com {

struct ToastOptions {
    float outlineWidth0 = 0.16f;  ///< Negative keeps the template's.
    float txtW = 0;               ///< When above 0, the side of the label's box.
    float alpha = 0.7f;           ///< The opacity it fades in to.
    bool isMostFront = false;
};

/// Shows `msg` for four seconds, two seconds after the previous request at the earliest. Untagged text is black.
/// Toasts that meet on the screen take the same path, one over the other.
void AddAnimeTxt(std::string msg, ToastOptions options = {});

/// Removes the toasts on the screen. Those still waiting appear later.
void RemoveAllAnimeTxt();

}  // namespace Com
