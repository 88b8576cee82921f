/*
 * Settles a decal's size when it is built, writes the decal to XML, and makes a body only for
 * kinds that say they are physical.
 */
#include "world/blocks/decals/Decal.h"

#include "platform/base/Xml.h"

using platform::Vec2;

namespace {

double resolvedHeight(double width, double height, const DecalPicture& picture) {
    // Only exactly -1 asks for the picture's proportions; 0 is kept as given. Width 40 with a 200
    // by 100 picture gives height 20, and with no known size 40.
    if (height != Decal::KIND_SIZE)
        return height;
    return width * picture.proportions().value_or(1);
}

} // namespace

std::optional<double> DecalPicture::proportions() const {
    // Written as negated comparisons so that NaN is refused along with zero and negative sizes.
    if (!size || !(size->x > 0) || !(size->y > 0))
        return std::nullopt;
    return size->y / size->x;
}

// The base is initialised before the members, so resolvedHeight still reads the texture parameter
// before it is moved into the member of the same name.
Decal::Decal(std::string name, DecalPicture texture, Vec2 pos, double width, double height, double rotation,
             bool behindGround, bool pulses, bool dances, bool paralaxes, const Character* forCharacter)
    : LevelBlock(pos, rotation, false, 0, width, resolvedHeight(width, height, texture)), texture(std::move(texture)),
      behindGround(behindGround), pulses(pulses), dances(dances), paralaxes(paralaxes), forCharacter(forCharacter),
      _name(std::move(name)) {}

pugi::xml_node Decal::toXml(pugi::xml_node parent) const {
    auto element = parent.append_child("Decal");
    platform::Xml::set(element, "name", std::string_view(_name));
    writeCommonAttributes(element);
    if (forCharacter)
        platform::Xml::set(element, "forCharacter", forCharacter->index());
    return element;
}

void Decal::create(std::optional<platform::physics::Filter> filter, std::optional<platform::physics::Shape> shape) {
    if (notPhysical())
        return;
    LevelBlock::create(filter, shape);
}
