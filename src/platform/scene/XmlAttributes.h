#pragma once

#include <pugixml.hpp>

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::xml_attributes {

/// Reads a number attribute exactly as written, whatever the locale; `fallback` when it is absent. A value that is
/// not a number throws an error naming the file and the element.
inline double number(const pugi::xml_node& node, const char* attribute, double fallback, std::string_view source) {
    const pugi::xml_attribute a = node.attribute(attribute);
    if (!a)
        return fallback;
    std::string_view text = a.value();
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || text.empty())
        throw std::runtime_error(std::string(source) + ": <" + node.name() + "> has " + attribute + "=\"" + a.value() +
                                 "\", which is not a number");
    (void)end;
    return value;
}

/// Parses a document, throwing an error naming the file when it is not well formed.
inline pugi::xml_document parse(std::string_view text, std::string_view source) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw std::runtime_error(std::string(source) + ": not a well-formed XML document (" + result.description() +
                                 " at offset " + std::to_string(result.offset) + ")");
    return document;
}

} // namespace platform::xml_attributes
