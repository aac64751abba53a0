#pragma once

#include <string>

namespace Com {

struct ToastOptions {
    float outlineWidth0 = 0.16f;  ///< Negative keeps the template's.
    float txtW = 0;               ///< When above 0, the side of the label's box.
    float alpha = 0.7f;
    bool isMostFront = false;
};

/// Shows `msg` for four seconds, two seconds after the previous request at the earliest, and later while the screen is
/// full of others. Untagged text is black.
void AddAnimeTxt(std::string msg, ToastOptions options = {});

/// Removes the toasts on the screen. Those still waiting appear later.
void RemoveAllAnimeTxt();

}  // namespace Com
