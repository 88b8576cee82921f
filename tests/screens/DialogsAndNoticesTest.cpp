/*
 * These tests drive the menu manager with fake screens, simulated keys and frames of chosen
 * length, and check how dialogs and notices stack, fade and take input. The fixture starts a
 * manager on the world map, and static calls on the manager then open dialogs or notices, which
 * are looked up again through its list of menus. Time passes only when a test asks for frames, so
 * fades and timers can be checked at exact points. The later tests cover button clicks that throw
 * and moving between buttons with the arrow keys.
 */
#include "ScreenFixture.h"
#include "platform/clips/TextField.h"

#include <gtest/gtest.h>

using namespace screens_test;

namespace {

// Returns the first notice among the current menus, or null when none is up. Callers look it up
// again after a change, since showing another notice replaces the object.
std::shared_ptr<NoticeMenu> shownNotice(const MenuManager& m) {
    for (const auto& menu : m.currentStageMenus())
        if (auto notice = std::dynamic_pointer_cast<NoticeMenu>(menu))
            return notice;
    return nullptr;
}

// Adds 1 for each menu of the given kind, as the comparison yields 0 or 1.
int count(const MenuManager& m, ScreenKind kind) {
    int n = 0;
    for (const auto& menu : m.currentStageMenus())
        n += menu->kind() == kind;
    return n;
}

} // namespace

TEST(Dialogs, OneOfAClassReplacesTheOtherAndNoticesStayOnTop) {
    ScreenFixture s;
    s.start();
    MenuManager::showOptionsMenu();
    auto first = MenuManager::getMenuInstance(ScreenKind::OptionsMenu);
    // Emptying the log here lets the count below cover just the second showing of the dialog.
    s.log.takeErrors();
    MenuManager::showOptionsMenu();
    EXPECT_EQ(count(*s.manager, ScreenKind::OptionsMenu), 1);
    // Holding the first dialog in this test keeps its address from being reused, so different
    // pointers do mean a new object.
    EXPECT_NE(MenuManager::getMenuInstance(ScreenKind::OptionsMenu), first);
    EXPECT_TRUE(first->unloaded());
    // Replacing an open dialog by one of its own kind logs one error; notices, further down,
    // replace each other without one.
    EXPECT_EQ(s.log.errorCount(), 1);

    MenuManager::showNotice("one");
    MenuManager::showNotice("two");
    EXPECT_EQ(count(*s.manager, ScreenKind::Notice), 1);
    EXPECT_EQ(shownNotice(*s.manager)->message(), "two");
    EXPECT_EQ(s.log.errorCount(), 1) << "a newer notice replaces the older one without an error";

    MenuManager::showSystemMenu();
    auto notice = shownNotice(*s.manager);
    // The last child is drawn on top, so the notice must still be last although the system menu
    // was shown after it.
    EXPECT_EQ(s.menuLayer->childAt(s.menuLayer->numChildren() - 1), notice->contents);
}

TEST(Dialogs, FadeInOverTwoHundredMillisecondsAndOneMatAtATime) {
    ScreenFixture s;
    s.start();
    MenuManager::showSystemMenu();
    auto system = std::dynamic_pointer_cast<StageModalMenu>(MenuManager::getMenuInstance(ScreenKind::SystemMenu));
    ASSERT_TRUE(system->matBackground());
    EXPECT_EQ(system->contents->alpha(), 0);
    s.frame(100);
    // Halfway through the 200 ms the eased value is 1 - cos(pi/4), about 0.293, not 0.5. The same
    // value drives the slide: y goes from 15 to 0 and is about 10.6 here.
    EXPECT_NEAR(system->contents->alpha(), 1 - std::cos(3.14159265358979 / 4), 1e-9);
    EXPECT_NEAR(system->contents->y(), 15 - 15 * (1 - std::cos(3.14159265358979 / 4)), 1e-9);
    MenuManager::showOptionsMenu();
    auto options = std::dynamic_pointer_cast<StageModalMenu>(MenuManager::getMenuInstance(ScreenKind::OptionsMenu));
    EXPECT_FALSE(options->matBackground()) << "made while the other dialog's mat exists";
    s.frames(2);
    EXPECT_EQ(system->contents->alpha(), 1);

    system->close();
    s.frame(100);
    // The way out uses 1 - sin, which falls from 1 to 0 and is again about 0.293 in the middle.
    EXPECT_NEAR(system->contents->alpha(), 1 - std::sin(3.14159265358979 / 4), 1e-9);
    EXPECT_TRUE(MenuManager::isShowing(ScreenKind::SystemMenu)) << "still fading out";
    s.frame(100);
    EXPECT_FALSE(MenuManager::isShowing(ScreenKind::SystemMenu));
    EXPECT_FALSE(StageModalMenu::greyOutShowing);
    EXPECT_TRUE(system->unloaded());
}

