#include "platform/web/page_bounds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include <litehtml/litehtml.h>

namespace platform {
namespace {

namespace html = litehtml;
using std::string_view;

// Each element costs the library some tens of microseconds to parse and style, whatever it is.
constexpr std::size_t kMaxBytes = 32 * 1024;
constexpr int kMaxElements = 1000;

/// Of elements, as the source shows them. The tree that the parser builds from them may be a little deeper.
constexpr std::size_t kMaxNesting = 32;
constexpr int kMaxTreeDepth = kMaxNesting + 8;

/// Of tables, cells, floats, inline blocks and absolutely placed boxes within each other.
constexpr int kMaxFittedNesting = 6;

constexpr std::array kVoidElements{"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                   "input", "link", "meta", "param", "source", "track", "wbr"};
constexpr std::array kRawTextElements{"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"};
/// Those that end an open paragraph.
constexpr std::array kBlocks{"address", "article",  "aside",  "blockquote", "center",  "details", "div",
                             "dl",      "fieldset", "figure", "footer",     "form",    "h1",      "h2",
                             "h3",      "h4",       "h5",     "h6",         "header",  "hr",      "menu",
                             "nav",     "ol",       "p",      "pre",        "section", "table",   "ul"};
/// Beyond these an end tag does not reach, but for one of the table's own.
constexpr std::array kScopes{"table", "td", "th", "caption", "object", "template"};
constexpr std::array kTableParts{"table", "td", "th", "tr", "caption", "tbody", "thead", "tfoot"};

bool IsOneOf(string_view name, const auto& names) { return std::ranges::find(names, name) != names.end(); }

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)); }

/// Not inside a UTF-8 sequence.
std::size_t LetterStart(string_view text, std::size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) --at;
    return at;
}

/// Just past the '>' that ends the tag beginning at `start`, with quoted values passed over; npos when there is none.
std::size_t TagEnd(string_view text, std::size_t start) {
    char quote = 0;
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        if (quote) {
            if (text[i] == quote) quote = 0;
        } else if (text[i] == '"' || text[i] == '\'') {
            quote = text[i];
        } else if (text[i] == '>') {
            return i + 1;
        }
    }
    return string_view::npos;
}

std::string NameAt(string_view text, std::size_t start) {
    std::string name;
    for (std::size_t i = start;
         i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '-'); ++i) {
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
    return name;
}

/// A rough copy of the parser's stack of open elements. It closes no more than the parser would, so it is never
/// shallower than the tree.
class OpenElements {
public:
    std::size_t Depth() const { return _names.size(); }

    void Start(const std::string& name) {
        EndIfOnTop(name == "li", {"li"});
        EndIfOnTop(name == "dt" || name == "dd", {"dt", "dd"});
        EndIfOnTop(name == "option", {"option"});
        const bool isRowPart = name == "tr" || name == "tbody" || name == "thead" || name == "tfoot";
        EndIfOnTop(name == "td" || name == "th" || isRowPart, {"td", "th"});
        EndIfOnTop(isRowPart, {"tr"});
        EndIfOnTop(name == "tbody" || name == "thead" || name == "tfoot", {"tbody", "thead", "tfoot"});
        EndIfOnTop(IsOneOf(name, kBlocks), {"p"});
        if (!IsOneOf(name, kVoidElements)) _names.push_back(name);
    }

    void End(const std::string& name) {
        const bool isTablePart = IsOneOf(name, kTableParts);
        for (auto open = _names.rbegin(); open != _names.rend(); ++open) {
            if (*open == name) {
                _names.erase(std::next(open).base(), _names.end());
                return;
            }
            if (isTablePart ? *open == "table" : IsOneOf(*open, kScopes)) return;
        }
    }

private:
    void EndIfOnTop(bool applies, std::initializer_list<string_view> names) {
        if (applies && !_names.empty() && IsOneOf(_names.back(), names)) _names.pop_back();
    }

    std::vector<std::string> _names;
};

