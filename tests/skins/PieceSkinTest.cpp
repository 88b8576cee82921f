/*
 * Builds level pieces, an overview anchor and a grappling hook as models, makes the skin of each,
 * and checks that the skin's pictures follow the model. A test changes the model, calls update()
 * or redraw() on the skin by hand where needed, then compares positions, sizes, visibility,
 * parents or colours. The door and hook fixtures keep the model and its skin as members, because
 * their tests go through several stages. The water, blocker, fruit and shockwave tests make what
 * they need locally.
 */
#include "../gui/UiFixture.h"
#include "SkinWorld.h"
#include "core/utils/Utils.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "gui/skins/SceneUtils.h"
#include "gui/widgets/QuibTooltip.h"
#include "platform/scene/Stage.h"
#include "skins/EffectSkins.h"
#include "skins/FruitSkins.h"
#include "skins/LevelPieceSkins.h"
#include "skins/TriggeredDoorSkin.h"
#include "skins/ViscousLevelPieceSkin.h"
#include "world/arena/abilities/GrapplingHook.h"
#include "world/arena/abilities/GrapplingHookAbility.h"
#include "world/blocks/Shockwave.h"
#include "world/blocks/levelBlocks/Fruit.h"
#include "world/blocks/levelBlocks/TriggeredDoor.h"
#include "world/blocks/levelBlocks/ViscousBlock.h"

#include <cmath>
#include <numbers>

namespace {

using namespace skins_testing;

/// A fuse flame that remembers where it was put and whether it was stopped.
class RecordedFlame : public RunningEffect {
public:
    void moveTo(Vec2 position) override { at = position; }
    void stop() override { ++stops; }
    Vec2 at{};
    // A count and not a flag, so that stopping the same flame twice would fail the tests that
    // expect exactly 1.
    int stops = 0;
};

// build() has to come first in a test, since door and skin are null until then. The flame stays
// null until the skin asks the factory set by withFlames() for one.
class DoorSkins : public SkinWorld {
protected:
    /// A door at (600, 300) with its trigger 100 pixels along its rotation, in a running arena.
    void build(double rotation = 0, std::optional<Vec2> trigger = std::nullopt) {
        const Vec2 at{600, 300};
        // Without a given trigger, the offset (100, 0) is turned with the door: rotation 0 puts
        // the trigger at (700, 300), a quarter turn puts it at (600, 400).
        door = platform::create<TriggeredDoor>(at, 60, 60, rotation, false, false, 0,
                                               trigger.value_or(at + Utils::rotateVec({100, 0}, rotation)));
        run.start([this] { return cannonLevel({door}); }, 7);
        // The lambda's own `at` hides the door position above, so what is recorded is the place of
        // the burst.
        WorldServices::i().particlesAt = [this](const std::string& effect, Vec2 at) { bursts.push_back({effect, at}); };
        skin = skinOf<TriggeredDoorSkin>(door);
    }
    // Only installs the factory. It has to be called before touchTrigger(), when the skin starts
    // to burn and a flame is wanted.
    void withFlames() {
        SkinEffects::i().doorOpenFuse = [this](Vec2) {
            flame = std::make_shared<RecordedFlame>();
            return flame;
        };
    }
    /// Puts a fired shell on the trigger and plays one tick.
    void touchTrigger() {
        auto shell = run.launch();
        // The shell is set straight on the trigger instead of being flown there, so the very next
        // tick finds them touching.
        shell->setPosition(*door->editableTargetPos());
        tick();
        // A failed ASSERT leaves only this helper, and the calling test carries on after it.
        ASSERT_TRUE(skin->burning());
    }
    // The world moves first and the skin reads it afterwards, so both show the same fuse count
    // when a test compares them.
    void tick() {
        run.tick();
        skin->update();
    }

