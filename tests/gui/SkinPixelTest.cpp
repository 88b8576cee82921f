/*
 * Renders a skins view into a small offscreen GL surface and reads pixels back, to check that a
 * skin appears where its object is and leaves the old place after a move. Each picture needs
 * view->update to carry the object's state to the skin, then stage->render, and then the read.
 */
#include "HubFixture.h"
#include "OffscreenGl.h"
#include "SkinFixtures.h"
#include "gui/skins/SkinsView.h"

#include <gtest/gtest.h>

namespace {

class SkinPixels : public gui_testing::HubTest {
protected:
    static constexpr int SIZE = 64;

    SkinPixels() {
        // Both sizes are equal, so one stage unit is one pixel.
        stage->setStageSize(SIZE, SIZE);
        stage->resize(SIZE, SIZE);
    }
    // The shift drops the low byte, leaving 24 bits to compare with 0x999999.
    std::uint32_t pixel(int x, int y) const { return gl.readPixels().at(x, y) >> 8; }

    testing_support::OffscreenGl gl{SIZE, SIZE};
};

TEST_F(SkinPixels, DefaultSkinIsDrawnWhereItsObjectIs) {
    auto registry = platform::create<StateContainer>();
    auto view = platform::create<SkinsView>(platform::create<Model>(), platform::create<Controller>(), registry);
    stage->addChild(view);
    auto thing = platform::create<gui_testing::Thing>(5, 4);
    thing->moveTo({20, 30});
    view->addSkinnable(thing);
    view->update();
    stage->render();

    // The box spans x 15 to 25 and y 26 to 34, centred on the object.
    constexpr std::uint32_t grey = 0x999999, black = 0;
    const struct {
        int x, y;
        std::uint32_t rgb;
    } cases[] = {{20, 30, grey},  {15, 26, grey},  {24, 33, grey}, {14, 30, black},
                 {25, 30, black}, {20, 25, black}, {20, 34, black}};
    // The right and bottom edges are exclusive: x 24 is grey and x 25 is already black.
    for (const auto& [x, y, rgb] : cases)
        EXPECT_EQ(pixel(x, y), rgb) << x << ", " << y;

    thing->moveTo({45, 10});
    view->update();
    stage->render();
    EXPECT_EQ(pixel(45, 10), grey);
    EXPECT_EQ(pixel(20, 30), black);
}

} // namespace
