/*
 * Fills the skin factory with one entry per skin class, each tying a text tag to the class and to
 * the model type it is registered for. The work is a single run of calls that keeps no state of
 * its own.
 */
#include "skins/SkinRegistry.h"

#include "gui/skins/SkinFactory.h"
#include "skins/BigJellySkin.h"
#include "skins/EffectSkins.h"
#include "skins/FruitSkins.h"
#include "skins/LevelPieceSkins.h"
#include "skins/ShellSkin.h"
#include "skins/TentaclesSkin.h"
#include "skins/TriggeredDoorSkin.h"
#include "skins/ViscousLevelPieceSkin.h"
#include "skins/decals/AnimatedDecalSkins.h"
#include "skins/decals/DecalSkin.h"
#include "skins/targets/TargetSkin.h"
#include "world/arena/abilities/GrapplingHook.h"
#include "world/blocks/Gib.h"
#include "world/blocks/Shell.h"
#include "world/blocks/Shockwave.h"
#include "world/blocks/Tentacles.h"
#include "world/blocks/TentaclesMother.h"
#include "world/blocks/decals/Coins.h"
#include "world/blocks/decals/Hazards.h"
#include "world/blocks/decals/VisualDecals.h"
#include "world/blocks/levelBlocks/Cannon.h"
#include "world/blocks/levelBlocks/Fruit.h"
#include "world/blocks/levelBlocks/LevelPiece.h"
#include "world/blocks/levelBlocks/MovingBarrier.h"
#include "world/blocks/levelBlocks/TriggeredDoor.h"
#include "world/blocks/levelBlocks/ViscousBlock.h"
#include "world/blocks/levelBlocks/targets/TargetFactory.h"

namespace SkinRegistry {

// The first template argument is the skin class, the second the model type, and the tag repeats
// the class name letter for letter. A renamed class therefore needs its tag looked at too: objects
// that name a skin by the old tag depend on that string, and the compiler does not compare the
// two.
void registerAll() {
    // One model type may carry several skins: Shell has two here, so the tag and not the model's
    // type tells them apart.
    SkinFactory::registerSkin<ShellSkin, Shell>("ShellSkin");
    SkinFactory::registerSkin<ShellDartSkin, Shell>("ShellDartSkin");
    SkinFactory::registerSkin<TentaclesSkin, Tentacles>("TentaclesSkin");
    SkinFactory::registerSkin<TentaclesSkinMother, TentaclesMother>("TentaclesSkinMother");
    // This one is registered for the general Editable and not for a block class of its own.
    SkinFactory::registerSkin<BigJellySkin, Editable>("BigJellySkin");
    SkinFactory::registerSkin<CannonSkin, Cannon>("CannonSkin");
    SkinFactory::registerSkin<CannonDartSkin, Cannon>("CannonDartSkin");

    // The three target skins share the Target type, while BlowHoleSkin is registered for BlowHole
    // itself.
    SkinFactory::registerSkin<BaddieSkin, Target>("BaddieSkin");
    SkinFactory::registerSkin<ParasiteSkin, Target>("ParasiteSkin");
    SkinFactory::registerSkin<TeenJellySkin, Target>("TeenJellySkin");
    SkinFactory::registerSkin<BlowHoleSkin, BlowHole>("BlowHoleSkin");

    // Plain decals share the Decal type; brambles, large coins and syphons are registered with
    // their own classes.
    SkinFactory::registerSkin<DecalSkin, Decal>("DecalSkin");
    SkinFactory::registerSkin<CoinSkin, Decal>("CoinSkin");
    SkinFactory::registerSkin<RockSkin, Decal>("RockSkin");
    SkinFactory::registerSkin<BlueFlamesSkin, Decal>("BlueFlamesSkin");
    SkinFactory::registerSkin<BlueBramblesSkin, BlueBrambles>("BlueBramblesSkin");
    SkinFactory::registerSkin<LargeCoinSkin, LargeCoin>("LargeCoinSkin");
    SkinFactory::registerSkin<BouncerSkin, Decal>("BouncerSkin");
    SkinFactory::registerSkin<EyeBallSkin, Decal>("EyeBallSkin");
    SkinFactory::registerSkin<SyphonSkin, Syphon>("SyphonSkin");

    SkinFactory::registerSkin<LevelBlockSkin, LevelBlock>("LevelBlockSkin");
    SkinFactory::registerSkin<LevelPieceSkin, LevelPiece>("LevelPieceSkin");
    SkinFactory::registerSkin<StaticLevelPieceSkin, LevelPiece>("StaticLevelPieceSkin");
    SkinFactory::registerSkin<TentacleBlockerSkin, LevelPiece>("TentacleBlockerSkin");
    // The barrier's skin is registered for LevelPiece, like the piece skins above it, whereas the
    // door and the viscous piece below name their own classes, which their skins' constructors
    // take.
    SkinFactory::registerSkin<MovingBarrierSkin, LevelPiece>("MovingBarrierSkin");
    SkinFactory::registerSkin<TriggeredDoorSkin, TriggeredDoor>("TriggeredDoorSkin");
    SkinFactory::registerSkin<ViscousLevelPieceSkin, ViscousBlock>("ViscousLevelPieceSkin");

    SkinFactory::registerSkin<CherrySkin, Fruit>("CherrySkin");
    // AppleSkin is registered for Apple, not for the Fruit that CherrySkin takes.
    SkinFactory::registerSkin<AppleSkin, Apple>("AppleSkin");
    SkinFactory::registerSkin<GibSkin, Gib>("GibSkin");
    SkinFactory::registerSkin<ShockwaveSkin, Shockwave>("ShockwaveSkin");
    SkinFactory::registerSkin<GrapplingHookSkin, GrapplingHook>("GrapplingHookSkin");
    SkinFactory::registerSkin<OverviewAnchorSkin, OverviewAnchor>("OverviewAnchorSkin");
}

} // namespace SkinRegistry
