/*
 * Renders a red GPU stage and then the menu stage over it into one offscreen frame, and reads
 * pixels back to prove that a notice covers the red only where its box lies.
 */
#include "OffscreenGl.h"
#include "ScreenFixture.h"
#include "platform/clips/ClipGpuRenderer.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

#include <gtest/gtest.h>

using namespace screens_test;

namespace {

// Drops the lowest byte of the pixel, so that 0xff0000ff becomes 0xff0000.
std::uint32_t rgb(const platform::Bitmap& b, int x, int y) {
    return b.at(x, y) >> 8;
}

int red(std::uint32_t c) {
    return int(c >> 16);
}
int blue(std::uint32_t c) {
    return int(c & 0xff);
}

} // namespace

TEST(NoticeDrawing, ANoticeIsDrawnOverTheGpuLayer) {
    ScreenFixture s;
    testing_support::OffscreenGl gl(960, 540);
    auto gpuStage = platform::create<platform::Stage>();
    gpuStage->resize(960, 540);
    gpuStage->addChild(platform::create<platform::Quad>(960, 540, 0xff0000));
    platform::clips::ClipGpuRenderer renderer(s.stage);

    s.start();
    s.manager->loadMenu(platform::create<FakeGpuScreen>(ScreenKind::Game));
    s.settle();
    // Anything else on the menu stage could hide the red, so the fade and the open menus' contents
    // are taken away before the notice is shown.
    s.manager->fadeScreenGraphic()->removeFromParent();
    for (const auto& menu : std::vector(s.manager->currentStageMenus()))
        menu->contents->removeFromParent();
    MenuManager::showNotice("Saved.", true);

    gpuStage->render();
    renderer.render(960, 540);
    const auto frame = gl.readPixels();
    EXPECT_EQ(rgb(frame, 100, 100), 0xff0000u) << "the GPU layer shows where no notice is";
    const auto inside = rgb(frame, 780, 510);
    EXPECT_LT(red(inside), 0x60) << std::hex << inside << ": the notice's dark box covers the red";
    EXPECT_GT(blue(inside), 0x30) << std::hex << inside;
}
