#pragma once

#include <string_view>

#include <litehtml/litehtml.h>

// What keeps a page quick to lay out. The library's work grows with the square of the nesting, and doubles with each
// box that is nested in another box that fits its width to its content, so a page is cut before it is parsed and again
// before it is laid out.
namespace platform {

/// The start of `html` that is within the bounds of size, tags and nesting. It ends before a tag, never inside one.
std::string_view BoundedSource(std::string_view html);

/// Empties every box that lies too deep below `root`. Returns whether there was one.
bool PruneDeepBoxes(const litehtml::element::ptr& root);

}  // namespace platform
