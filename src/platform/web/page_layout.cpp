/*
 * Turns HTML into flat lists of text runs, filled rectangles and links. LayOutPage() bounds the
 * source, has litehtml parse and lay it out under a built-in stylesheet, then draws it once into a
 * Recorder, which appends to the PageLayout instead of painting. The library calls the Recorder
 * for font metrics and text widths as well as for drawing. Links are gathered last, from the
 * placements that layout gave the elements. isCut tells that the source, the tree, the runs or the
 * fills were shortened.
 */
#include "platform/web/page_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <litehtml/litehtml.h>

#include "platform/web/page_bounds.h"

namespace platform {
namespace {

namespace html = litehtml;
using engine::Vec2;

/// Each becomes a widget.
constexpr std::size_t kMaxRuns = 1000;
// A box with a background and four borders takes five of these, so 200 such boxes use them up.
constexpr std::size_t kMaxFills = 1000;
constexpr int kDefaultFontSize = 16;
constexpr int kMaxFontSize = 160;
constexpr float kLineHeightEm = 1.4f;
constexpr float kDescentEm = 0.32f;

// The library treats an element as inline unless a style says otherwise, so block and table layout
// depend on these rules. A page's own styles can override them. Pictures are hidden because none
// are loaded.
constexpr const char* kDefaultStyle = R"(
html, body, div, p, h1, h2, h3, h4, ul, ol, hr, center, form, header, footer, section, pre { display: block }
html { width: 100%; height: 100% }
head, style, script, title, meta, link, img { display: none }
body { margin: 24px 72px; color: #4A3040 }
p, ul, ol, h1, h2, h3, h4, hr { margin: 0.5em 0 }
h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.2em } small { font-size: 0.8em }
br { display: inline-block }
hr { border-top: 1px solid gray }
center, th { text-align: center }
pre { white-space: pre }
ul, ol { padding-left: 28px }
li { display: list-item }
a { color: #2A6FDB }
table { display: table; border-collapse: separate; border-spacing: 2px }
thead, tbody, tfoot { display: table-row-group; vertical-align: middle }
tr { display: table-row; vertical-align: inherit }
td, th { display: table-cell; vertical-align: inherit; padding: 1px }
)";

// From 0 to 255 per channel to 0 to 1, so 128 becomes about 0.5.
engine::Color ToColor(const html::web_color& color) {
    return engine::Color(color.red, color.green, color.blue, color.alpha) / 255.0f;
}

PageLayout::Area ToArea(const html::position& box) { return {Vec2(box.x, box.y), Vec2(box.width, box.height)}; }

/// Notes down what the library draws. The game has one typeface, so a font is no more than its size.
class Recorder final : public html::document_container {
public:
    // Keeps references to the page and the measuring function, so both must outlive it.
    Recorder(PageLayout& page, glm::ivec2 viewSize, const TextWidth& textWidth)
        : _page(page), _viewSize(viewSize), _textWidth(textWidth) {}

    html::uint_ptr create_font(const char*, int size, int, html::font_style, unsigned,
                               html::font_metrics* metrics) override {
        // The clamped size is itself the font handle, which text_width() and draw_text() cast
        // back, so there is nothing to free in delete_font(). A size of 0 becomes 1 and 500
        // becomes 160.
        size = std::clamp(size, 1, kMaxFontSize);
        metrics->height = static_cast<int>(std::lround(kLineHeightEm * size));
        metrics->descent = static_cast<int>(std::lround(kDescentEm * size));
        // Taken as the remainder so that rounding cannot make the parts differ from the height: at
        // size 16 the height is 22 (from 22.4), the descent 5 (from 5.12) and the ascent 17.
        metrics->ascent = metrics->height - metrics->descent;
        metrics->x_height = size / 2;
        // Asks for spaces to be drawn too, as they bridge the gap between words that draw_text()
        // joins.
        metrics->draw_spaces = true;
        return size;
    }

    int text_width(const char* text, html::uint_ptr font) override {
        return static_cast<int>(std::lround(_textWidth(text, static_cast<float>(font))));
    }

    void draw_text(html::uint_ptr, const char* text, html::uint_ptr font, html::web_color color,
                   const html::position& box) override {
        PageLayout::Run run{ToArea(box), text, static_cast<float>(font), ToColor(color)};
        // Text arrives in pieces, and those that touch and look alike become one run. "Hello" at x
        // 72, 40 wide, then a space 5 wide at 112 and "world" 42 wide at 117 give one run at 72,
        // 87 wide. A blank piece that continues nothing is dropped and takes no place. Once the
        // list is full, the last run can still grow.
        if (!_page.runs.empty() && Continues(_page.runs.back(), run)) {
            _page.runs.back().text += run.text;
            _page.runs.back().area.size.x += run.area.size.x;
        } else if (run.text.find_first_not_of(' ') == std::string::npos) {
        } else if (_page.runs.size() < kMaxRuns) {
            _page.runs.push_back(std::move(run));
        } else {
            _page.isCut = true;
        }
    }

    void draw_background(html::uint_ptr, const html::background_paint& paint) override {
        if (paint.color.alpha == 0) return;
        if (paint.is_root) {
            // The root's colour covers the whole page, so it takes no fill, and its alpha is
            // forced to 1.
            _page.background = engine::Color(engine::Vec3(ToColor(paint.color)), 1);
        } else {
            // The top left corner's horizontal radius stands for all four corners.
            Fill(paint.border_box, paint.color, paint.border_radius.top_left_x);
        }
    }

