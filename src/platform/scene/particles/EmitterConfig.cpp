/*
 * Turns the XML text of an emitter file into an EmitterConfig. Control runs one way: load reads
 * the file into memory, parse builds the document, and read walks the tables that pair element
 * names with members. A Reader carries the source name through that walk so that errors can name
 * the file. Settings start at their defaults and change only where the document has something to
 * say, while the extras go through a lenient path that cannot fail.
 */
#include "platform/scene/particles/EmitterConfig.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace platform::particles {

namespace {

struct Reader {
    // Borrowed, so the text behind it must outlive the reader; each reader here lasts no longer
    // than the call that was given the name.
    std::string_view sourceName;

    [[noreturn]] void fail(std::string_view what) const {
        throw std::runtime_error(fmt::format("Bad emitter file {}: {}", sourceName, what));
    }

    // Gives a number only when the whole text is one, apart from blanks at either end: " 12.5 "
    // reads as 12.5, while "12px" and an empty text give nothing. The caller decides whether that
    // is an error.
    static std::optional<double> number(std::string_view text) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
        // std::from_chars takes a minus sign but not a plus sign, so "+5" would be refused without
        // this.
        if (!text.empty() && text.front() == '+')
            text.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end check refuses trailing text, and the finite check refuses "inf" and "nan", which
        // std::from_chars accepts as numbers.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    /// The attribute as a number, `fallback` when it is absent; a value that is not a number fails the file.
    double attribute(const pugi::xml_node& element, const char* name, double fallback) const {
        const auto attr = element.attribute(name);
        if (!attr)
            return fallback;
        const auto value = number(attr.value());
        if (!value)
            fail(fmt::format("<{} {}=\"{}\"> is not a number", element.name(), name, attr.value()));
        return *value;
    }

    // The current content of `out` is the fallback, so a missing element and an element without a
    // `value` attribute both leave it as it was.
    void value(const pugi::xml_node& root, const char* name, double& out) const {
        if (const auto element = root.child(name))
            out = attribute(element, "value", out);
    }
    void point(const pugi::xml_node& root, const char* name, Vec2& out) const {
        if (const auto element = root.child(name)) {
            out.x = attribute(element, "x", out.x);
            out.y = attribute(element, "y", out.y);
        }
    }
    // Components are read one by one: an element with only `alpha` keeps the red, green and blue
    // already in `out`.
    void color(const pugi::xml_node& root, const char* name, Color& out) const {
        if (const auto element = root.child(name)) {
            out.r = static_cast<float>(attribute(element, "red", out.r));
            out.g = static_cast<float>(attribute(element, "green", out.g));
            out.b = static_cast<float>(attribute(element, "blue", out.b));
            out.a = static_cast<float>(attribute(element, "alpha", out.a));
        }
    }
    // Reads through a double so that "50.7" is accepted and becomes 50. The clamp comes before the
    // cast because converting a double outside the range of int is undefined; "5e9" becomes
    // 1000000000.
    void integer(const pugi::xml_node& root, const char* name, int& out) const {
        double v = out;
        value(root, name, v);
        // Counts are whole: the fraction goes.
        out = static_cast<int>(std::trunc(std::clamp(v, -1e9, 1e9)));
    }
    /// Our extras: anything but a number counts as 0, so that hand edits never break an effect.
    static double lenient(const pugi::xml_node& root, const char* name) {
        // pugixml lets calls chain through missing nodes: an absent element yields an absent
        // attribute, whose value is an empty text, which number refuses and value_or turns into 0.
        return number(root.child(name).attribute("value").value()).value_or(0);
    }
};

using ValueField = double EmitterConfig::*;
using PointField = Vec2 EmitterConfig::*;
using ColorField = Color EmitterConfig::*;
using IntField = int EmitterConfig::*;

// The left side is the spelling in the file and is matched by exact case, so it may differ from
// the member's name, as `particleLifeSpan` does. A new setting of this type needs only a new row
// here.
constexpr std::pair<const char*, ValueField> valueFields[] = {
    {"speed", &EmitterConfig::speed},
    {"speedVariance", &EmitterConfig::speedVariance},
    {"particleLifeSpan", &EmitterConfig::particleLifespan},
    {"particleLifespanVariance", &EmitterConfig::particleLifespanVariance},
    {"angle", &EmitterConfig::angle},
    {"angleVariance", &EmitterConfig::angleVariance},
    {"radialAcceleration", &EmitterConfig::radialAcceleration},
    {"radialAccelVariance", &EmitterConfig::radialAccelerationVariance},
    {"tangentialAcceleration", &EmitterConfig::tangentialAcceleration},
    {"tangentialAccelVariance", &EmitterConfig::tangentialAccelerationVariance},
    {"startParticleSize", &EmitterConfig::startParticleSize},
    {"startParticleSizeVariance", &EmitterConfig::startParticleSizeVariance},
    {"finishParticleSize", &EmitterConfig::finishParticleSize},
    {"finishParticleSizeVariance", &EmitterConfig::finishParticleSizeVariance},
    {"duration", &EmitterConfig::duration},
    {"maxRadius", &EmitterConfig::maxRadius},
    {"maxRadiusVariance", &EmitterConfig::maxRadiusVariance},
    {"minRadius", &EmitterConfig::minRadius},
    {"minRadiusVariance", &EmitterConfig::minRadiusVariance},
    {"rotatePerSecond", &EmitterConfig::rotatePerSecond},
    {"rotatePerSecondVariance", &EmitterConfig::rotatePerSecondVariance},
    {"rotationStart", &EmitterConfig::rotationStart},
    {"rotationStartVariance", &EmitterConfig::rotationStartVariance},
    {"rotationEnd", &EmitterConfig::rotationEnd},
    {"rotationEndVariance", &EmitterConfig::rotationEndVariance},
    {"framesPerSecond", &EmitterConfig::framesPerSecond},
};
constexpr std::pair<const char*, PointField> pointFields[] = {
    {"sourcePosition", &EmitterConfig::sourcePosition},
    {"sourcePositionVariance", &EmitterConfig::sourcePositionVariance},
    {"gravity", &EmitterConfig::gravity},
};
constexpr std::pair<const char*, ColorField> colorFields[] = {
    {"startColor", &EmitterConfig::startColor},
    {"startColorVariance", &EmitterConfig::startColorVariance},
    {"finishColor", &EmitterConfig::finishColor},
    {"finishColorVariance", &EmitterConfig::finishColorVariance},
};
// These go through Reader::integer, so a fraction in the file is cut off rather than refused.
constexpr std::pair<const char*, IntField> intFields[] = {
    {"maxParticles", &EmitterConfig::maxParticles},
    {"blendFuncSource", &EmitterConfig::blendFuncSource},
    {"blendFuncDestination", &EmitterConfig::blendFuncDestination},
    {"frameCount", &EmitterConfig::frameCount},
};

} // namespace

