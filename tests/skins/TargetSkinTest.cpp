/*
 * Checks how the skins of baddies, parasites, jellies and blow holes change when their target is
 * hit, dimmed or lit again. A change is caused by killing the target, playing an animation or
 * calling the skin directly, and is read from which pictures still have a parent. Work that a skin
 * puts off to a later frame is not run but collected in a vector, and the test runs it when it
 * chooses.
 */
#include "skins/targets/TargetSkin.h"

#include "SkinWorld.h"
#include "gui/tweens/UiServices.h"
#include "platform/scene/BlendMode.h"
#include "world/blocks/levelBlocks/targets/TargetFactory.h"

#include <functional>

namespace {

using namespace skins_testing;

class TargetSkins : public SkinWorld {
public:
    // The function installed below points to this fixture, so it is taken out before the fixture
    // goes. The phone setting is global and is put back even when a test stops early.
    ~TargetSkins() override {
        UiServices::setNextFrame({});
        Config::MOBILE_VERSION = false;
    }

protected:
    TargetSkins() {
        UiServices::setNextFrame([this](std::function<void()> function, int frames) {
            // Only stored, with the wait that was asked for; no frames pass here, so nothing runs
            // until a test calls the function.
            deferred.push_back({std::move(function), frames});
        });
    }

    // Returns the target along with its skin, so the caller keeps the target alive for as long as
    // it uses both.
    template <class Kind, class SkinClass>
    std::pair<std::shared_ptr<Kind>, std::shared_ptr<SkinClass>>
    make(const Character& character = Character::FIREBALL) {
        auto target = platform::create<Kind>(Vec2{200, 200}, 0, character);
        return {target, skinOf<SkinClass>(target)};
    }

