/*
 * Drives a button through its stage with pointer events and checks three things together: its
 * state, the colour it shows and the clicks it has sent. The fixture art is green when up, blue
 * when over and red when down, so one pixel tells which state is drawn.
 */
#include "Fixtures.h"
#include "platform/clips/NativeStage.h"
#include "platform/clips/SimpleButton.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::clips;
using clips_test::fixtures;
using clips_test::rgb;

namespace {

struct ButtonOnStage {
    std::shared_ptr<NativeStage> stage = create<NativeStage>();
    std::shared_ptr<SimpleButton> button = std::dynamic_pointer_cast<SimpleButton>(fixtures().create("Button"));
    int clicks = 0;

    ButtonOnStage() {
        button->setPosition({100, 100});
        stage->addChild(button);
        // The listener captures this, so the fixture has to stay where it was built.
        button->addEventListener("click", [this](Event&) { ++clicks; });
    }
    // Rasterizes the stage afresh on each call, so it shows the present state. Pixel (110, 110) is
    // (10, 10) in the button's own space.
    std::uint32_t shown() const { return rgb(ClipRasterizer::rasterize(*stage, Matrix{}, 200, 200), 110, 110); }
};

} // namespace

TEST(SimpleButton, StatesFollowThePointerAndAClickNeedsPressAndReleaseOnIt) {
    ButtonOnStage b;
    ASSERT_TRUE(b.button);
    EXPECT_EQ(b.shown(), 0x00ff00u);
    // The steps run in sequence on one button, each starting from the state the last one left. In
    // the final two the press lands outside and the release on the button, which gives Over but no
    // click.
    const struct {
        const char* step;
        Vec2 at;
        SimpleButton::State state;
        std::uint32_t colour;
        int clicks;
    } steps[] = {
        {"move", {110, 110}, SimpleButton::State::Over, 0x0000ff, 0},
        {"down", {110, 110}, SimpleButton::State::Down, 0xff0000, 0},
        {"up", {110, 110}, SimpleButton::State::Over, 0x0000ff, 1},
        // The hit state reaches 10 units beyond the drawn art.
        {"move", {95, 95}, SimpleButton::State::Over, 0x0000ff, 1},
        {"move", {50, 50}, SimpleButton::State::Up, 0x00ff00, 1},
        {"down", {50, 50}, SimpleButton::State::Up, 0x00ff00, 1},
        {"up", {110, 110}, SimpleButton::State::Over, 0x0000ff, 1},
    };
    for (const auto& s : steps) {
        // Held as a string so that == compares characters, not pointers.
        const std::string step = s.step;
        if (step == "move")
            b.stage->pointerMove(s.at);
        else if (step == "down")
            b.stage->pointerDown(s.at);
        else
            b.stage->pointerUp(s.at);
        EXPECT_EQ(b.button->state(), s.state) << step << " " << s.at.x;
        EXPECT_EQ(b.shown(), s.colour) << step << " " << s.at.x;
        EXPECT_EQ(b.clicks, s.clicks) << step << " " << s.at.x;
    }
}

TEST(SimpleButton, ADisabledButtonKeepsItsState) {
    ButtonOnStage b;
    b.button->setEnabled(false);
    b.stage->pointerMove({110, 110});
    b.stage->pointerDown({110, 110});
    EXPECT_EQ(b.button->state(), SimpleButton::State::Up);
}

TEST(SimpleButton, StatesCanBeReplacedByCode) {
    ButtonOnStage b;
    auto art = b.button->upState();
    b.button->setOverState(art);
    // One clip now serves as all three states. Green under a pressed pointer shows the replacement
    // took effect, and the button still has a single child.
    b.button->setDownState(art);
    b.stage->pointerMove({110, 110});
    b.stage->pointerDown({110, 110});
    EXPECT_EQ(b.shown(), 0x00ff00u);
    EXPECT_EQ(b.button->numChildren(), 1);
}
