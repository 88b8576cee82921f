/*
 * Turns the optional XML settings file into a map of trimmed texts that are looked up by name. A
 * broken document is reported through the returned object instead of an exception, so a caller has
 * to ask `error()` to tell it from an absent file.
 */
#include "platform/storage/SettingsFile.h"

#include "platform/base/Xml.h"

namespace platform {

namespace {

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // For "  ab " the first non-blank is at 2 and the last at 3, so the length is 3 - 2 + 1 = 2.
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

} // namespace

SettingsFile SettingsFile::load(const std::filesystem::path& gameFolder) {
    SettingsFile settings;
    const auto file = gameFolder / kFileName;
    std::error_code missing;
    // The overload with an error code doesn't throw; a failed lookup counts as no file.
    if (!std::filesystem::exists(file, missing))
        return settings;
    try {
        const auto xml = Xml::load(file);
        if (std::string_view(xml.root().name()) != "settings")
            throw XmlError("Couldn't read settings of " + file.string() + ": the root element is <" +
                           xml.root().name() + ">, not <settings>");
        for (auto element : xml.root().children()) {
            // `try_emplace` leaves an existing entry alone, so the first of two equal names wins.
            if (element.type() == pugi::node_element)
                settings._values.try_emplace(element.name(), trimmed(element.child_value()));
        }
    } catch (const XmlError& error) {
        settings._values.clear();
        settings._error = error.what();
    }
    return settings;
}

std::string SettingsFile::get(std::string_view name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? std::string() : found->second;
}

bool SettingsFile::has(std::string_view name) const {
    return _values.find(name) != _values.end();
}

} // namespace platform
