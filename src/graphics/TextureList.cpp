/*
 * Keeps the catalogue of fixed art as tables that pair a handle member with a file key, and turns
 * them into three batches: main atlas, particle atlas and loose files. `getTextureLoadBatches`
 * creates the batches, then `batchDecals` and `batchTextures` fill them, the latter storing the
 * returned handles in the members. The key listing methods walk the same tables without creating a
 * batch, so a new table row reaches both. Decal names come from the configuration, which has to be
 * loaded before batches are built.
 */
#include "graphics/TextureList.h"

#include "graphics/TextureLoader.h"
#include "platform/base/Singletons.h"

#include <string_view>

namespace {

// Does not own the list; `i` registers a callback that sets this back to null.
TextureList* instance = nullptr;

// One catalogue row. `field` is a pointer to member, which names a slot in the class rather than
// in an object, so the tables can be `constexpr` and need no `TextureList` to exist. `key` views a
// string literal, which lives as long as the program.
struct Entry {
    TextureList::Handle TextureList::*field;
    std::string_view key;
};

// Keys carry no extension: `batchTextures` requests "shell/TexShellEye" as
// "shell/TexShellEye.png", while `mainAtlasKeys` returns it as written. Member and file names can
// differ, as with `parachuteAbility` and "abilities/TexParachuteAbilityHold", so go by the row and
// not by the name.
constexpr Entry MAIN_ATLAS[] = {
    {&TextureList::cannonFront, "TexCannonFront"},
    {&TextureList::cannonEye, "TexCannonEye"},
    {&TextureList::cannonBack, "TexCannonBack"},
    {&TextureList::cannonTentacle, "TexCannonTentacle"},
    {&TextureList::cannonFrontDart, "TexCannonFront_Dart"},
    {&TextureList::baddie, "TexBaddie"},
    {&TextureList::babyJelly, "TexBabyJelly"},
    {&TextureList::teenJelly, "TexTeenJelly"},
    {&TextureList::teenJellyBright, "TexTeenJellyBright"},
    {&TextureList::teenJellyTentacle, "TexTeenJellyTentacle"},
    {&TextureList::teenJellyTentacleBright, "TexTeenJellyTentacleBright"},
    {&TextureList::parasite, "TexParasite"},
    {&TextureList::blowHole, "TexBlowHole"},
    {&TextureList::blowHoleHit, "TexBlowHoleHit"},
    {&TextureList::blowHoleGlow, "TexBlowHoleGlow"},
    {&TextureList::shellBack, "shell/TexShellBack"},
    {&TextureList::shellEye, "shell/TexShellEye"},
    {&TextureList::shellSpec, "shell/TexShellSpec"},
    {&TextureList::shellFront, "shell/TexShellFront"},
    {&TextureList::shellBallFront, "shell/TexShellBallFront"},
    {&TextureList::shellEyeSpiked, "shell/TexShellEyeSpiked"},
    {&TextureList::shellGhost, "shell/TexShellGhost"},
    {&TextureList::tentacleSegment, "shell/TexTentacleSegment"},
    {&TextureList::shellFrontDart, "shell/TexShellFront_Dart"},
    {&TextureList::lightCloud, "TexLightCloud"},
    {&TextureList::trailHint, "TexTrailHint"},
    {&TextureList::introForeground, "TexIntroForeground"},
    {&TextureList::waveElement, "TexWaveElement"},
    {&TextureList::deckButtonFrame, "deck/TexDeckButtonFrame"},
    {&TextureList::deckBaseThree, "deck/TexDeckBaseThree"},
    {&TextureList::deckBaseFour, "deck/TexDeckBaseFour"},
    {&TextureList::deckAbilityBack, "deck/TexDeckAbilityBack"},
    {&TextureList::cannonFlapAbility, "abilities/TexCannonFlapAbility"},
    {&TextureList::directionalRocketAbility, "abilities/TexDirectionalRocketAbility"},
    {&TextureList::directionalRocketClickAbility, "abilities/TexDirectionalRocketClickAbility"},
    {&TextureList::forwardRocketHoldAbility, "abilities/TexForwardRocketHoldAbility"},
    {&TextureList::forwardRocketClickAbility, "abilities/TexForwardRocketClickAbility"},
    {&TextureList::grapplingHookAbility, "abilities/TexGrapplingHookAbility"},
    {&TextureList::explodeAbility, "abilities/TexExplodeAbility"},
    {&TextureList::launchAbility, "abilities/TexLaunchAbility"},
    {&TextureList::hitSpaceAbility, "abilities/TexHitSpaceAbility"},
    {&TextureList::parachuteAbility, "abilities/TexParachuteAbilityHold"},
    {&TextureList::reverseGravityAbility, "abilities/TexReverseGravity"},
    {&TextureList::ballAbility, "abilities/TexBallAbilityHold"},
    {&TextureList::ghostAbility, "abilities/TexGhostAbility"},
    {&TextureList::forwardRocketHint, "abilities/TexForwardRocketHint"},
    {&TextureList::directionalRocketHint, "abilities/TexDirectionalRocketHint"},
    {&TextureList::explodeHint, "abilities/TexExplodeHint"},
    {&TextureList::grappleHint, "abilities/TexGrappleHint"},
    {&TextureList::parachuteHint, "abilities/TexParachuteHint"},
    {&TextureList::reverseGravityHint, "abilities/TexReverseGravityHint"},
    {&TextureList::ballHint, "abilities/TexBallHint"},
    {&TextureList::ghostHint, "abilities/TexGhostAbilityHint"},
    {&TextureList::eyeBack, "decals/eyes/TexEyeBase"},
    {&TextureList::eyePupil, "decals/eyes/TexEyePupil"},
    {&TextureList::eyeSpecular, "decals/eyes/TexEyeSpec"},
    {&TextureList::restartLevelButton, "abilities/TexRestartLevelButton"},
    {&TextureList::scoresButton, "abilities/TexScoresButton"},
    {&TextureList::radarPointerBase, "TexPointerBase"},
    {&TextureList::grappleHook, "TexGrappleHook"},
    {&TextureList::grappleRope, "TexGrappleRope"},
    {&TextureList::tentacleBlocker, "TexTentacleBlocker"},
    {&TextureList::editableTarget, "TexEditableTarget"},
    {&TextureList::door, "TexDoor"},
    {&TextureList::doorTrigger, "TexDoorTrigger"},
    {&TextureList::doorFuse, "TexDoorFuse"},
    {&TextureList::arrow, "TexArrow"},
    {&TextureList::coinCollectedIcon, "deck/TexCoinCollectedIcon"},
    {&TextureList::coinUncollectedIcon, "deck/TexCoinUncollectedIcon"},
    {&TextureList::gib, "TexGib"},
    {&TextureList::shockwave, "TexShockwave"},
    {&TextureList::bouncerCentre, "decals/TexBouncerCentre"},
    {&TextureList::water, "TexWater"},
    {&TextureList::waterBackground, "TexWaterBackground"},
    {&TextureList::cherryGlow, "TexCherryGlow"},
    {&TextureList::cherry, "TexCherry"},
    {&TextureList::apple, "TexApple"},
    {&TextureList::headDress, "TexHeadDress"},
    {&TextureList::crystalSkull, "TexCrystalSkull"},
    {&TextureList::silverCoin, "TexSilverCoin"},
    {&TextureList::goldCoin, "TexGoldCoin"},
};

// Same row format as the main table, but these go to `particleBatch`; moving a row between the
// tables changes both the batch that requests it and the list that reports it.
constexpr Entry PARTICLE_ATLAS[] = {
    {&TextureList::fireballTrailParticle, "particles/TexFireballTrail"},
    {&TextureList::fireballTrailCheapParticle, "particles/TexFireballTrailMobile"},
    {&TextureList::fireballTrailStarParticle, "particles/TexFireballStarTrail"},
    {&TextureList::fireballTrailThrusting, "particles/TexFireballTrailThrusting"},
    {&TextureList::fireballTrailBall, "particles/TexFireballTrailBall"},
    {&TextureList::fireballTrailGrapple, "particles/TexFireballTrailGrapple"},
    {&TextureList::thrustParticle, "particles/TexRocketThrust"},
    {&TextureList::explosionParticle, "particles/TexExplosion"},
    {&TextureList::gibEmitParticle, "particles/TexGibEmit"},
    {&TextureList::rockBreakParticle, "particles/TexRockBreak"},
    {&TextureList::killTargetParticle, "particles/TexKillTarget"},
    {&TextureList::killBlowHoleParticle, "particles/TexKillBlowHole"},
    {&TextureList::killTeenagerParticle, "particles/TexKillTeenager"},
    {&TextureList::killTargetParticle2, "particles/TexKillTarget2"},
    {&TextureList::sparkTrailParticle, "particles/TexSparkTrail"},
    {&TextureList::fireballParticle, "particles/TexFireballParticle"},
    {&TextureList::tentacleParticle, "particles/TexTentacleParticle"},
    {&TextureList::getStarParticle, "particles/TexGetStar"},
    {&TextureList::fireCannonParticle, "particles/TexFireCannon"},
    {&TextureList::targetEmit, "particles/TexTargetEmit"},
    {&TextureList::doorOpenParticle, "particles/TexDoorOpen"},
    {&TextureList::doorFuseParticle, "particles/TexDoorFuse"},
    {&TextureList::smallCoinCollect, "particles/TexSmallCoinCollect"},
    {&TextureList::tentacleExplodeParticle, "particles/TexTentacleExplode"},
    {&TextureList::blowHoleEmitParticle, "particles/TexBlowHoleEmit"},
    {&TextureList::teenagerEmitParticle, "particles/TexTeenagerEmit"},
    {&TextureList::activatePowerParticle, "particles/TexActivatePower"},
    {&TextureList::bouncerHitParticle, "particles/TexBouncerHit"},
    {&TextureList::bramblePowerParticle, "particles/TexBramblePower"},
};

// Here the key is a complete file name with its extension, and both users of the table pass it on
// unchanged.
constexpr Entry LOOSE_FILES[] = {
    {&TextureList::foreground1, "noAtlas/Foreground1.png"},
    {&TextureList::foreground2, "noAtlas/Foreground2.png"},
    {&TextureList::foreground3, "noAtlas/Foreground3.png"},
    {&TextureList::foreground4, "noAtlas/Foreground4.png"},
};

// Bounds the loop over `stumps` and `pieces` in `batchTextures`, which hold four members each.
// Raising it needs a further member in both arrays, or the index runs past their end.
constexpr int WORLD_STYLES = 4;
// Pieces are numbered from 1. With its stump each world asks for six pictures, 24 for the four
// worlds.
constexpr int SYPHON_PIECES = 5;

// World 2 gives "decals/syphons/TexW2_syphonStump". The batch and the key list share these two
// helpers so that their spelling cannot drift apart; the batch adds the extension itself.
std::string syphonStumpKey(int world) {
    return "decals/syphons/TexW" + std::to_string(world) + "_syphonStump";
}
std::string syphonPieceKey(int world, int piece) {
    return "decals/syphons/TexW" + std::to_string(world) + "_syphon" + std::to_string(piece);
}

// Calls `visit` in document order, across every `textures` and `decals` element. pugixml returns
// an empty node for a missing child, so a configuration without decals makes no calls instead of
// failing.
template <class Visit>
void forEachDecal(const pugi::xml_document& config, Visit visit) {
    for (const auto textures : config.child("config").children("textures"))
        for (const auto decals : textures.children("decals"))
            for (const auto decal : decals.children("decal"))
                visit(decal);
}

} // namespace