    std::shared_ptr<TriggeredDoor> door;
    std::shared_ptr<TriggeredDoorSkin> skin;
    std::shared_ptr<RecordedFlame> flame;
};

TEST_F(DoorSkins, TheFuseBurnsDownFromTheTriggerAndTheDoorVanishesWhenItIsDone) {
    build();
    withFlames();
    // The full length is the distance from the door's centre at x 600 to the trigger at x 700.
    EXPECT_EQ(skin->fullFuseLength(), 100);
    touchTrigger();
    EXPECT_FALSE(skin->triggerPicture()->visible);
    ASSERT_FALSE(bursts.empty());
    EXPECT_EQ(bursts.back().effect, "doorOpen");
    EXPECT_EQ(bursts.back().at, (Vec2{700, 300}));
    // The share of the fuse still unburnt. With half of it left the fuse box is 50 wide and the
    // flame sits at x 650, so the flame travels from the trigger towards the door.
    const double left = double(door->fuseCount()) / TriggeredDoor::FUSE_LENGTH;
    EXPECT_NEAR(skin->fuse()->boxWidth(), 100 * left, 1e-9);
    EXPECT_NEAR(flame->at.x, 600 + 100 * left, 1e-9);

    // The count reaches -1 when the fuse is done, and that is the only way out of this loop.
    while (door->fuseCount() != -1)
        tick();
    EXPECT_FALSE(skin->doorPicture()->visible);
    EXPECT_FALSE(skin->fuse()->visible);
    EXPECT_EQ(flame->stops, 1);
    // The first burst was at the trigger; the latest one is at the door's centre.
    EXPECT_EQ(bursts.back().at, (Vec2{600, 300}));

    // The end of the shell brings back door, trigger and full fuse. The test makes no
    // skin->update() call in between, so the reset must not depend on one.
    run.explodeShell();
    EXPECT_TRUE(skin->doorPicture()->visible);
    EXPECT_TRUE(skin->triggerPicture()->visible);
    EXPECT_EQ(skin->fuse()->boxWidth(), 100);
}

// withFlames() is left out on purpose of the case: the skin has no recorded flame to move, and its
// fuse must still follow the count.
TEST_F(DoorSkins, WithoutParticlesTheFuseStillShortensAndTheDoorStillOpens) {
    build();
    touchTrigger();
    tick();
    EXPECT_LT(skin->fuse()->boxWidth(), 100);
    while (door->fuseCount() != -1)
        tick();
    EXPECT_FALSE(skin->doorPicture()->visible);
}

TEST_F(DoorSkins, ADoorLeavingWhileItsFuseBurnsPutsTheFlameOut) {
    build();
    withFlames();
    touchTrigger();
    // Disposed right after the trigger was touched, so the fuse has not run out and only dispose()
    // can have stopped the flame.
    skin->dispose();
    EXPECT_EQ(flame->stops, 1);
}

TEST_F(DoorSkins, ATurnedDoorKeepsItsTriggerAtTheWorldTriggerPoint) {
    build(std::numbers::pi / 2);
    // The picture's position is in the skin's own turned space and has to be converted before it
    // can be compared with the world point (600, 400).
    const Vec2 world = skin->localToGlobal({skin->triggerPicture()->x, skin->triggerPicture()->y});
    EXPECT_NEAR(world.x, 600, 1e-9);
    EXPECT_NEAR(world.y, 400, 1e-9);
    // The trigger lies along the door's own x axis, so within the skin the fuse needs no turn
    // although the door is turned.
    EXPECT_NEAR(skin->fuse()->rotation, 0, 1e-12);
}

TEST_F(DoorSkins, ATriggerOnTheDoorsCentreHasNoFuse) {
    // Trigger and centre coincide, so the distance is 0 and there is no direction to lay a fuse
    // along.
    build(0, Vec2{600, 300});
    EXPECT_EQ(skin->fullFuseLength(), 0);
}

TEST_F(DoorSkins, ASelectedDoorHidesTriggerAndFuseAndShowsOneOfEachOnceDeselected) {
    build();
    // Several rounds, because a redraw that added a picture without taking out the old one would
    // only show as a growing number of children.
    for (int k = 0; k < 3; ++k) {
        door->setEditing(true);
        skin->redraw();
        EXPECT_FALSE(skin->triggerPicture()->parent());
        EXPECT_FALSE(skin->fuse()->parent() == skin);
        door->setEditing(false);
        skin->redraw();
    }
    EXPECT_EQ(skin->triggerPicture()->numChildren(), 1);
    int fuses = 0;
    // Counts the tiled images among the children, the fuse being the one that is expected. Index 0
    // then puts it behind everything else in the skin.
    for (const auto& child : skin->children())
        fuses += std::dynamic_pointer_cast<platform::TiledImage>(child) != nullptr;
    EXPECT_EQ(fuses, 1);
    EXPECT_EQ(skin->getChildIndex(*skin->fuse()), 0);
}

// Water.

class WaterSkins : public SkinWorld {};

TEST_F(WaterSkins, TheBackSurfaceLeadsTheFrontByOnePointAndEndsFlat) {
    auto water = platform::create<ViscousBlock>(Vec2{500, 500}, 120, 60);
    ASSERT_EQ(water->points().size(), 5u);
    // Gives the points the heights -60, -58, -56, -54 and -52, all different, so that each vertex
    // can be traced to one point. This precedes the making of the skin, which builds its meshes
    // from them.
    for (std::size_t i = 0; i < 5; ++i)
        water->points()[i].pos.y = -60 + double(i) * 2;
    auto skin = platform::create<ViscousLevelPieceSkin>(water);
    const auto& fore = skin->foreWater()->vertices();
    const auto& back = skin->backWater()->vertices();
    // Five points bound four segments, and each segment's column takes six vertices: 4 * 6 = 24.
    // Within a column, vertices 1 and 5 lie on the surface, at its two ends.
    ASSERT_EQ(fore.size(), 24u);
    ASSERT_EQ(back.size(), 24u);
    // The first column of each mesh is the last segment: points 3 and 4.
    const auto& p = water->points();
    // The cast to int drops the fraction, so vertices are expected on whole pixels.
    EXPECT_EQ(fore[1].x, float(int(p[3].pos.x)));
    EXPECT_EQ(fore[1].y, float(int(p[3].pos.y)));
    EXPECT_EQ(fore[5].y, float(int(p[4].pos.y)));
    // The bottom edge, at the half height of 60 below the centre.
    EXPECT_EQ(fore[0].y, 60);
    // The back's columns take the surface one point on; its last column lies flat at the last point.
    EXPECT_EQ(back[1].y, float(int(p[3].pos.y)));
    EXPECT_EQ(back[5].y, float(int(p[4].pos.y)));
    // Column 2 starts at vertex 12 and runs from point 1 to point 2, that is from -58 to -56.
    EXPECT_EQ(back[12 + 1].y, float(int(p[1].pos.y)));
    EXPECT_EQ(back[12 + 5].y, float(int(p[2].pos.y)));
    // There is no point after the last one, so column 3 uses point 4 at both ends and is level at
    // -52.
    EXPECT_EQ(back[18 + 1].y, float(int(p[4].pos.y)));
    EXPECT_EQ(back[18 + 5].y, float(int(p[4].pos.y)));
    EXPECT_EQ(back[18 + 5].x, float(int(p[4].pos.x)));
}

TEST_F(WaterSkins, InAnEditorWaterIsAPlainStretchedPicture) {
    auto water = platform::create<ViscousBlock>(Vec2{500, 500}, 120, 60, 0, false, true);
    auto skin = platform::create<ViscousLevelPieceSkin>(water);
    skin->redraw();
    EXPECT_EQ(skin->getChildIndex(*skin->backWater()), -1);
    auto picture = std::dynamic_pointer_cast<platform::Image>(skin->getChildAt(0));
    ASSERT_TRUE(picture);
    // The block was given 120 as half its width, so the picture is 240 wide and starts at -120 to
    // be centred.
    EXPECT_NEAR(picture->width(), 240, 1e-9);
    EXPECT_EQ(picture->x, -120);
}

// Blockers, fruit and effects.

class OtherSkins : public SkinWorld {};

TEST_F(OtherSkins, ATentacleBlockerShowsOnlyWhileALevelIsEdited) {
    auto blocker = platform::create<TentacleBlocker>(Vec2{300, 300}, 40, 30);
    EXPECT_EQ(skinOf<TentacleBlockerSkin>(blocker)->numChildren(), 0);
    // The first skin was made with the flag off and is empty, so a second one is made after
    // setting it. The base fixture clears the flag again.
    GameState::i().editingLevel = true;
    auto edited = skinOf<TentacleBlockerSkin>(blocker);
    ASSERT_EQ(edited->numChildren(), 1);
    EXPECT_NEAR(edited->getChildAt(0)->width(), 80, 1e-9);
    blocker->setWidth(50);
    edited->redraw();
    EXPECT_NEAR(edited->getChildAt(0)->width(), 100, 1e-9);
}

TEST_F(OtherSkins, FruitSitsOnAHaloFourTimesItsHalfSize) {
    auto cherry = platform::create<Cherry>(Vec2{100, 100});
    auto cherrySkin = skinOf<CherrySkin>(cherry);
    EXPECT_NEAR(cherrySkin->fruitImage()->width(), 80, 1e-9);
    // The cherry's halo is twice as wide as its picture, 160 to 80, while the apple's below is
    // four times as wide, 200 to 50.
    EXPECT_NEAR(cherrySkin->glow()->getChildAt(0)->width(), 160, 1e-9);
    EXPECT_EQ(cherrySkin->fruitImage()->texture(), TextureList::i().cherry->texture);
    EXPECT_EQ(cherrySkin->getChildIndex(*cherrySkin->glow()), 0);

    auto apple = platform::create<Apple>(Vec2{100, 100});
    auto appleSkin = skinOf<AppleSkin>(apple);
    EXPECT_NEAR(appleSkin->fruitImage()->width(), 50, 1e-9);
    EXPECT_NEAR(appleSkin->glow()->getChildAt(0)->width(), 200, 1e-9);
}

TEST_F(OtherSkins, FruitTakesTheArtOfItsLevelStyle) {
    const struct {
        const LevelStyle* style;
        // A pointer to a member names the expected picture without reading it yet. The comparison
        // can tell pictures apart because each one has a blank texture of its own.
        TextureList::Handle TextureList::*cherry;
    } cases[] = {{nullptr, &TextureList::cherry},
                 {&LevelStyle::STYLE_WORLD_1, &TextureList::cherry},
                 {&LevelStyle::STYLE_WORLD_2, &TextureList::headDress},
                 {&LevelStyle::STYLE_WORLD_3b, &TextureList::silverCoin}};
    for (const auto& [style, cherry] : cases) {
        auto skin = skinOf<CherrySkin>(platform::create<Cherry>(Vec2{}, false, 0, style));
        EXPECT_EQ(skin->fruitImage()->texture(), (TextureList::i().*cherry)->texture);
    }
}

TEST_F(OtherSkins, FruitTakenInAnEarlierPlayShowsAtHalfAlphaAndAHotAppleTurnsRed) {
    auto cherry = platform::create<Cherry>(Vec2{100, 100});
    cherry->setCollectedBeforeThisRound(true);
    EXPECT_EQ(skinOf<CherrySkin>(cherry)->alpha, 0.5);

    auto apple = platform::create<Apple>(Vec2{100, 100});
    auto skin = skinOf<AppleSkin>(apple);
    apple->setOnFire(true);
    for (int k = 0; k < 20; ++k)
        apple->update();
    // Twenty updates bring the heat to 0.5. That leaves red at FF and takes green and blue to
    // half, 127.5, cut down to 7F.
    ASSERT_NEAR(apple->heat(), 0.5, 1e-9);
    skin->update();
    for (const auto& image : SceneUtils::getAllImagesRecurse(*skin))
        EXPECT_EQ(image->color(), 0xFF7F7Fu);
}

TEST_F(OtherSkins, AShockwaveGrowsFastAndFadesOut) {
    auto shockwave = platform::create<Shockwave>(Vec2{300, 300});
    auto skin = skinOf<ShockwaveSkin>(shockwave);
    EXPECT_EQ(skin->ring()->width(), 0);
    EXPECT_EQ(skin->ring()->alpha, 1);
    for (int k = 0; k < 15; ++k)
        shockwave->update();
    // The skin slept through the fifteen steps, so one update must take size and alpha from the
    // shockwave's present state and not add up its own steps.
    skin->update();
    EXPECT_NEAR(skin->ring()->width(), 445, 1);
    EXPECT_NEAR(skin->ring()->alpha, 0.25, 1e-9);
}

TEST_F(OtherSkins, TheOverviewAnchorShowsItsIconUnscaledAtItsCornerAndQuietsItsTooltipWhileAButtonIsHeld) {
    auto stage = platform::create<platform::Stage>();
    // The shared container has to exist before the skin is made, as the mouse events below reach
    // the tooltip through it.
    InputContainer::init(platform::create<InputDevices>(stage));
    auto anchor = platform::create<OverviewAnchor>(Vec2{300, 300});
    auto skin = skinOf<OverviewAnchorSkin>(anchor);
    EXPECT_EQ(skin->icon()->x, -50);
    EXPECT_EQ(skin->icon()->y, -50);
    EXPECT_EQ(skin->icon()->scaleX, 1);
    EXPECT_EQ(skin->getChildIndex(*skin->icon()), 0);
    platform::Event down("mouseDown"), up("mouseUp");
    InputContainer::shared()->dispatchEvent(down);
    EXPECT_FALSE(skin->tooltip()->enabled());
    InputContainer::shared()->dispatchEvent(up);
    EXPECT_TRUE(skin->tooltip()->enabled());
    // The skin is disposed while the container is still there; only then is the shared container
    // cleared, so that no later test inherits it.
    skin->dispose();
    InputContainer::init(nullptr);
}

// The grappling hook.

class HookSkins : public SkinWorld {
protected:
    /// A still shell whose hook flies straight up for a few ticks.
    HookSkins() {
        // Without gravity the shell stays at (200, 400), and only the hook moves.
        run.arena().world().setGravity({0, 0});
        shell = platform::create<Shell>(Vec2{200, 400}, 0.0);
        shell->create();
        run.arena().add(shell);
        // y grows downwards, so minus a quarter turn points straight up.
        ability = platform::create<GrapplingHookAbility>(-std::numbers::pi / 2);
        shell->startAbility(ability);
        hook = ability->hook();
        run.ticks(3);
        // Made after the ticks, so the skin's first layout already has a rope of some length to
        // show.
        skin = skinOf<GrapplingHookSkin>(hook);
    }

