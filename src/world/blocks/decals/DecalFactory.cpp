/*
 * Keeps the list of decal kinds and builds decals from it by name. Lookups go through infos(),
 * which first registers the configuration's kinds again if it has been read since the last
 * registration; the functions that change the list record the reading it stands for. buildDecal
 * finds the kind, fills in its defaults, and picks a class from KINDS, or a plain Decal when the
 * name has no class of its own.
 */
#include "world/blocks/decals/DecalFactory.h"

#include "core/utils/Utils.h"
#include "world/blocks/decals/Coins.h"
#include "world/blocks/decals/Critters.h"
#include "world/blocks/decals/ForceFields.h"
#include "world/blocks/decals/Hazards.h"
#include "world/blocks/decals/VisualDecals.h"

#include <algorithm>
#include <functional>
#include <utility>

using platform::Vec2;

namespace {

// No value means nothing is registered, which differs from a registered but empty list. As a
// function's static it is made on first use, whatever the order in which other statics start up.
std::optional<std::vector<DecalInfo>>& list() {
    static std::optional<std::vector<DecalInfo>> infos;
    return infos;
}

/// The reading of the configuration that the kinds stand for; none after `reset`.
std::optional<std::uint64_t>& registeredFrom() {
    static std::optional<std::uint64_t> reading;
    return reading;
}

/// The kinds, registered from the configuration whenever it has been read since they were last registered, so
/// no layer above has to remember to: a level read right after the configuration finds every kind it names.
std::optional<std::vector<DecalInfo>>& infos() {
    const ExternalConfig& config = ExternalConfig::i();
    // An empty mark differs from every reading number, so after reset a loaded configuration is
    // registered again at the next look.
    if (config.loaded() && registeredFrom() != ExternalConfig::readings())
        DecalFactory::registerKinds(config.decalKinds());
    return list();
}

/// What every kind's constructor takes, once the info and the placement have been joined.
struct DecalArguments {
    // Refers to an entry of the kinds' list, so the arguments must be used before the list
    // changes.
    const DecalInfo& info;
    Vec2 pos;
    double width = 0;
    double height = 0;
    double rotation = 0;
    const Character* forCharacter = nullptr;
};

template <class Kind>
std::shared_ptr<Decal> make(const DecalArguments& a) {
    return platform::create<Kind>(a.info.name, a.info.texture, a.pos, a.width, a.height, a.rotation,
                                  a.info.behindGround, a.info.pulses, a.info.dances, a.info.paralaxes, a.forCharacter);
}

// Ignores the character in the arguments, which keepsCharacter has already cleared for this name.
std::shared_ptr<Decal> makeDartStar(const DecalArguments& a) {
    return platform::create<LargeCoin>(a.info.name, a.info.texture, a.pos, a.width, a.height, a.rotation,
                                       a.info.behindGround, a.info.pulses, a.info.dances, a.info.paralaxes,
                                       &Character::DART);
}

/// The kinds with a class of their own; kinds that only keep a character pass it on, the others drop it.
const std::pair<std::string_view, std::shared_ptr<Decal> (*)(const DecalArguments&)> KINDS[] = {
    {"CoinSmall", make<Coin>},
    {"CoinLarge", make<LargeCoin>},
    {"CoinLargeDart", makeDartStar},
    {"Rock", make<Rock>},
    {"BlueBrambles", make<BlueBrambles>},
    {"BlueFlames", make<BlueFlames>},
    {"Wind", make<Wind>},
    {"Repulsor", make<Repulsor>},
    {"Bouncer", make<Bouncer>},
    {"BallSpinner", make<BallSpinner>},
    {"LittleGuy", make<LittleGuy>},
    {"LittleRollyGuy", make<LittleRollyGuy>},
    {"Eye1", make<EyeBall>},
    {"SyphonFront", make<Syphon>},
    {"SyphonBack", make<Syphon>},
    {"BigJelly", make<BigJelly>},
};

// Any other name gets a null character before its constructor runs. CoinLarge with none given
// still ends up with FIREBALL, chosen by the LargeCoin constructor.
bool keepsCharacter(std::string_view name) {
    return name == "CoinLarge" || name == "Rock";
}

} // namespace

