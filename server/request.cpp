/*
 * Splits a request target at its first '?' into a file and a query, and gives access to decoded
 * fields by name.
 */
#include "server/request.h"

#include <algorithm>

#include "engine/base/numbers.h"

namespace server {
namespace {

std::string_view QueryOf(std::string_view target) {
    const std::size_t mark = target.find('?');
    // "login.php?p=x" gives "p=x"; without a '?' the query is empty.
    return mark == std::string_view::npos ? "" : target.substr(mark + 1);
}

}  // namespace

std::string Fields::Text(std::string_view name) const {
    // Of several fields with one name, the first counts.
    const auto field = std::ranges::find(_fields, name, &platform::FormFields::value_type::first);
    return field == _fields.end() ? "" : field->second;
}

std::int64_t Fields::Number(std::string_view name) const {
    // Text that is no number reads as 0, like a missing field.
    return engine::ParseNumber<std::int64_t>(Text(name)).value_or(0);
}

Request::Request(std::string_view target, const std::optional<platform::FormFields>& form)
    : file(target.substr(0, target.find('?'))),
      query(platform::DecodeForm(QueryOf(target))),
      form(form.value_or(platform::FormFields())) {}

}  // namespace server