    /// The rope and the hook are laid along the line from `from` to the hook.
    void expectSpanFrom(Vec2 from) {
        // The skin's origin lies midway between the ends, with its x axis along the rope. From
        // (200, 400) to a hook at (200, 340) the length is 60, the skin sits at (200, 370), the
        // rope starts at -30 and the hook picture at 30 + 20 = 50.
        const Vec2 v = hook->pos() - from;
        const double length = std::hypot(v.x, v.y);
        EXPECT_NEAR(skin->x, (from.x + hook->pos().x) / 2, 1e-9);
        EXPECT_NEAR(skin->y, (from.y + hook->pos().y) / 2, 1e-9);
        EXPECT_NEAR(skin->rotation, Utils::angleOfVector(v), 1e-9);
        EXPECT_NEAR(skin->rope()->boxWidth(), length, 1e-9);
        EXPECT_NEAR(skin->rope()->x, -length / 2, 1e-9);
        EXPECT_NEAR(skin->hook()->x, length / 2 + 20, 1e-9);
    }

    std::shared_ptr<Shell> shell;
    std::shared_ptr<GrapplingHookAbility> ability;
    std::shared_ptr<GrapplingHook> hook;
    std::shared_ptr<GrapplingHookSkin> skin;
};

TEST_F(HookSkins, TheRopeSpansFromTheShellAndTheHookReachesBeyondItsPoint) {
    ASSERT_LT(hook->pos().y, 400 - 50);
    expectSpanFrom(shell->pos());
    EXPECT_EQ(skin->rope()->boxHeight(), 10);
    EXPECT_EQ(skin->rope()->y, -5);
    // The rope texture is 64 high and the rope 10, so the tiles shrink to fit its thickness
    // exactly.
    EXPECT_NEAR(skin->rope()->tileScale, 10.0 / 64, 1e-12);
    EXPECT_NEAR(skin->hook()->width(), 100, 1e-9);
    EXPECT_NEAR(skin->hook()->height(), 100, 1e-9);
    EXPECT_EQ(skin->hook()->y, -50);
    EXPECT_NEAR(skin->hook()->rotation, std::numbers::pi / 2, 1e-12);

    // Once the shell has gone, the rope ends where the skin last saw it, though the hook has flown on.
    const Vec2 lastSeen = shell->pos();
    // The hook moves on without a skin update, so the skin still knows only the shell position
    // saved above.
    run.tick();
    // The fixture still holds the shell, so the skin must notice that it left the arena, not that
    // it was destroyed.
    run.arena().remove(shell);
    ASSERT_EQ(hook->finishingTimer, 1);
    skin->update();
    expectSpanFrom(lastSeen);
}

TEST_F(HookSkins, AHookOutOfReachLosesItsRopeOverAQuarterSecondAndKeepsItsPicture) {
    gui_test::UiFixture ui;
    auto gpuStage = platform::create<platform::Stage>();
    gpuStage->addChild(skin);
    hook->overMaxLength = true;
    skin->update();
    // Two frames of 125 ms make up the quarter second, and half the alpha after the first shows an
    // even fade.
    ui.frame(125);
    EXPECT_NEAR(skin->rope()->alpha, 0.5, 1e-9);
    ui.frame(125);
    EXPECT_EQ(skin->rope()->alpha, 0);
    EXPECT_EQ(skin->rope()->parent(), skin->hook()->parent());
    EXPECT_EQ(skin->hook()->alpha, 1);
    // overMaxLength is still set, and this update must not start the fade a second time.
    skin->update();
    EXPECT_EQ(EasingUtils::running(), 0);
}

TEST_F(HookSkins, AReleasedHookFadesWhereItHangs) {
    skin->update();
    const double x = skin->x, y = skin->y, rotation = skin->rotation;
    hook->finishGrapple();
    run.ticks(3);
    skin->update();
    // Three ticks take the timer from 1 to 0.7, and the skin uses that value directly as its
    // alpha.
    ASSERT_NEAR(hook->finishingTimer, 0.7, 1e-9);
    EXPECT_EQ(skin->alpha, hook->finishingTimer);
    EXPECT_EQ(skin->x, x);
    EXPECT_EQ(skin->y, y);
    EXPECT_EQ(skin->rotation, rotation);
}

} // namespace