/// Where the text of a raw-text element such as "script" ends, just past its end tag; npos when it never does.
std::size_t RawTextEnd(string_view text, std::size_t from, const std::string& name) {
    for (std::size_t at = text.find("</", from); at != string_view::npos; at = text.find("</", at + 2)) {
        if (NameAt(text, at + 2) == name) return TagEnd(text, at);
    }
    return string_view::npos;
}

bool IsFitted(const html::element& element) {
    const html::style_display display = element.get_display();
    const html::element_position position = element.get_element_position();
    return display == html::display_inline_block || display == html::display_inline_table ||
           display == html::display_table || display == html::display_table_cell ||
           element.get_float() != html::float_none || position == html::element_position_absolute ||
           position == html::element_position_fixed;
}

/// A table's rows and columns are laid out from a grid made when the page was parsed, so only a box that holds its
/// content freely can be emptied.
bool IsTableFrame(const html::element& element) {
    switch (element.get_display()) {
        case html::display_table:
        case html::display_inline_table:
        case html::display_table_row:
        case html::display_table_row_group:
        case html::display_table_header_group:
        case html::display_table_footer_group:
        case html::display_table_column:
        case html::display_table_column_group: return true;
        default: return false;
    }
}

}  // namespace

string_view BoundedSource(string_view text) {
    OpenElements open;
    int elements = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find('<', at);
        if (start == string_view::npos || start >= kMaxBytes) {
            if (text.size() <= kMaxBytes) return text;
            // Before the word that the bound would split, unless the words began before it.
            const std::size_t space = text.find_last_of(" \t\r\n", kMaxBytes);
            return text.substr(0, space != string_view::npos && space > at ? space : LetterStart(text, kMaxBytes));
        }
        const auto cutHere = [&] { return text.substr(0, start); };

        std::size_t end = start + 1;
        if (text.substr(start).starts_with("<!--")) {
            const std::size_t close = text.find("-->", start + 4);
            end = close == string_view::npos ? string_view::npos : close + 3;
        } else if (start + 1 < text.size() && (text[start + 1] == '!' || text[start + 1] == '?')) {
            end = TagEnd(text, start);
        } else if (start + 2 < text.size() && text[start + 1] == '/' && IsNameStart(text[start + 2])) {
            end = TagEnd(text, start);
            open.End(NameAt(text, start + 2));
        } else if (start + 1 < text.size() && IsNameStart(text[start + 1])) {
            if (++elements > kMaxElements) return cutHere();
            const std::string name = NameAt(text, start + 1);
            end = TagEnd(text, start);
            open.Start(name);
            if (open.Depth() > kMaxNesting) return cutHere();
            if (IsOneOf(name, kRawTextElements) && end != string_view::npos) {
                end = RawTextEnd(text, end, name);
                open.End(name);
            }
        }
        if (end == string_view::npos || end > kMaxBytes) return cutHere();
        at = end;
    }
    return text;
}

bool PruneDeepBoxes(const html::element::ptr& root) {
    // Shared, as emptying a box can let go of others still to be visited.
    struct Visit {
        html::element::ptr element;
        int depth;
        int fitted;
    };
    bool isPruned = false;
    std::vector<Visit> visits{{root, 0, IsFitted(*root)}};
    while (!visits.empty()) {
        const Visit visit = visits.back();
        visits.pop_back();
        for (std::size_t i = 0; i < visit.element->get_children_count(); ++i) {
            const html::element::ptr child = visit.element->get_child(static_cast<int>(i));
            const Visit next{child, visit.depth + 1, visit.fitted + IsFitted(*child)};
            if (next.depth <= kMaxTreeDepth && next.fitted <= kMaxFittedNesting) {
                visits.push_back(next);
                continue;
            }
            html::element::ptr box = visit.element;
            while (IsTableFrame(*box) && box->have_parent()) box = box->parent();
            box->clearRecursive();
            isPruned = true;
            break;
        }
    }
    return isPruned;
}

}  // namespace platform
