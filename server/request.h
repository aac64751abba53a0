#pragma once

#include <cstdint>
#include <optional>

#include "platform/net/url.h"

namespace server {

/// The fields of a query or a form. One that is missing reads as "" or 0.
class Fields {
public:
    explicit Fields(platform::FormFields fields) : _fields(std::move(fields)) {}

    std::string Text(std::string_view name) const;
    std::int64_t Number(std::string_view name) const;

    const platform::FormFields& All() const { return _fields; }

private:
    platform::FormFields _fields;
};

struct Request {
    /// `target` is what follows the server's base address.
    Request(std::string_view target, const std::optional<platform::FormFields>& form);

    std::string file;
    Fields query;
    Fields form;
};

}  // namespace server
