/*
 * Builds decals of several kinds, takes their skins from the base fixture and checks the drawing
 * against the numbers behind it. Decals and skins meet in three ways: the skin reads its decal's
 * fields, hears events the decal dispatches, and moves on with each update. Whether a decal lies
 * behind the ground decides which container holds its picture, so many tests look at the
 * sub-canvas rather than at the skin. Bursts, sounds and random draws go through the fixture,
 * which records or sets them.
 */
#include "skins/decals/DecalSkin.h"

#include "SkinWorld.h"
#include "skins/decals/AnimatedDecalSkins.h"
#include "world/blocks/decals/Coins.h"
#include "world/blocks/decals/Hazards.h"
#include "world/blocks/decals/VisualDecals.h"

#include <cmath>

namespace {

using namespace skins_testing;

// Named in the tests by designated initialisers, which C++ requires in the order of declaration,
// so reordering these fields breaks the callers.
struct Flags {
    bool behindGround = false, pulses = false, dances = false, paralaxes = false;
};

class DecalSkins : public SkinWorld {
protected:
    // Sizes are half sizes: the default of 25 makes a box of 50 by 50. The kind is a parameter
    // because these decal classes share one constructor signature.
    template <class Kind = Decal>
    std::shared_ptr<Kind> decal(Flags flags = {}, Vec2 pos = {400, 300}, double halfSize = 25,
                                const Character* character = nullptr) {
        return platform::create<Kind>("Rock", DecalPicture{"decals/TexRock.png", Vec2{64, 64}}, pos, halfSize, halfSize,
                                      0, flags.behindGround, flags.pulses, flags.dances, flags.paralaxes, character);
    }
};

TEST_F(DecalSkins, DecalsDrawThirtyPercentLargerThanTheirBoxExceptTheBouncer) {
    auto bouncer = skinOf<BouncerSkin>(decal<Bouncer>({.behindGround = true}));
    // The bouncer fills its box of 50 exactly, while the rocks below come out at 50 × 1.3 = 65.
    EXPECT_NEAR(bouncer->image()->width(), 50, 1e-9);
    auto rock = skinOf<DecalSkin>(decal());
    EXPECT_NEAR(rock->image()->width(), 65, 1e-9);
    EXPECT_NEAR(rock->image()->height(), 65, 1e-9);
    EXPECT_EQ(rock->image()->parent().get(), rock.get());
    auto behind = skinOf<DecalSkin>(decal({.behindGround = true}));
    EXPECT_EQ(behind->image()->parent(), behind->subCanvas());
}

TEST_F(DecalSkins, APulsingDancerAdvancesByBothStepsWithWidthByPulseAndHeightByDance) {
    auto skin = skinOf<DecalSkin>(decal({.pulses = true, .dances = true}));
    const double before = skin->phase();
    skin->update();
    const double phase = skin->phase();
    EXPECT_NEAR(phase - before, 0.054, 1e-12);
    // One update takes the pulse step, sets the width, then takes the dance step and sets height
    // and skew. Taking the dance step off again recovers the phase the width was drawn with.
    const double afterPulse = phase - DecalSkin::DANCE_STEP;
    EXPECT_NEAR(skin->image()->width(), 65 * (1 + std::sin(2 * std::numbers::pi * afterPulse) / 20), 1e-9);
    EXPECT_NEAR(skin->image()->height(), 65 + 10 * std::sin(4 * std::numbers::pi * phase), 1e-9);
    EXPECT_NEAR(skin->image()->skewX, std::sin(2 * std::numbers::pi * phase) / 10, 1e-12);
}

TEST_F(DecalSkins, OnlyBehindGroundDecalsShowParallaxAndOnlyWithAScreenCentre) {
    auto behind = skinOf<DecalSkin>(decal({.behindGround = true, .paralaxes = true}, {400, 300}));
    auto front = skinOf<DecalSkin>(decal({.paralaxes = true}, {400, 300}));
    behind->update();
    EXPECT_EQ(behind->subCanvas()->x, 400);
    // The picture shifts by a quarter of its distance to the screen centre: 400 - (400 - 200) / 4
    // = 350 and 300 - (300 - 100) / 4 = 250. Until a centre is set it stays at the decal's own
    // place.
    run.arena().screenPos = Vec2{200, 100};
    behind->update();
    front->update();
    EXPECT_EQ(behind->subCanvas()->x, 350);
    EXPECT_EQ(behind->subCanvas()->y, 250);
    EXPECT_EQ(front->image()->parent().get(), front.get());
    EXPECT_EQ(front->x, 400);
}

TEST_F(DecalSkins, FireballDecalsHalveTheirAlphaInTheEditorAtTheNextRedraw) {
    GameState::i().editingLevel = true;
    auto rock = decal();
    auto skin = skinOf<DecalSkin>(rock);
    EXPECT_EQ(skin->alpha, 1);
    const struct {
        const Character* character;
        double alpha;
    } cases[] = {{&Character::FIREBALL, 0.5}, {&Character::DART, 1}, {nullptr, 1}};
    // One skin goes through the three cases in turn, so the return from 0.5 to 1 shows that a
    // redraw sets the alpha anew and does not multiply the old one.
    for (const auto& [character, alpha] : cases) {
        rock->forCharacter = character;
        skin->redraw();
        EXPECT_EQ(skin->alpha, alpha);
        EXPECT_EQ(skin->subCanvas()->alpha, alpha);
    }
}

TEST_F(DecalSkins, BramblesBurnInABurstAndAChimeAndComeBackOnReset) {
    auto brambles = decal<BlueBrambles>();
    auto skin = skinOf<BlueBramblesSkin>(brambles);
    UiEvent reset(UiEvent::RESET), burn(UiEvent::BURN_UP);
    // A reset before anything has burned must change nothing; the single burst counted below also
    // shows that it set none off.
    brambles->dispatchEvent(reset);
    EXPECT_TRUE(skin->image()->visible);
    brambles->dispatchEvent(burn);
    EXPECT_FALSE(skin->image()->visible);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].effect, "bramblesBurned");
    EXPECT_EQ(bursts[0].at, (Vec2{400, 300}));
    EXPECT_EQ(sounds, std::vector<std::string>{"hitBrambleChrystal"});
    brambles->dispatchEvent(reset);
    EXPECT_TRUE(skin->image()->visible);
}