// The error_code overload keeps a missing path from throwing a filesystem error, so a directory or
// an absent file ends in the same message below. An empty file does get through here and is
// refused by parse, as it has no root element.
EmitterConfig EmitterConfig::load(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, error))
        file.open(path, std::ios::binary);
    std::ostringstream text;
    if (file.is_open())
        text << file.rdbuf();
    if (!file.is_open() || file.bad())
        throw std::runtime_error(fmt::format("Bad emitter file {}: cannot be read", path.string()));
    return parse(text.str(), path.string());
}

EmitterConfig EmitterConfig::parse(std::string_view text, std::string_view sourceName) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result)
        Reader{sourceName}.fail(fmt::format("{} at offset {}", result.description(), result.offset));
    // The root is only a handle into `document`, so it must be read before this function returns;
    // the config keeps its own copy of the text it needs.
    return read(document.document_element(), sourceName);
}

// Works on a node of any document, and checks the root name first. A null node has an empty name,
// so it fails that check instead of yielding a config made of defaults.
EmitterConfig EmitterConfig::read(const pugi::xml_node& root, std::string_view sourceName) {
    const Reader reader{sourceName};
    if (std::string_view(root.name()) != "particleEmitterConfig")
        reader.fail(fmt::format("the root is <{}>, not <particleEmitterConfig>", root.name()));

    EmitterConfig config;
    config.textureName = root.child("texture").attribute("name").value();
    for (const auto& [name, field] : valueFields)
        reader.value(root, name, config.*field);
    // Some files spell this one with a capital letter.
    if (!root.child("finishParticleSizeVariance"))
        reader.value(root, "FinishParticleSizeVariance", config.finishParticleSizeVariance);
    for (const auto& [name, field] : pointFields)
        reader.point(root, name, config.*field);
    for (const auto& [name, field] : colorFields)
        reader.color(root, name, config.*field);
    for (const auto& [name, field] : intFields)
        reader.integer(root, name, config.*field);

    // Starting from the default makes a missing element mean gravity. The value is cut to a whole
    // number before the check, so 1.9 counts as 1 while 2 fails the file.
    int type = static_cast<int>(config.emitterType);
    reader.integer(root, "emitterType", type);
    if (type != 0 && type != 1)
        reader.fail(fmt::format("emitterType {} is neither 0 (gravity) nor 1 (radial)", type));
    // The cast must follow the check, as it would accept a number that names no emitter type.
    config.emitterType = static_cast<EmitterType>(type);

    // Only a value equal to 1 switches this on; 2 or "true" leaves it off.
    config.useSparks = Reader::lenient(root, "useSparks") == 1;
    config.scaleUpTime = Reader::lenient(root, "scaleUpTime");
    config.rotationSlowRate = Reader::lenient(root, "rotationSlowRate");
    config.speedSlowRate = Reader::lenient(root, "speedSlowRate");
    config.showRange = Reader::lenient(root, "showRange");
    config.animationSpeed = Reader::lenient(root, "animationSpeed");
    return config;
}

} // namespace platform::particles