TEST(Dialogs, QueriesLookAtTheCurrentScreenFirst) {
    ScreenFixture s;
    s.start();
    EXPECT_TRUE(MenuManager::isShowingStageMenu()) << "the world map is a drawn screen";
    MenuManager::showSystemMenu();
    // Both the map and the system menu fit the type asked for here, and the screen wins over the
    // dialog above it.
    EXPECT_EQ(MenuManager::getMenuInstance<StageMenu>(), s.current());

    s.manager->closePopups();
    s.manager->loadMenu(platform::create<FakeGpuScreen>(ScreenKind::IntroGame));
    s.settle();
    EXPECT_TRUE(MenuManager::isShowingGame()) << "a cut scene is a level-play screen";
    MenuManager::showNotice("hello");
    EXPECT_FALSE(MenuManager::isShowingStageMenu()) << "only a notice over a level-play screen";
    s.manager->closePopups();
    // With two dialogs over a level-play screen, the screen itself isn't a match, so the search
    // goes on to the dialogs in the order they were opened.
    MenuManager::showSystemMenu();
    MenuManager::showOptionsMenu();
    EXPECT_EQ(MenuManager::getMenuInstance<StageModalMenu>(), MenuManager::getMenuInstance(ScreenKind::SystemMenu))
        << "the older dialog";
    EXPECT_TRUE(MenuManager::isShowingStageMenu());
}

TEST(Dialogs, AClosingDialogTakesNoKeysSoAQuickSecondEnterClicksOnce) {
    ScreenFixture s;
    s.start();
    MenuManager::showSystemMenu();
    auto dialog = std::dynamic_pointer_cast<FakeDialog>(MenuManager::getMenuInstance(ScreenKind::SystemMenu));
    auto map = s.current<FakeStageScreen>();
    // The first Enter clicks the dialog's button and starts its closing. At 50 ms the fade is
    // still running, so the next two keys arrive while the dialog is on screen but must be
    // dropped.
    s.press(13);
    s.frame(50);
    s.press(13);
    s.press(32);
    EXPECT_EQ(dialog->clicks, 1);
    s.frames(5);
    EXPECT_FALSE(MenuManager::isShowing(ScreenKind::SystemMenu));
    EXPECT_EQ(map->selectedButton(), nullptr) << "nor did the keys reach the screen below";

    // Navigation goes to the top dialog, never to a notice; the first arrow only shows where the selection starts.
    MenuManager::showOptionsMenu();
    // The notice now lies above the options dialog, yet the arrow key must pass it by and reach
    // the dialog.
    MenuManager::showNotice("over it");
    auto options = std::dynamic_pointer_cast<FakeDialog>(MenuManager::getMenuInstance(ScreenKind::OptionsMenu));
    s.press(40);
    EXPECT_TRUE(options->selectedButton() && options->selectedButton()->hilighted());
    EXPECT_EQ(options->clicks, 0);
}

TEST(Dialogs, KeysReachNoScreenThatWasUnloaded) {
    ScreenFixture s;
    s.start();
    auto map = s.current<FakeStageScreen>();
    // The test's own pointer keeps the object alive after unloading, so its selection can still be
    // checked for stray key presses.
    map->unload();
    s.press(40);
    s.press(13);
    EXPECT_EQ(map->selectedButton(), nullptr);

    // Shift+Enter is the full screen, not the action key.
    int fullscreens = 0;
    auto setup = s.setup();
    MenuManager::reset();
    // The callback has to be set before the setup is moved into the new manager. The old manager
    // is reset first, so that the new one starts from a fresh screen.
    setup.toggleFullscreen = [&] { ++fullscreens; };
    s.manager = MenuManager::create(std::move(setup));
    s.settle();
    auto fresh = s.current<FakeStageScreen>();
    s.held = {16};
    s.press(13);
    EXPECT_EQ(fullscreens, 1);
    s.held.clear();
    // With Shift released, an arrow key selects a button again, which shows that the new screen
    // does receive input.
    s.press(40);
    EXPECT_NE(fresh->selectedButton(), nullptr);
}