TextureList& TextureList::i() {
    if (instance == nullptr) {
        auto made = std::make_shared<TextureList>(Token{});
        instance = made.get();
        platform::Singletons::adopt(made, [] { instance = nullptr; });
    }
    return *instance;
}

std::vector<std::shared_ptr<AssetBatch>> TextureList::getTextureLoadBatches() {
    // Called only for its exception: without a loaded configuration it throws here, before the
    // members are replaced, so the batches of an earlier call stay in place.
    GraphicsServices::loadedConfig();
    // All three batches have to exist before the two fillers run, since those add to them through
    // the members.
    mainAtlasBatch = platform::create<AtlasAssetBatch>(TextureLoader::selectAtlasQuality("MainAtlas"));
    particleBatch = platform::create<ParticleAssetBatch>();
    looseBatch = platform::create<AssetBatch>();
    batchDecals();
    batchTextures();
    return {mainAtlasBatch, particleBatch, looseBatch};
}

void TextureList::batchDecals() {
    // The world registers the kinds themselves from the same configuration; the catalogue only loads their pictures.
    forEachDecal(GraphicsServices::loadedConfig().configXml(), [&](const pugi::xml_node& decal) {
        // The returned handle is not kept here; a decal named "Moss" requests
        // "decals/TexMoss.png".
        mainAtlasBatch->add(std::string("decals/Tex") + decal.attribute("name").value() + ".png");
    });
}

