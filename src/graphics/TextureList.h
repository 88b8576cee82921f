#pragma once

#include "graphics/AssetBatch.h"

#include <array>
#include <memory>
#include <vector>

/// The catalogue of every texture that the game draws by a fixed name, whatever the world: the creature, the cannon,
/// targets, props, the ability deck, pointers, particle pictures and the cloud pictures. Each entry is a handle that
/// game classes keep and read once the base textures have loaded (`TextureList::i().baddie->texture`).
///
/// It builds the three base batches that the loader reads once a run (the main atlas, the particle atlas and four
/// loose files), and registers the decal kinds that the configuration lists, whose pictures lie in the main atlas.
/// A field holds no handle until those batches are built.
class TextureList {
    struct Token {};

public:
    using Handle = std::shared_ptr<TextureWrapper>;

    explicit TextureList(Token) {}
    static TextureList& i();

    /// Builds the main atlas, particle atlas and loose-file batches, in that order. Throws when the configuration
    /// has not been read.
    std::vector<std::shared_ptr<AssetBatch>> getTextureLoadBatches();

    /// Every region key that the main atlas must hold for the given configuration, and the same for the particle
    /// atlas and the loose files: what the art must provide.
    static std::vector<std::string> mainAtlasKeys();
    static std::vector<std::string> particleAtlasKeys();
    static std::vector<std::string> looseFiles();

    // Main atlas.
    Handle cannonFront, cannonEye, cannonBack, cannonTentacle, cannonFrontDart, baddie, babyJelly, teenJelly;
    Handle teenJellyBright, teenJellyTentacle, teenJellyTentacleBright, parasite, blowHole, blowHoleHit, blowHoleGlow;
    Handle shellBack, shellEye, shellSpec, shellFront, shellBallFront, shellEyeSpiked, shellGhost, tentacleSegment;
    Handle shellFrontDart, lightCloud, trailHint, introForeground, waveElement, deckButtonFrame, deckBaseThree;
    Handle deckBaseFour, deckAbilityBack, cannonFlapAbility, directionalRocketAbility, directionalRocketClickAbility;
    Handle forwardRocketHoldAbility, forwardRocketClickAbility, grapplingHookAbility, explodeAbility, launchAbility;
    Handle hitSpaceAbility, parachuteAbility, reverseGravityAbility, ballAbility, ghostAbility, forwardRocketHint;
    Handle directionalRocketHint, explodeHint, grappleHint, parachuteHint, reverseGravityHint, ballHint, ghostHint;
    Handle eyeBack, eyePupil, eyeSpecular, restartLevelButton, scoresButton, radarPointerBase, grappleHook;
    Handle grappleRope, tentacleBlocker, editableTarget, door, doorTrigger, doorFuse, arrow, coinCollectedIcon;
    Handle coinUncollectedIcon, gib, shockwave, bouncerCentre, water, waterBackground, cherryGlow, cherry, apple;
    Handle syphonStumpWorld1, syphonStumpWorld2, syphonStumpWorld3, syphonStumpWorld4;
    /// The five pieces of each world's syphon, in piece order.
    std::vector<Handle> syphonPiecesWorld1, syphonPiecesWorld2, syphonPiecesWorld3, syphonPiecesWorld4;
    // Loose files: the cloud pictures.
    Handle foreground1, foreground2, foreground3, foreground4;
    // Particle atlas.
    Handle fireballTrailParticle, fireballTrailCheapParticle, fireballTrailStarParticle, fireballTrailThrusting;
    Handle fireballTrailBall, fireballTrailGrapple, thrustParticle, explosionParticle, gibEmitParticle;
    Handle rockBreakParticle, killTargetParticle, killBlowHoleParticle, killTeenagerParticle, killTargetParticle2;
    Handle sparkTrailParticle, fireballParticle, tentacleParticle, getStarParticle, fireCannonParticle, targetEmit;
    Handle doorOpenParticle, doorFuseParticle, smallCoinCollect, tentacleExplodeParticle, blowHoleEmitParticle;
    Handle teenagerEmitParticle, activatePowerParticle, bouncerHitParticle, bramblePowerParticle;
    // Declared for skins that this build does not draw; always null.
    Handle shell, abilityBGHold, abilityBGClick, watermellon;
    Handle headDress, crystalSkull, gemStone, silverCoin, goldCoin, ruby, shellParachute;

    std::shared_ptr<AtlasAssetBatch> mainAtlasBatch;
    std::shared_ptr<ParticleAssetBatch> particleBatch;
    std::shared_ptr<AssetBatch> looseBatch;

private:
    void batchDecals();
    void batchTextures();
};