TEST(Notices, SlideByFramesAndHideAfterFiveSeconds) {
    ScreenFixture s;
    s.start();
    MenuManager::showNotice("Saved.");
    auto notice = shownNotice(*s.manager);
    // The notice starts 50 pixels down and rises 5 a frame: nine frames leave 5, the tenth reaches
    // 0.
    EXPECT_EQ(notice->offset(), 50);
    s.frames(9, 10);
    EXPECT_EQ(notice->offset(), 5) << "5 pixels a frame, whatever the frame's length";
    s.frame(10);
    EXPECT_EQ(notice->offset(), 0);

    // The first ten frames took 100 ms, so these bring the total to 4.8 s. The three after them
    // reach 5.1 s and so pass the 5 s mark.
    s.frames(47, 100);
    EXPECT_FALSE(notice->isDisappearing());
    s.frames(3, 100);
    EXPECT_TRUE(notice->isDisappearing()) << "the timer fires at 5 s";
    s.frames(10, 100);
    // Two of the three frames before had already lowered it by a pixel each, so ten more make 12.
    EXPECT_EQ(notice->offset(), 12) << "1 pixel a frame";

    platform::clips::PointerEvent move("mouseMove", true);
    notice->contents->dispatchEvent(move);
    EXPECT_EQ(notice->offset(), 0) << "the pointer brings it back at once";
    EXPECT_FALSE(notice->isDisappearing());
    // 49 frames are 4.9 s since the pointer moved, just short of the limit; the next two carry it
    // over.
    s.frames(49, 100);
    EXPECT_FALSE(notice->isDisappearing()) << "and its 5 s start again";
    s.frames(2, 100);
    // Sinking goes by frames and not by time, so short frames of 10 ms are enough to cover the 50
    // pixels.
    s.frames(50, 10);
    EXPECT_EQ(shownNotice(*s.manager), nullptr) << "gone 50 frames after it started to sink";
}

TEST(Notices, TheGenericFailureShowsFourTimesARun) {
    ScreenFixture s;
    s.start();
    for (int i = 0; i < 4; ++i) {
        MenuManager::showNotice(NoticeMenu::GENERIC_ERROR);
        EXPECT_NE(shownNotice(*s.manager), nullptr) << i;
        // Closing the notice ensures that the next round finds a newly shown one and not the last
        // one still standing. The count must outlive this closing, or the fifth call would show a
        // notice again.
        MenuManager::i()->closePopups();
    }
    MenuManager::showNotice(NoticeMenu::GENERIC_ERROR);
    EXPECT_EQ(shownNotice(*s.manager), nullptr);
    MenuManager::showNotice("Saved.");
    EXPECT_NE(shownNotice(*s.manager), nullptr) << "other notices are never counted";
}

TEST(Notices, WidenToTheLeftForALongTextAndNeverCutItOff) {
    ScreenFixture s;
    s.start();
    const struct {
        const char* text;
        bool wider;
    } cases[] = {{"Hi", false}, {"A notice with a much longer message than the drawn box holds", true}};
    // A separate, untouched clip gives the edges as drawn, because showing a notice may change the
    // size of its own clip.
    auto drawn = ScreenClips::create("SprNoticeMenu")->member("bg");
    const double drawnRight = drawn->x() + drawn->width();
    const double drawnTextRight =
        ScreenClips::create("SprNoticeMenu")->memberAs<platform::clips::TextField>("message")->box().right();
    for (const auto& c : cases) {
        MenuManager::showNotice(c.text, true);
        const auto& gfx = shownNotice(*s.manager)->gfx();
        auto bg = gfx->member("bg");
        // Since the right edge is fixed, extra width has to come from a smaller x, so the box
        // grows to the left.
        EXPECT_NEAR(bg->x() + bg->width(), drawnRight, 1e-6) << "the right edge stays where it was drawn: " << c.text;
        EXPECT_EQ(bg->width() > 201, c.wider) << c.text;
        const auto field = gfx->memberAs<platform::clips::TextField>("message");
        EXPECT_GE(field->box().width, field->textWidth()) << "the whole text fits its field: " << c.text;
        EXPECT_NEAR(field->box().right(), drawnTextRight, 1e-6) << c.text;
        EXPECT_LE(bg->x(), field->box().x) << "the background reaches past the text: " << c.text;
    }
}

