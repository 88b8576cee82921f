#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// A document that could not be read: the message names the file (or what the text came from) and the line and
/// column of the fault.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An XML document over pugixml, with the game's typed reads and number writing.
///
/// A document has exactly one root element; text with several, or with none, is refused like broken markup, since
/// every reader of the game starts from the root. Typed reads never throw: a missing or unreadable value gives the
/// default the caller passes, which is how levels, replays and server replies treat absent attributes. Numbers are
/// written as `NumberText` writes them, so a document read and written again keeps its exact values.
class Xml {
public:
    enum class Layout {
        Indented, ///< two spaces per level, no declaration: the server's item form
        Compact,  ///< no whitespace at all
    };

    Xml() = default;
    Xml(Xml&&) = default;
    Xml& operator=(Xml&&) = default;

    /// `source` names the text in errors, for example a file name or "server reply".
    static Xml parse(std::string_view text, std::string_view source);
    static Xml load(const std::filesystem::path& file);

    /// A new document with one empty root element.
    static Xml withRoot(std::string_view name);

    pugi::xml_node root() const { return _document.document_element(); }
    pugi::xml_document& document() { return _document; }
    const pugi::xml_document& document() const { return _document; }
    bool empty() const { return !root(); }

    std::string toText(Layout layout = Layout::Indented) const;
    /// Written through `AtomicFile`, so a crash never leaves half a document.
    void save(const std::filesystem::path& file, Layout layout = Layout::Indented) const;

    // Attributes. Integers that were written as reals ("4.0", "37.9") read truncated, as the game converts reals.
    static std::string text(pugi::xml_node node, const char* attribute, std::string_view fallback = {});
    static double number(pugi::xml_node node, const char* attribute, double fallback = 0);
    static std::int32_t integer(pugi::xml_node node, const char* attribute, std::int32_t fallback = 0);
    /// Only the exact texts "true" and "false" count; anything else gives the fallback.
    static bool boolean(pugi::xml_node node, const char* attribute, bool fallback = false);

    // The text inside an element, for documents that keep numbers in child elements (<x>12.5</x>).
    static double number(pugi::xml_text text, double fallback = 0);
    static std::int32_t integer(pugi::xml_text text, std::int32_t fallback = 0);

    static void set(pugi::xml_node node, const char* attribute, double value);
    static void set(pugi::xml_node node, const char* attribute, std::int64_t value);
    static void set(pugi::xml_node node, const char* attribute, int value) {
        set(node, attribute, static_cast<std::int64_t>(value));
    }
    static void set(pugi::xml_node node, const char* attribute, bool value);
    static void set(pugi::xml_node node, const char* attribute, std::string_view value);
    static void set(pugi::xml_node node, const char* attribute, const char* value) {
        set(node, attribute, std::string_view(value));
    }
    /// Appends a child element holding the number as its text.
    static pugi::xml_node addNumber(pugi::xml_node parent, const char* element, double value);

private:
    pugi::xml_document _document;
};

} // namespace platform
