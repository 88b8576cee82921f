#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Form fields in the order they are sent; names may repeat.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The body of an application/x-www-form-urlencoded post: name=value pairs joined by '&', each byte outside the
/// unreserved set escaped as %XX and spaces written as '+'. Text is sent as its bytes, so UTF-8 stays UTF-8.
std::string encodeForm(const FormFields& fields);
std::string escapeFormText(std::string_view text);

} // namespace platform
