/*
 * Keeps a table from mode names to two pairs of GL blend factors, one for premultiplied and one
 * for straight colour, and looks them up for drawing. The built-in modes are there from the first
 * access, and later registrations add to the same table or replace its entries.
 */
#include "platform/scene/BlendMode.h"

#include <GLES2/gl2.h>

#include <map>

namespace platform {
namespace {

// The header writes the GL numbers out by hand; this stops the build if one of these four differs
// from GL's own.
static_assert(blend_factor::SRC_COLOR == GL_SRC_COLOR && blend_factor::ONE_MINUS_DST_COLOR == GL_ONE_MINUS_DST_COLOR &&
              blend_factor::ONE_MINUS_SRC_ALPHA == GL_ONE_MINUS_SRC_ALPHA && blend_factor::DST_COLOR == GL_DST_COLOR);

struct Entry {
    BlendFactors premultiplied;
    BlendFactors straight;
};

std::map<std::string, Entry, std::less<>>& modes() {
    static std::map<std::string, Entry, std::less<>> table = {
        {"none", {{GL_ONE, GL_ZERO}, {GL_ONE, GL_ZERO}}},
        {"normal", {{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}}},
        {"add", {{GL_ONE, GL_ONE}, {GL_SRC_ALPHA, GL_DST_ALPHA}}},
        {"multiply", {{GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA}, {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA}}},
        {"screen", {{GL_ONE, GL_ONE_MINUS_SRC_COLOR}, {GL_SRC_ALPHA, GL_ONE}}},
        {"erase", {{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}, {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}}},
    };
    return table;
}

} // namespace

void BlendMode::registerMode(std::string_view name, BlendFactors premultiplied, std::optional<BlendFactors> straight) {
    modes()[std::string(name)] = {premultiplied, straight.value_or(premultiplied)};
}

bool BlendMode::isRegistered(std::string_view name) {
    return modes().find(name) != modes().end();
}

BlendFactors BlendMode::factors(std::string_view name, bool premultipliedAlpha) {
    auto found = modes().find(name);
    if (found == modes().end())
        found = modes().find(NORMAL);
    return premultipliedAlpha ? found->second.premultiplied : found->second.straight;
}

} // namespace platform
