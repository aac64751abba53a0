#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The names and values of a query or a form, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Keeps only letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

/// A broken escape is kept as it stands.
std::string PercentDecode(std::string_view text);

/// "name=value&name=value", percent-encoded.
std::string EncodeForm(const FormFields& fields);
FormFields DecodeForm(std::string_view text);

/// Begins with http:// or https://, names a host, and holds no space or control character.
bool IsWebAddress(std::string_view text);

}  // namespace platform