    void draw_borders(html::uint_ptr, const html::borders& sides, const html::position& box, bool) override {
        // The strips lie inside the border box and overlap at its corners. With a 2 pixel border
        // on a box 40 high, the bottom strip starts 38 below the top.
        const std::pair<html::border, html::position> edges[] = {
            {sides.top, {box.x, box.y, box.width, sides.top.width}},
            {sides.bottom, {box.x, box.bottom() - sides.bottom.width, box.width, sides.bottom.width}},
            {sides.left, {box.x, box.y, sides.left.width, box.height}},
            {sides.right, {box.right() - sides.right.width, box.y, sides.right.width, box.height}}};
        for (const auto& [side, edge] : edges) {
            // None and hidden come first in the library's enum, so the comparison admits just the
            // visible styles. Dotted or dashed sides come out solid.
            if (side.width > 0 && side.style > html::border_style_hidden) Fill(edge, side.color, 0);
        }
    }

    void draw_list_marker(html::uint_ptr, const html::list_marker& marker) override {
        // Every kind of marker becomes this one shape, numbers included.
        Fill(marker.pos, marker.color, marker.pos.width);
    }

    void get_client_rect(html::position& client) const override { client = {0, 0, _viewSize.x, _viewSize.y}; }

    void get_media_features(html::media_features& media) const override {
        media.type = html::media_type_screen;
        media.width = media.device_width = _viewSize.x;
        media.height = media.device_height = _viewSize.y;
    }

    // At 96 pixels and 72 points to the inch, 12 points make 16 pixels.
    int pt_to_px(int points) const override { return static_cast<int>(std::lround(points * 4.0 / 3)); }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    html::element::ptr create_element(const char*, const html::string_map&, const html::document::ptr&) override {
        // Null lets the library create its own element for the tag.
        return nullptr;
    }

    // A page fetches nothing further, and the view handles its taps itself.
    void delete_font(html::uint_ptr) override {}
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, html::size&) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void link(const html::document::ptr&, const html::element::ptr&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void set_cursor(const char*) override {}
    void on_anchor_click(const char*, const html::element::ptr&) override {}
    void transform_text(std::string&, html::text_transform) override {}
    void set_clip(const html::position&, const html::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}

private:
    static bool Continues(const PageLayout::Run& first, const PageLayout::Run& next) {
        // Exact comparison works because positions and widths come from whole pixels, which floats
        // of this size hold and add without error.
        return first.area.corner + Vec2(first.area.size.x, 0) == next.area.corner && first.fontSize == next.fontSize &&
               first.color == next.color;
    }

    void Fill(const html::position& box, const html::web_color& color, int radius) {
        if (_page.fills.size() < kMaxFills) {
            _page.fills.push_back({ToArea(box), ToColor(color), static_cast<float>(radius)});
        } else {
            _page.isCut = true;
        }
    }

    PageLayout& _page;
    glm::ivec2 _viewSize;
    const TextWidth& _textWidth;
};

/// An inline element has no box of its own, so it takes the one around its words.
void Enclose(const html::element& element, Vec2& min, Vec2& max) {
    html::position box = element.get_placement();
    // Empty boxes are passed over, or their placement would stretch the rectangle to a spot where
    // nothing shows.
    if (box.width > 0 && box.height > 0) {
        // The placement is the content box alone; this widens it by the padding on each side.
        box += element.get_paddings();
        min = glm::min(min, Vec2(box.left(), box.top()));
        max = glm::max(max, Vec2(box.right(), box.bottom()));
    }
    for (std::size_t i = 0; i < element.get_children_count(); ++i) {
        Enclose(*element.get_child(static_cast<int>(i)), min, max);
    }
}

std::vector<PageLayout::Link> FindLinks(html::element& root) {
    std::vector<PageLayout::Link> links;
    for (const html::element::ptr& anchor : root.select_all("a[href]")) {
        // Starts inside out, so the first box sets both corners. If no box is found, min stays
        // above max and the link is left out. A link that wraps over two lines gets one rectangle
        // around both.
        Vec2 min(INFINITY);
        Vec2 max(-INFINITY);
        Enclose(*anchor, min, max);
        if (min.x < max.x) links.push_back({{min, max - min}, anchor->get_attr("href")});
    }
    return links;
}

}  // namespace

PageLayout LayOutPage(const std::string& text, Vec2 viewSize, const TextWidth& textWidth) {
    const std::string_view source = BoundedSource(text);
    PageLayout page{.isCut = source.size() < text.size()};
    Recorder recorder(page, viewSize, textWidth);
    // The document keeps pointers to the recorder and uses them until it is destroyed, so it must
    // be declared after both of these.
    html::context context;
    context.load_master_stylesheet(kDefaultStyle);
    const html::document::ptr document =
        html::document::createFromUTF8(std::string(source).c_str(), &recorder, &context);
    if (!document->root()) throw std::runtime_error("The page is empty");
    // Must come before render(), whose cost the pruning limits.
    if (PruneDeepBoxes(document->root())) page.isCut = true;

    document->render(static_cast<int>(viewSize.x));
    // The height is known only after render(). Clipping to the full height rather than the view's
    // records what lies below the first screenful too.
    const html::position whole(0, 0, static_cast<int>(viewSize.x), document->height());
    document->draw(0, 0, 0, &whole);

    page.height = static_cast<float>(document->height());
    page.links = FindLinks(*document->root());
    return page;
}

}  // namespace platform