TEST_F(DecalSkins, ABouncerSpringsFromCollapsedThroughAnOvershootToRest) {
    auto bouncer = decal<Bouncer>({.behindGround = true}, {400, 300}, 50);
    auto skin = skinOf<BouncerSkin>(bouncer);
    const struct {
        int frame;
        double scale;
    } cases[] = {{1, 0.01}, {9, 1.61}, {21, 1.01}};
    // The second round plays the animation again from rest and must pass through the same scales.
    // Rest is 1.01 and not 1, and one update past the end has to hold it.
    for (int restart = 0; restart < 2; ++restart) {
        skin->update();
        skin->playAnimation(Bouncer::BOUNCE_ANIMATION);
        int frame = 0;
        for (const auto& [at, scale] : cases) {
            for (; frame < at; ++frame)
                skin->update();
            EXPECT_NEAR(skin->subCanvas()->scaleX, scale, 0.005) << at;
        }
        skin->update();
        EXPECT_NEAR(skin->subCanvas()->scaleY, 1.01, 0.005);
    }
}

TEST_F(DecalSkins, TheStarBobsAndSpinsOnlyItsPicture) {
    auto star = decal<LargeCoin>({.behindGround = true});
    auto skin = skinOf<LargeCoinSkin>(star);
    random.value = 0;
    skin->update();
    EXPECT_NE(skin->subCanvas()->y, 300);
    // The bobbing moves the drawing alone; the decal itself has to stay where the level put it.
    EXPECT_EQ(star->pos().y, 300);
    EXPECT_GT(skin->subCanvas()->rotation, 0);
}

TEST_F(DecalSkins, AnEyeLooksTowardTheShellAndHoldsStillWithoutOne) {
    auto eye = decal<EyeBall>({}, {400, 300}, 40);
    auto skin = skinOf<EyeBallSkin>(eye);
    EXPECT_EQ(skin->pupil()->x, 0);
    EXPECT_EQ(skin->pupil()->y, 0);
    skin->update();
    EXPECT_EQ(skin->pupil()->x, 0);
    run.launch();
    // The shell is put level with the eye, so the pupil moves along x only. It covers half of what
    // is left in each update: from 0 to 5, then 7.5, closing in on 10.
    run.arena().shell()->setPosition({800, 300});
    skin->update();
    EXPECT_NEAR(skin->pupil()->x, 5, 1e-9);
    skin->update();
    EXPECT_NEAR(skin->pupil()->x, 7.5, 1e-9);
}

TEST_F(DecalSkins, ASyphonHangsPiecesDownToTheArenaBottom) {
    const double bottom = 1300;
    const struct {
        double y, halfWidth;
        bool pieces;
    } cases[] = {{300, 32, true}, {1280, 32, false}, {300, 0.4, false}};
    // At y 300 there is room for pieces. At 1280 just 20 pixels remain above the bottom, and a
    // half width of 0.4 is too thin, so both of these give an empty list.
    for (const auto& [y, halfWidth, pieces] : cases) {
        auto syphon = decal<Syphon>({}, {100, y}, halfWidth);
        auto skin = skinOf<SyphonSkin>(syphon);
        EXPECT_EQ(!skin->pieces().empty(), pieces) << y << " " << halfWidth;
        if (skin->pieces().empty())
            continue;
        const auto& last = skin->pieces().back();
        // Piece positions are relative to the skin, so the syphon's own y is added. The last piece
        // must reach the bottom yet begin above it, which rules out both a gap and a surplus
        // piece.
        const double reach = y + last->y + last->height();
        EXPECT_GE(reach, bottom);
        EXPECT_LT(reach - last->height(), bottom);
    }
}

} // namespace
