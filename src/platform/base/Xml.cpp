/*
 * Parses text or files into a checked pugixml document, reads typed values out of it and writes it
 * back. `load` goes through `parse`, so files and text in memory meet the same checks, and an
 * `AtomicFile::FileError` comes out as `XmlError` too. The numeric readers share `readNumber` and
 * `readInteger`, which report unusable text as nullopt; the public calls turn that into the
 * caller's fallback. Attribute writes all end in the `string_view` overload of `set`.
 */
#include "platform/base/Xml.h"

#include "platform/base/AtomicFile.h"
#include "platform/base/NumberText.h"

#include <fmt/core.h>

#include <optional>
#include <sstream>

namespace platform {

namespace {

struct Position {
    std::size_t line = 1;
    std::size_t column = 1;
};

Position positionOf(std::string_view text, std::ptrdiff_t offset) {
    Position position;
    const auto end = std::min(text.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else {
            ++position.column;
        }
    }
    return position;
}

// pugixml accepts several top-level elements, so `parse` needs this count to refuse them.
std::size_t countElements(const pugi::xml_document& document) {
    std::size_t count = 0;
    for (auto child : document.children())
        if (child.type() == pugi::node_element)
            ++count;
    return count;
}

std::optional<double> readNumber(const char* text) {
    return NumberText::parseDouble(text);
}

// Tries a whole number first and a real second: "37.9" fails `parseInt`, reads as 37.9 and becomes
// 37.
std::optional<std::int32_t> readInteger(const char* text) {
    if (const auto whole = NumberText::parseInt(text)) {
        if (*whole >= INT32_MIN && *whole <= INT32_MAX)
            return static_cast<std::int32_t>(*whole);
        // A whole number such as "3000000000" fits 64 bits but not 32; it is refused, so the
        // caller's fallback applies instead of a wrapped value.
        return std::nullopt;
    }
    if (const auto real = NumberText::parseDouble(text))
        return NumberText::toInt(*real);
    return std::nullopt;
}

} // namespace

Xml Xml::parse(std::string_view text, std::string_view source) {
    Xml xml;
    const auto result = xml._document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto at = positionOf(text, result.offset);
        throw XmlError(fmt::format("Couldn't read XML of {} at line {}, column {}: {}", source, at.line, at.column,
                                   result.description()));
    }
    const auto elements = countElements(xml._document);
    if (elements != 1)
        throw XmlError(fmt::format("Couldn't read XML of {}: {}", source,
                                   elements == 0 ? "no root element" : "more than one root element"));
    return xml;
}

Xml Xml::load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = AtomicFile::read(file);
    } catch (const AtomicFile::FileError& error) {
        throw XmlError(error.what());
    }
    return parse(text, file.string());
}

Xml Xml::withRoot(std::string_view name) {
    Xml xml;
    // The copy supplies the terminating zero that pugixml needs and a `string_view` does not
    // promise.
    xml._document.append_child(std::string(name).c_str());
    return xml;
}

std::string Xml::toText(Layout layout) const {
    std::ostringstream out;
    const auto flags = layout == Layout::Indented ? pugi::format_indent | pugi::format_no_declaration
                                                  : pugi::format_raw | pugi::format_no_declaration;
    _document.save(out, "  ", flags, pugi::encoding_utf8);
    auto text = std::move(out).str();
    // Indented output ends in a line break after the root; dropping it leaves the text ending at
    // the closing tag.
    if (layout == Layout::Indented && !text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

void Xml::save(const std::filesystem::path& file, Layout layout) const {
    try {
        AtomicFile::write(file, toText(layout));
    } catch (const AtomicFile::FileError& error) {
        throw XmlError(error.what());
    }
}

std::string Xml::text(pugi::xml_node node, const char* attribute, std::string_view fallback) {
    const auto value = node.attribute(attribute);
    // An attribute that is present but empty gives the empty text, not the fallback.
    return value ? std::string(value.value()) : std::string(fallback);
}

double Xml::number(pugi::xml_node node, const char* attribute, double fallback) {
    const auto value = node.attribute(attribute);
    return value ? readNumber(value.value()).value_or(fallback) : fallback;
}

std::int32_t Xml::integer(pugi::xml_node node, const char* attribute, std::int32_t fallback) {
    const auto value = node.attribute(attribute);
    return value ? readInteger(value.value()).value_or(fallback) : fallback;
}

bool Xml::boolean(pugi::xml_node node, const char* attribute, bool fallback) {
    // A missing attribute reads as "" in pugixml, which matches neither word and so ends at the
    // fallback.
    const std::string_view value = node.attribute(attribute).value();
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    return fallback;
}

double Xml::number(pugi::xml_text text, double fallback) {
    return text ? readNumber(text.get()).value_or(fallback) : fallback;
}

std::int32_t Xml::integer(pugi::xml_text text, std::int32_t fallback) {
    return text ? readInteger(text.get()).value_or(fallback) : fallback;
}

void Xml::set(pugi::xml_node node, const char* attribute, double value) {
    set(node, attribute, std::string_view(NumberText::format(value)));
}

void Xml::set(pugi::xml_node node, const char* attribute, std::int64_t value) {
    set(node, attribute, std::string_view(NumberText::format(value)));
}

void Xml::set(pugi::xml_node node, const char* attribute, bool value) {
    set(node, attribute, std::string_view(value ? "true" : "false"));
}

void Xml::set(pugi::xml_node node, const char* attribute, std::string_view value) {
    // An existing attribute is changed in place and keeps its position; a new one goes last.
    // Setting the same name twice therefore never makes a duplicate.
    auto existing = node.attribute(attribute);
    if (!existing)
        existing = node.append_attribute(attribute);
    existing.set_value(std::string(value).c_str());
}

pugi::xml_node Xml::addNumber(pugi::xml_node parent, const char* element, double value) {
    auto child = parent.append_child(element);
    child.text().set(NumberText::format(value).c_str());
    return child;
}

} // namespace platform
