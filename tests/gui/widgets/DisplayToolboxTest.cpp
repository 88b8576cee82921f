/*
 * Checks the helpers that work on display trees: adding, reordering and removing children,
 * searching by class, visibility, moving between parents, and making fruit icons. Several are
 * tried on native clips, and the first test also covers the GPU layer's sprites and quads. A log
 * capture counts errors, which tells a call that quietly does nothing from one that reports
 * misuse.
 */
#include "WidgetFixture.h"
#include "gui/QuibUtils.h"
#include "gui/utils/DisplayUtils.h"
#include "gui/utils/FruitIcon.h"
#include "gui/widgets/QuibButton.h"
#include "platform/scene/Quad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using gui_test::drawnButton;
using platform::create;
using platform::clips::Clip;
using platform::clips::TextField;

TEST(DisplayToolbox, AddsMovesAndRemovesOnBothTrees) {
    testing_support::LogCapture log;
    auto parent = create<Clip>();
    auto a = create<Clip>(), b = create<Clip>();
    QuibUtils::addToParent(parent, a);
    QuibUtils::addToParent(parent, b);
    QuibUtils::addToParent(parent, a);
    EXPECT_EQ(parent->childAt(1), a) << "adding a shown child brings it to the front";
    // With an index given, a child already shown moves to that place instead of the front.
    QuibUtils::addToParent(parent, a, 0);
    EXPECT_EQ(parent->childAt(0), a);
    QuibUtils::addRemoveChild(parent, create<Clip>(), false);
    EXPECT_EQ(log.errorCount(), 0) << "removing what is not shown does nothing";
    // A null parent is reported in the log and the call returns.
    QuibUtils::addRemoveChild(nullptr, a, true);
    EXPECT_EQ(log.errorCount(), 1);

    auto layer = create<platform::Sprite>();
    auto q1 = create<platform::Quad>(1, 1), q2 = create<platform::Quad>(1, 1);
    QuibUtils::addToParent(layer, q1);
    QuibUtils::addToParent(layer, q2);
    QuibUtils::moveChildToTop(std::shared_ptr<platform::DisplayObject>(q1));
    EXPECT_EQ(layer->getChildAt(1), q1);
    // The removed object is handed back to the caller.
    EXPECT_EQ(QuibUtils::removeFromParent(q1), q1);
    EXPECT_EQ(q1->parent(), nullptr);
}

