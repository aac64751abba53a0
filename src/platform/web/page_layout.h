#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace platform {

/// A laid-out page as a list of things to show. Lengths are CSS pixels from the page's top left corner.
struct PageLayout {
    struct Area {
        engine::Vec2 corner;
        engine::Vec2 size;
    };
    struct Fill {
        Area area;
        engine::Color color;
        float radius;
    };
    /// Words that follow each other on one line in one style.
    struct Run {
        Area area;
        std::string text;
        float fontSize;
        engine::Color color;
    };
    struct Link {
        Area area;
        std::string target;
    };

    /// Some of the page is left out, for it is too large or too deep to lay out quickly.
    bool isCut = false;
    float height = 0;
    engine::Color background = engine::Rgb(0xfffdf5);
    std::vector<Fill> fills;
    std::vector<Run> runs;
    std::vector<Link> links;
};

using TextWidth = std::function<float(const std::string& text, float fontSize)>;

/// Lays out as much of the page as can be laid out quickly. Throws std::runtime_error for a page with nothing in it.
PageLayout LayOutPage(const std::string& html, engine::Vec2 viewSize, const TextWidth& textWidth);

}  // namespace platform
