#pragma once

#include "platform/base/Xml.h"
#include "world/levels/LevelObjects.h"

#include <stdexcept>
#include <string>
#include <vector>

class Level;
class FruitEnum;

/// A level document that cannot be played: no cannon, or a number that is not a finite number or lies beyond any
/// real level. The message says which element and attribute.
class CorruptLevel : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The name and fruit kinds a document's `details` element lists.
struct LevelDetails {
    std::string name;
    std::vector<const FruitEnum*> fruit;
};

/// Reads level documents into levels, and the tests the editor makes on documents.
///
/// The reader takes only direct children of the root, by name, so their order matters only within a kind. It is
/// strict about numbers, since a single NaN or a box a billion pixels wide would abort the physics engine or
/// allocate without limit: every number must be finite, positions lie within `LevelObjects::MAX_COORDINATE` and
/// half-extents within [0, `LevelObjects::MAX_HALF_EXTENT`]; a decal's width and height may also be -1 (the kind's
/// own size). An absent number reads as 0. Unknown decal names (when the graphics configuration is loaded) and
/// unknown ability types are logged and left out, as the rest of the level still plays.
namespace XmlParser {

/// Fills `level` from the document; a non-empty `filename` wins over the document's `fileName`. Throws
/// `CorruptLevel`, leaving what was read so far in the level.
void parseLevelXml(const platform::Xml& xml, Level& level, const std::string& filename = {});

/// Whether two documents differ in content: root attributes never count, the texts of `x` and `y` elements count
/// only to the nearest whole number, and element order counts.
bool xmlHasChanged(const platform::Xml& oldXml, const platform::Xml& newXml);

/// True for an empty document or one without a `StaticBox`.
bool isEmptyLevel(const platform::Xml* xml);

/// Whether a replay document records less than 150 ticks (five seconds).
bool isEmptyReplay(const platform::Xml* xml);

LevelDetails getLevelDetails(const platform::Xml& xml);

/// One cherry per child of `element`, at its `pos` child's `x` and `y` texts, with its `id` text as id, in the
/// given style. Throws `CorruptLevel` for a number that is not finite or lies beyond any level.
std::vector<LevelObjects::Cherry> parseCherriesXml(pugi::xml_node element, const LevelStyle* levelStyle);

/// The ability type numbers that name a kind of ability.
bool isKnownAbilityType(int type);

} // namespace XmlParser