void TextureList::batchTextures() {
    for (const auto& [field, key] : MAIN_ATLAS)
        this->*field = mainAtlasBatch->add(std::string(key) + ".png");
    // Index 0 belongs to world 1, hence `world - 1` below. The handles are separate members, and
    // these arrays let one loop fill them.
    Handle TextureList::*stumps[] = {&TextureList::syphonStumpWorld1, &TextureList::syphonStumpWorld2,
                                     &TextureList::syphonStumpWorld3, &TextureList::syphonStumpWorld4};
    std::vector<Handle> TextureList::*pieces[] = {&TextureList::syphonPiecesWorld1, &TextureList::syphonPiecesWorld2,
                                                  &TextureList::syphonPiecesWorld3, &TextureList::syphonPiecesWorld4};
    for (int world = 1; world <= WORLD_STYLES; ++world) {
        this->*stumps[world - 1] = mainAtlasBatch->add(syphonStumpKey(world) + ".png");
        auto& list = this->*pieces[world - 1];
        // The list grows by `push_back`, so without clearing, a second call would leave ten
        // pieces, the first five from the old batch.
        list.clear();
        for (int piece = 1; piece <= SYPHON_PIECES; ++piece)
            list.push_back(mainAtlasBatch->add(syphonPieceKey(world, piece) + ".png"));
    }
    for (const auto& [field, file] : LOOSE_FILES)
        this->*field = looseBatch->add(std::string(file));
    for (const auto& [field, key] : PARTICLE_ATLAS)
        this->*field = particleBatch->add(std::string(key) + ".png");
}