TEST(QuibButtonClick, AFailingClickShowsTheGenericNotice) {
    ScreenFixture s;
    s.start();
    auto gfx = drawnScreen();
    auto button = QuibButton::replaceButton(gfx->memberAs<platform::clips::SimpleButton>("okButton"),
                                            [] { throw std::runtime_error("boom"); });
    // The exception must not leave clicked(). It ends up as a log entry with the button's name and
    // a notice with the generic text.
    button->clicked();
    auto notice = shownNotice(*s.manager);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(), NoticeMenu::GENERIC_ERROR);
    EXPECT_NE(s.log.errors().find("okButton click err"), std::string::npos);
}

namespace {

/// A drawn screen of two buttons, one above the other.
class TwoButtons : public StageMenu {
public:
    TwoButtons() : StageMenu(platform::create<platform::clips::Clip>()) {}
    std::shared_ptr<QuibButton> top, bottom;
    int topClicks = 0;

protected:
    // The base setup runs first. Buttons are then reached by child index, so replacing the first
    // must leave the second at index 1.
    void setUp() override {
        StageMenu::setUp();
        _gfx->addChild(drawnButton("top"));
        _gfx->addChild(drawnButton("bottom", 0));
        top = QuibButton::replaceButton(std::static_pointer_cast<platform::clips::SimpleButton>(_gfx->childAt(0)),
                                        [this] { ++topClicks; });
        bottom = QuibButton::replaceButton(std::static_pointer_cast<platform::clips::SimpleButton>(_gfx->childAt(1)));
        // This links the two buttons vertically and nothing links them sideways, which is why the
        // right arrow has no effect in the test below.
        buttonUpDownRelationship(top, bottom);
        // Both the first arrow press and an Enter without a selection start from this button.
        _firstButton = top;
    }
};

} // namespace

TEST(StageMenuNavigation, TheFirstArrowShowsTheStartAndLaterOnesFollowTheNeighbours) {
    ScreenFixture s;
    s.start();
    auto screen = platform::create<TwoButtons>();
    s.manager->loadMenu(screen);
    s.settle();

    s.press(13);
    EXPECT_EQ(screen->topClicks, 1) << "forward with nothing selected clicks the first button";
    EXPECT_FALSE(screen->top->hilighted()) << "without highlighting it";
    // This press selects the starting button and doesn't move yet; the same key pressed again then
    // looks for a neighbour above.
    s.press(38);
    EXPECT_EQ(screen->selectedButton(), screen->top);
    s.press(38);
    EXPECT_EQ(screen->selectedButton(), screen->top) << "no neighbour above keeps the selection";
    s.press(40);
    EXPECT_EQ(screen->selectedButton(), screen->bottom);
    EXPECT_FALSE(screen->top->hilighted());
    EXPECT_TRUE(screen->bottom->hilighted());
    s.press(39);
    EXPECT_EQ(screen->selectedButton(), screen->bottom);
}

TEST(Notices, TheLoadingNoticeGoesAtOnceWhenTheLevelIsShown) {
    ScreenFixture s;
    s.start();
    MenuManager::showLoadingNotice("loading Level...");
    ASSERT_NE(shownNotice(*s.manager), nullptr);
    // The offset is 0 before any frame has run, unlike an ordinary notice, which starts at 50 and
    // slides up.
    EXPECT_EQ(shownNotice(*s.manager)->offset(), 0) << "it is up at once";
    MenuManager::closeLoadingNotice();
    EXPECT_EQ(shownNotice(*s.manager), nullptr) << "no slide down into the level";

    MenuManager::showLoadingNotice("loading Level...");
    // The failure notice takes the loading notice's place, so closing the loading notice
    // afterwards must recognise that the one on screen isn't its own.
    MenuManager::showNotice("Failed to load level.");
    MenuManager::closeLoadingNotice();
    ASSERT_NE(shownNotice(*s.manager), nullptr) << "a notice that replaced it stays";
    EXPECT_EQ(shownNotice(*s.manager)->message(), "Failed to load level.");
}