    struct Deferred {
        std::function<void()> function;
        int frames;
    };
    std::vector<Deferred> deferred;
};

TEST_F(TargetSkins, DartTargetsShowAtHalfAlphaAndAdditiveInTheEditorOnly) {
    GameState::i().editingLevel = true;
    auto [dart, dartSkin] = make<Baddie, BaddieSkin>(Character::DART);
    EXPECT_EQ(dartSkin->alpha, 0.5);
    EXPECT_EQ(dartSkin->mainImage()->blendMode, platform::BlendMode::ADD);
    auto [fireball, fireballSkin] = make<Baddie, BaddieSkin>();
    EXPECT_EQ(fireballSkin->alpha, 1);
    EXPECT_NE(fireballSkin->mainImage()->blendMode, platform::BlendMode::ADD);
    // Skins made earlier keep their look; the third one is made with the flag off and shows that
    // it counts at the making.
    GameState::i().editingLevel = false;
    auto [played, playedSkin] = make<Baddie, BaddieSkin>(Character::DART);
    EXPECT_EQ(playedSkin->alpha, 1);
}

TEST_F(TargetSkins, ABaddieLosesItsImageForGoodAtAnyAnimation) {
    for (int id : {Target::HIT_ANIMATION, Target::LOWLIGHT, Target::RELIGHT}) {
        auto [baddie, skin] = make<Baddie, BaddieSkin>();
        // Held separately, so its parent can still be checked once the skin has dropped it.
        const auto image = skin->mainImage();
        ASSERT_TRUE(image->parent());
        skin->playAnimation(id);
        // Relighting is the likeliest thing to bring the image back, so it follows each of the
        // animations.
        skin->playAnimation(Target::RELIGHT);
        EXPECT_FALSE(image->parent()) << id;
    }
}

TEST_F(TargetSkins, AParasiteLeavesAtItsFirstAnimationAndItsJellyPulsesFasterOnceDestroyed) {
    auto [parasite, skin] = make<Parasite, ParasiteSkin>();
    const double before = skin->pulseTimer();
    skin->update();
    // A quarter of the speed while the parasite lives and the full speed after the kill, so the
    // jelly then pulses four times as fast.
    EXPECT_NEAR(skin->pulseTimer() - before, ParasiteSkin::PULSE_SPEED / 4, 1e-12);
    skin->playAnimation(Target::LOWLIGHT);
    EXPECT_FALSE(skin->parasite()->parent());
    parasite->kill();
    const double killed = skin->pulseTimer();
    skin->update();
    EXPECT_NEAR(skin->pulseTimer() - killed, ParasiteSkin::PULSE_SPEED, 1e-12);
}

TEST_F(TargetSkins, AHitTeenJellyTurnsDullAndCurlsItsTentacles) {
    auto [jelly, skin] = make<TeenJelly, TeenJellySkin>();
    // Killing the target is enough: the skin swaps its pictures with no playAnimation() call from
    // the test.
    jelly->kill();
    EXPECT_FALSE(skin->childJelly()->parent());
    EXPECT_EQ(skin->childJellyHit()->parent().get(), skin.get());
    const auto& tentacle = skin->wavyTentacles()[0];
    auto link = std::dynamic_pointer_cast<platform::Image>(tentacle->segments()[0]->getChildAt(0));
    EXPECT_EQ(link->texture(), TextureList::i().teenJellyTentacle->texture);
    const double before = skin->pulseTimer();
    skin->update();
    EXPECT_NEAR(skin->pulseTimer() - before, TeenJellySkin::PULSE_SPEED * 0.75, 1e-12);
    // Starts at 1 because one update has already run, which makes 200 in all. The tentacle must
    // then have stopped at exactly 1.
    for (int k = 1; k < 200; ++k)
        skin->update();
    EXPECT_EQ(tentacle->sittingPercent(), 1);
}

TEST_F(TargetSkins, ARelitTeenJellyShowsTheBrightChildOnTopOfTheDullOne) {
    auto [jelly, skin] = make<TeenJelly, TeenJellySkin>();
    skin->lowLight();
    skin->relight();
    const auto& children = skin->children();
    ASSERT_FALSE(children.empty());
    // The last child is drawn on top. The dull one is still a child, as its index below shows, and
    // lies beneath.
    EXPECT_EQ(children.back(), skin->childJelly());
    EXPECT_GE(skin->getChildIndex(*skin->childJellyHit()), 0);
}

TEST_F(TargetSkins, BlowHoleGlowRingsGrowAndSnapOut) {
    // The values fit a scale of (1 - cos(pi * phase)) / 2 and an alpha of 1 - scale^5. At phase
    // 0.5 the scale is 0.5 and the alpha 1 - 0.03125 = 0.969, so a ring stays bright until it is
    // nearly full size.
    const struct { double phase, scale, alpha; } cases[] = {{0, 0, 1}, {0.5, 0.5, 0.969}, {0.9, 0.976, 0.117}};
    for (const auto& [phase, scale, alpha] : cases) {
        EXPECT_NEAR(BlowHoleSkin::glowScale(phase), scale, 0.001) << phase;
        EXPECT_NEAR(BlowHoleSkin::glowAlpha(phase), alpha, 0.001) << phase;
    }
}

TEST_F(TargetSkins, PhonesDrawNoGlowsAndNoHitPictureUntilTheBlowHoleIsHit) {
    for (bool mobile : {false, true}) {
        // Set before the skin is made, since the glow and the blend mode are checked straight
        // after the making.
        Config::MOBILE_VERSION = mobile;
        auto [hole, skin] = make<BlowHole, BlowHoleSkin>();
        EXPECT_EQ(skin->glow() != nullptr, !mobile);
        // Without the phone setting the hit picture is on display from the start; with it, only
        // the hit below adds it.
        EXPECT_EQ(skin->hitImage()->parent() != nullptr, !mobile);
        EXPECT_EQ(skin->mainImage()->blendMode == platform::BlendMode::ADD, !mobile);
        skin->playAnimation(Target::HIT_ANIMATION);
        EXPECT_TRUE(skin->hitImage()->parent());
        EXPECT_FALSE(skin->mainImage()->parent());
        EXPECT_TRUE(skin->childJelly());
    }
}

TEST_F(TargetSkins, ARelitBlowHoleRestartsItsEmitterOnlyOnThe131stTickAndOnlyWhileItExists) {
    std::vector<std::string> emitters;
    WorldServices::i().particlesFollowing = [&](const std::string& effect, const std::weak_ptr<PhysicsObject>&) {
        emitters.push_back(effect);
    };
    auto [hole, skin] = make<BlowHole, BlowHoleSkin>();
    skin->relight();
    ASSERT_EQ(deferred.size(), 1u);
    EXPECT_EQ(deferred[0].frames, BlowHoleSkin::EMITTER_RESTART_DELAY);
    // Relighting has only asked for the later call; the emitter starts when that call is run.
    EXPECT_TRUE(emitters.empty());
    deferred[0].function();
    EXPECT_EQ(emitters, std::vector<std::string>{"blowHoleEmit"});

    skin->relight();
    // The call asked for by the second relight is still pending when the skin is disposed. Running
    // it must then start nothing, so the count stays at 1.
    skin->dispose();
    deferred[1].function();
    EXPECT_EQ(emitters.size(), 1u);
}

} // namespace