// Lists the main atlas in the order the batch is filled: decals, table rows, then each world's
// stump followed by its pieces. A change to what `batchDecals` or `batchTextures` adds has to be
// repeated here, apart from new table rows.
std::vector<std::string> TextureList::mainAtlasKeys() {
    std::vector<std::string> keys;
    // Unlike the batch builder, this does not throw when the configuration is unset or unread; the
    // decals are left out and the fixed keys still returned.
    if (const auto& config = GraphicsServices::i().config; config && config->loaded())
        forEachDecal(config->configXml(), [&](const pugi::xml_node& decal) {
            keys.push_back(std::string("decals/Tex") + decal.attribute("name").value());
        });
    for (const auto& entry : MAIN_ATLAS)
        keys.emplace_back(entry.key);
    for (int world = 1; world <= WORLD_STYLES; ++world) {
        keys.push_back(syphonStumpKey(world));
        for (int piece = 1; piece <= SYPHON_PIECES; ++piece)
            keys.push_back(syphonPieceKey(world, piece));
    }
    return keys;
}

// Needs neither configuration nor batches: the table alone gives the keys, in row order and
// without extension.
std::vector<std::string> TextureList::particleAtlasKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : PARTICLE_ATLAS)
        keys.emplace_back(entry.key);
    return keys;
}

// Unlike the two key lists, these names carry their extension, because the table does.
std::vector<std::string> TextureList::looseFiles() {
    std::vector<std::string> files;
    for (const auto& entry : LOOSE_FILES)
        files.emplace_back(entry.key);
    return files;
}