const std::optional<std::vector<DecalInfo>>& DecalFactory::decalInfos() {
    return infos();
}

void DecalFactory::addDecal(const std::string& name, std::int32_t width, bool behindGround, bool pulses, bool dances,
                            bool paralaxes) {
    // Kinds given by hand stand until the configuration is next read.
    registeredFrom() = ExternalConfig::readings();
    // Uses list() rather than infos(): with the mark set above, a configuration not yet looked at
    // will not be registered, so the list holds just the kinds given by hand.
    if (!list())
        list().emplace();
    // Duplicate names are not refused; info() then finds the earlier one. The size stays unknown
    // until registerKinds or setPictureSize supplies it.
    list()->push_back({name, DecalPicture{"decals/Tex" + name + ".png", std::nullopt}, width, behindGround, pulses,
                       dances, paralaxes});
}

void DecalFactory::registerKinds(const std::vector<ExternalConfig::DecalKind>& kinds) {
    reset();
    // addDecal sets this mark too, but with no kinds it is never called, and infos() would then
    // register again at every look.
    registeredFrom() = ExternalConfig::readings();
    list().emplace();
    for (const auto& kind : kinds) {
        addDecal(kind.name, kind.width, kind.behindGround, kind.pulses, kind.dances, kind.paralaxes);
        // back() is the kind that addDecal has just appended.
        if (kind.pictureSize)
            list()->back().texture.size = kind.pictureSize;
    }
}

void DecalFactory::setPictureSize(std::string_view name, Vec2 size) {
    // Asking through infos() brings in a fresh reading first, so a later lookup does not replace
    // the list and lose the size set here.
    if (!infos())
        return;
    for (auto& info : *infos())
        if (info.name == name)
            info.texture.size = size;
}

void DecalFactory::reset() {
    list().reset();
    registeredFrom().reset();
}

// The pointer leads into the list's vector, so adding a kind, registering again or resetting
// leaves it dangling. Use it at once and do not store it.
const DecalInfo* DecalFactory::info(std::string_view name) {
    if (!infos())
        return nullptr;
    // The check above has already brought the list up to date, so these calls return the same
    // vector and the iterators match.
    const auto found =
        std::find_if(infos()->begin(), infos()->end(), [name](const DecalInfo& info) { return info.name == name; });
    return found == infos()->end() ? nullptr : &*found;
}

std::shared_ptr<Decal> DecalFactory::buildDecal(const std::string& name, Vec2 pos, double width, double height,
                                                double rotation, const Character* forCharacter) {
    // The name must be registered even if KINDS has a class for it; otherwise nothing is built.
    const DecalInfo* kind = info(name);
    if (!kind) {
        Utils::logError("Unrecognised Decal Name: " + name);
        return nullptr;
    }
    // The width is settled here, but a height of -1 goes on to the Decal constructor, which needs
    // the final width. With a kind width of 30 and a 100 by 50 picture, -1 for both gives 30 by
    // 15.
    const DecalArguments arguments{*kind,  pos,      width == Decal::KIND_SIZE ? kind->width : width,
                                   height, rotation, keepsCharacter(name) ? forCharacter : nullptr};
    for (const auto& [kindName, build] : KINDS)
        if (kindName == name)
            return build(arguments);
    return make<Decal>(arguments);
}

std::optional<ArenaDecal> DecalFactory::buildDecal(const LevelObjects::Decal& record) {
    const auto& [pos, width, height, rotation] = record.placement;
    auto decal = buildDecal(record.name, pos, width, height, rotation, record.forCharacter);
    if (!decal)
        return std::nullopt;
    const bool isStar = decal->kind() == ObjectKind::star;
    // The character is read from the finished decal and not from the record, since building may
    // have dropped or replaced it.
    return ArenaDecal{decal, decal->forCharacter, isStar};
}