TEST(DisplayToolbox, FindsClassesThroughButtonStatesAndSkipsIgnoredBranches) {
    auto root = create<Clip>();
    auto panel = create<Clip>();
    root->addChild(panel);
    panel->addChild(create<TextField>());
    auto hidden = create<Clip>();
    hidden->setSymbol("SprSecret");
    hidden->addChild(create<TextField>());
    root->addChild(hidden);
    auto button = drawnButton("b");
    root->addChild(button);

    // The full count is one field in the panel, one in the hidden branch and three in the button.
    // Ignoring the symbol drops one, which leaves 4; ignoring the button class drops three, which
    // leaves 2.
    const struct {
        const char* what;
        std::vector<QuibUtils::ClassTest> ignore;
        std::size_t found;
    } cases[] = {
        {"panel, hidden branch and the button's up, over and down", {}, 5},
        {"an ignored symbol is skipped with its children", {QuibUtils::isSymbol("SprSecret")}, 4},
        {"an ignored class stops the search there", {QuibUtils::is<platform::clips::SimpleButton>()}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuibUtils::findClasses<TextField>(root, c.ignore).size(), c.found) << c.what;

    // A managed button is searched through the drawn buttons it replaced, and its label goes to all of them.
    auto managed = QuibButton::replaceButton(button);
    QuibUtils::setButtonText(managed, "go");
    const auto labels = QuibUtils::buttonClasses(managed, QuibUtils::is<TextField>());
    // One label for each of the up, over and down states.
    ASSERT_EQ(labels.size(), 3u);
    for (const auto& label : labels)
        EXPECT_EQ(std::static_pointer_cast<TextField>(label)->text(), "go");
}

TEST(DisplayToolbox, ChildrenVisibilityAncestryAndPlaces) {
    testing_support::LogCapture log;
    auto root = create<Clip>();
    auto a = create<Clip>(), b = create<Clip>();
    a->setName("a");
    b->setName("b");
    root->addChild(a);
    root->addChild(b);
    auto field = create<TextField>();
    a->addChild(field);

    EXPECT_EQ(QuibUtils::getChildren(*root), (std::vector<std::shared_ptr<Clip>>{a, b}));
    EXPECT_TRUE(QuibUtils::getChildren(*field).empty());
    EXPECT_TRUE(QuibUtils::isDescendantOf(field.get(), root.get()));
    // The search has to begin at the parent, not at the object itself.
    EXPECT_FALSE(QuibUtils::isDescendantOf(root.get(), root.get())) << "nothing is its own descendant";
    EXPECT_FALSE(QuibUtils::isDescendantOf(b.get(), a.get()));
    EXPECT_EQ(log.errorCount(), 0);
    EXPECT_FALSE(QuibUtils::isDescendantOf(nullptr, root.get()));

    // Shows the named child and hides its siblings; a name that matches nothing therefore hides
    // them all.
    QuibUtils::toggleChildVisibility(*root, "b");
    EXPECT_FALSE(a->visible());
    EXPECT_TRUE(b->visible());
    QuibUtils::toggleChildVisibility(*root, "missing");
    EXPECT_FALSE(b->visible());
    QuibUtils::toggleVisible(nullptr, true);
    // Since the count of 0 above, the errors are the null descendant, the missing name and the
    // null object.
    EXPECT_EQ(log.errorCount(), 3);

    // A child seen at (10, 20) inside `a` keeps its place on screen when it moves to `b`.
    a->setPosition({100, 0});
    b->setPosition({0, 50});
    b->setScale(2);
    auto moving = create<Clip>();
    moving->setPosition({10, 20});
    a->addChild(moving);
    const auto seen = moving->localToGlobal({0, 0});
    // Rewrites the position while the clip is still in `a`; changing parents is left to the
    // caller. Here (10, 20) in `a` is (110, 20) in the root, and in `b`, shifted by 50 down and
    // scaled by 2, that becomes (55, -15).
    QuibUtils::localToLocal(*moving, *a, *b);
    b->addChild(moving);
    EXPECT_EQ(moving->localToGlobal({0, 0}), seen);

    int submitted = 0;
    QuibUtils::enterSubmitsForm(*field, [&submitted] { ++submitted; });
    // Key code 13 is Enter and 65 is a letter, so two of the three releases submit.
    for (const int code : {13, 65, 13}) {
        platform::clips::KeyEvent up("keyUp");
        up.keyCode = code;
        field->dispatchEvent(up);
    }
    EXPECT_EQ(submitted, 2);
}

TEST(DisplayToolbox, GreysOutAndBack) {
    auto button = create<Clip>();
    Utils::greyOut(*button);
    EXPECT_EQ(button->alpha(), 0.25);
    // The second argument set to false restores full alpha.
    Utils::greyOut(*button, false);
    EXPECT_EQ(button->alpha(), 1);
}

TEST(DisplayToolbox, FruitIconsComeFromTheLibraryByLevelStyle) {
    testing_support::LogCapture log;
    const auto folder = std::filesystem::temp_directory_path() / "fruit-icons";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the library reads it.
    std::ofstream(folder / "TexFruitCrystalSkull.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg"><rect data-name="skull" width="4" height="4"/></svg>)";
    platform::clips::ClipLibrary clips(folder);

    // Style 2 draws an apple from the skull file written above, the only art in the folder.
    auto skull = newIcon(FruitEnum::APPLE, 2, clips);
    ASSERT_TRUE(skull);
    EXPECT_TRUE(skull->childByName("skull"));
    EXPECT_NE(newIcon(FruitEnum::APPLE, 2, clips), skull) << "every call makes a new instance";
    // Styles outside those with art give an empty icon without an error, unlike a known style
    // whose file is missing.
    for (int style : {0, 5})
        EXPECT_EQ(newIcon(FruitEnum::APPLE, style, clips)->numChildren(), 0) << style;
    EXPECT_EQ(log.errorCount(), 0);

    // Art that is missing is an empty icon and an error, not a crash.
    EXPECT_EQ(newIcon(FruitEnum::CHERRY, 1, clips)->numChildren(), 0);
    EXPECT_EQ(log.errorCount(), 1);
    std::filesystem::remove_all(folder);
}
