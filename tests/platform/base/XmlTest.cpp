/*
 * Covers reading, typed access and writing of XML. Bad documents and missing files must raise an
 * XmlError that says where the trouble is, while a bad or missing value inside a good document
 * quietly yields the caller's fallback. The last test builds a document, compares its text, and
 * sends it through a file and back.
 */
#include "platform/base/Xml.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

using platform::Xml;
using platform::XmlError;

namespace {

// Turns the outcome into a string, so that a text which parses by mistake shows up as "no error"
// in the failed comparison.
std::string parseError(std::string_view text) {
    try {
        Xml::parse(text, "levels/w101.xml");
    } catch (const XmlError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(Xml, ErrorsNameTheSourceAndThePlace) {
    const struct {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"<level>\n  <Cannon x=\"1\">\n</level>", "line 3"},
        {"<level x=1/>", "line 1, column"},
        {"", "No document element"},
        {"just words", "No document element"},
        {"<level/><level/>", "more than one root element"},
    };
    for (const auto& [text, mentions] : cases) {
        const auto message = parseError(text);
        // The name passed to parse has to appear in the message even though no file was opened.
        EXPECT_NE(message.find("levels/w101.xml"), std::string::npos) << message;
        EXPECT_NE(message.find(mentions), std::string::npos) << message;
    }
    try {
        Xml::load("/nonexistent/settings.xml");
        // Reached only when load returns without throwing.
        ADD_FAILURE() << "a missing file was read";
    } catch (const XmlError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/settings.xml"), std::string::npos);
    }
}

TEST(Xml, TypedReadsFallBackOnMissingOrUnreadableValues) {
    const auto xml = Xml::parse(R"(<e n="1.5" i="37" r="37.9" neg="-4" bad="x" big="1e99" t="true" T="TRUE" f="false"
                                    s="a &amp; b"><pos><x>12.5</x><y/></pos></e>)",
                                "test");
    const auto e = xml.root();
    EXPECT_EQ(Xml::number(e, "n"), 1.5);
    EXPECT_EQ(Xml::number(e, "missing", -1), -1);
    EXPECT_EQ(Xml::number(e, "bad", 9), 9);
    EXPECT_EQ(Xml::integer(e, "i"), 37);
    // "37.9" is cut to 37, not rounded to 38 and not treated as unreadable.
    EXPECT_EQ(Xml::integer(e, "r"), 37);
    EXPECT_EQ(Xml::integer(e, "neg"), -4);
    EXPECT_EQ(Xml::integer(e, "bad", 5), 5);
    EXPECT_EQ(Xml::integer(e, "missing"), 0);
    EXPECT_TRUE(Xml::boolean(e, "t"));
    // Matching is case-sensitive: "TRUE" does not count as true.
    EXPECT_FALSE(Xml::boolean(e, "T"));
    // The fallback is true, so a false result can only come from the attribute.
    EXPECT_FALSE(Xml::boolean(e, "f", true));
    EXPECT_TRUE(Xml::boolean(e, "missing", true));
    EXPECT_EQ(Xml::text(e, "s"), "a & b");
    EXPECT_EQ(Xml::text(e, "missing"), "");
    EXPECT_EQ(Xml::number(e.child("pos").child("x").text()), 12.5);
    // An element that is there but empty counts as unreadable and takes the fallback, as does the
    // missing element below.
    EXPECT_EQ(Xml::number(e.child("pos").child("y").text(), 3), 3);
    EXPECT_EQ(Xml::number(e.child("nothing").text(), 4), 4);
}

TEST(Xml, WritesIndentedDocumentsThatReadBackExactly) {
    auto xml = Xml::withRoot("replay");
    auto root = xml.root();
    Xml::set(root, "replayName", "Tom & \"Jerry\" <3");
    Xml::set(root, "levelId", 14);
    auto change = root.append_child("stateChange");
    Xml::set(change, "tick", std::int64_t{37});
    Xml::set(change, "state", true);
    auto data = change.append_child("data");
    Xml::addNumber(data, "angle", -2.7352770260586246e-13);
    Xml::addNumber(data, "x", 40.0);

    const auto text = xml.toText();
    // Attributes keep the order they were set in, numbers use the shortest form (40.0 becomes
    // "40"), and no line break follows the closing tag.
    EXPECT_EQ(text, "<replay replayName=\"Tom &amp; &quot;Jerry&quot; &lt;3\" levelId=\"14\">\n"
                    "  <stateChange tick=\"37\" state=\"true\">\n"
                    "    <data>\n"
                    "      <angle>-2.7352770260586246e-13</angle>\n"
                    "      <x>40</x>\n"
                    "    </data>\n"
                    "  </stateChange>\n"
                    "</replay>");
    EXPECT_EQ(xml.toText(Xml::Layout::Compact).find('\n'), std::string::npos);

    // The process id keeps test runs going on at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("xml-test-" + std::to_string(::getpid()) + ".xml");
    xml.save(file);
    const auto back = Xml::load(file);
    // The document has been read into memory by now, so the file can go before the checks.
    std::filesystem::remove(file);
    EXPECT_EQ(Xml::text(back.root(), "replayName"), "Tom & \"Jerry\" <3");
    EXPECT_EQ(Xml::number(back.root().child("stateChange").child("data").child("angle").text()),
              -2.7352770260586246e-13);
    // Writing what was read gives the same text, so the indentation does not pile up from one save
    // to the next.
    EXPECT_EQ(back.toText(), text);
}
