/*
 * Checks how skins draw, recolour and animate, and which skin the factory picks for a tag.
 * Creating a skin draws it at once; after that the tests change the object and call update or
 * redraw, or dispatch enter-frame events to the skin to move an animation on. Two small skins
 * defined here override draw, one to count calls and one to fix the order of the children. The
 * factory and the picture provider hold static state, so tests that set either one clear it at
 * their end.
 */
#include "LogCapture.h"
#include "SkinFixtures.h"
#include "gui/skins/Animation.h"
#include "gui/skins/DefaultSkin.h"
#include "gui/skins/EditableSkin.h"
#include "gui/skins/HandlePictures.h"
#include "gui/skins/SceneUtils.h"
#include "gui/skins/SkinFactory.h"
#include "platform/base/Bitmap.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

#include <gtest/gtest.h>

using gui_testing::EditedThing;
using gui_testing::Thing;
using platform::create;

namespace {

/// A default skin that counts its drawings and keeps a picture in a sub-canvas.
class CountingSkin : public DefaultSkin {
public:
    explicit CountingSkin(std::shared_ptr<Skinnable> object) : DefaultSkin(std::move(object)) {
        // draw adds to this sprite, so it must exist before the first drawing. It does, because
        // that drawing runs once the object is built; a call from the base constructor would not
        // reach the override below.
        _subCanvas = create<platform::Sprite>();
    }
    int draws = 0;

protected:
    void draw() override {
        ++draws;
        DefaultSkin::draw();
        // If a redraw failed to empty the sub-canvas, a second quad would pile up here, which the
        // count in the first test would show.
        _subCanvas->addChild(create<platform::Quad>(4, 4));
    }
};

/// An editor skin that draws its picture first and calls up last, so that the handles lie above the picture.
class PictureSkin : public EditableSkin {
public:
    using EditableSkin::EditableSkin;

protected:
    void draw() override {
        addChild(create<platform::Quad>(8, 8, 0x999999));
        EditableSkin::draw();
    }
};

/// The skin's own children, and what each is.
std::vector<std::string> describe(const platform::DisplayObjectContainer& skin) {
    std::vector<std::string> found;
    // An image counts as a handle, a black quad as an edge of the outline and the rest as the
    // drawing. PictureSkin's quad is 0x999999, so it is not taken for an edge.
    for (const auto& child : skin.children()) {
        const auto* image = dynamic_cast<const platform::Image*>(child.get());
        if (image != nullptr)
            found.push_back("handle " + std::to_string(int(image->x)) + "," + std::to_string(int(image->y)));
        else if (const auto* quad = dynamic_cast<const platform::Quad*>(child.get()); quad && quad->color() == 0)
            found.push_back("edge");
        else
            found.push_back("drawing");
    }
    return found;
}

std::shared_ptr<platform::Texture> plainTexture() {
    platform::Bitmap white(8, 8);
    for (auto& byte : white.pixels())
        byte = 0xff;
    return platform::Texture::fromBitmap(white);
}

TEST(Skin, DrawsOnceAndAgainOnlyWhenTheSizeChanges) {
    auto thing = create<Thing>(10, 20);
    auto skin = create<CountingSkin>(thing);
    EXPECT_EQ(skin->draws, 1);
    // Holding this pointer keeps the first drawing alive, so a new child cannot reuse its address
    // and make the comparison below misleading.
    const auto firstDrawing = skin->getChildAt(0);
    thing->moveTo({30, 40}, 0.5);
    skin->update();
    skin->redraw();
    // Moving and turning are not changes of size, so redraw keeps the one drawing. The new place
    // and rotation still reach both the skin and its sub-canvas.
    EXPECT_EQ(skin->draws, 1);
    EXPECT_EQ(skin->x, 30);
    EXPECT_EQ(skin->subCanvas()->y, 40);
    EXPECT_EQ(skin->subCanvas()->rotation, 0.5);

    thing->resize(12, 20);
    skin->redraw();
    // The size is unchanged since the call before, so this one draws nothing and the total stays
    // at 2.
    skin->redraw();
    EXPECT_EQ(skin->draws, 2);
    EXPECT_NE(skin->getChildAt(0), firstDrawing);
    // The object's width is measured from its centre, so 12 gives a box 24 wide.
    EXPECT_EQ(skin->getChildAt(0)->width(), 24);
    EXPECT_EQ(skin->numChildren(), 1);
    EXPECT_EQ(skin->subCanvas()->numChildren(), 1) << "the sub-canvas is emptied and kept";
}

TEST(Skin, DefaultSkinIsABoxCentredOnTheObject) {
    auto skin = create<DefaultSkin>(create<Thing>(10, 20));
    const platform::Rect box = skin->getChildAt(0)->bounds();
    EXPECT_EQ(box, (platform::Rect{-10, -20, 20, 40}));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Quad>(skin->getChildAt(0))->color(), 0x999999u);
}

TEST(Skin, ColoursEveryImageOfBothTrees) {
    auto thing = create<Thing>();
    auto skin = create<CountingSkin>(thing);
    auto deep = create<platform::Sprite>(), deeper = create<platform::Sprite>();
    auto inSkin = create<platform::Image>(plainTexture()), inSub = create<platform::Image>(plainTexture());
    // This image ends up two sprites below the skin, so it is coloured only if the search goes
    // down through nested containers.
    deeper->addChild(inSkin);
    deep->addChild(deeper);
    skin->addChild(deep);
    skin->subCanvas()->addChild(inSub);

    skin->setColour(0x123456);
    EXPECT_EQ(inSkin->color(), 0x123456u);
    EXPECT_EQ(inSub->color(), 0x123456u);
    // Setting one corner leaves the others with the colour set before, as corner 0 shows.
    skin->setVertexColour(3, 0xff0000);
    EXPECT_EQ(inSkin->vertexColor(3), 0xff0000u);
    EXPECT_EQ(inSkin->vertexColor(0), 0x123456u);
}

TEST(SceneUtils, TintFadesTowardWhiteByAmount) {
    const struct {
        std::uint32_t colour;
        double amount;
        std::uint32_t expected;
    } cases[] = {{0xff0000, 1, 0xff0000}, {0xff0000, 0, 0xffffff}, {0xff0000, 0.9, 0xff1919}, {0x204060, 1, 0x204060}};
    auto holder = create<platform::Sprite>();
    auto image = create<platform::Image>(plainTexture());
    holder->addChild(create<platform::Sprite>());
    std::dynamic_pointer_cast<platform::Sprite>(holder->getChildAt(0))->addChild(image);
    // Each channel moves from white toward the tint by the amount. For 0xff0000 at 0.9, red stays
    // 255 while green and blue become 255 * 0.1 = 25.5, which ends as 25 or 0x19. The image keeps
    // its colour between cases, so the result must not depend on the previous one.
    for (const auto& [colour, amount, expected] : cases) {
        SceneUtils::tint(*holder, colour, amount);
        EXPECT_EQ(image->color(), expected) << std::hex << colour << " " << amount;
    }

    testing_support::LogCapture log;
    auto quad = create<platform::Quad>(4, 4, 0x00ff00);
    // A bare quad is neither an image nor a container, so it keeps its colour and the call logs
    // one error.
    SceneUtils::tint(*quad, 0xff0000);
    EXPECT_EQ(quad->color(), 0x00ff00u);
    EXPECT_EQ(log.errorCount(), 1);
}

TEST(Animation, ShowsEachFrameForItsTimeThenGivesTheChildrenBack) {
    auto thing = create<Thing>();
    auto skin = create<DefaultSkin>(thing);
    const auto drawing = skin->getChildAt(0);
    auto animation = create<Animation>(7, skin);
    auto first = create<AnimationFrame>(1, create<platform::Quad>(1, 1));
    auto second = create<AnimationFrame>(0, create<platform::Quad>(2, 2));
    animation->addFrame(first);
    animation->addFrame(second);
    skin->addAnimation(animation);
    int edges = 0;
    std::vector<bool> endings;
    animation->addEventListener(UiEvent::ANIMATION_FRAME_EDGE, [&](platform::Event&) { ++edges; });

    thing->playAnimation(7);
    EXPECT_TRUE(skin->isAnimationPlaying());
    EXPECT_EQ(skin->getChildAt(0), first);
    platform::EnterFrameEvent frame(1.0 / 30);
    const auto shown = [&] {
        skin->dispatchEvent(frame);
        return skin->getChildAt(0);
    };
    EXPECT_EQ(shown(), first) << "a frame of time 1 stays two display frames";
    // A frame of time 0 is still shown for one display frame, and the next one brings the skin's
    // own drawing back.
    EXPECT_EQ(shown(), second);
    EXPECT_EQ(shown(), drawing);
    EXPECT_FALSE(skin->isAnimationPlaying());
    EXPECT_EQ(edges, 2);

    // The end dropped every listener; playing again through the skin subscribes again.
    animation->repeat = true;
    animation->addEventListener(UiEvent::ANIMATION_HAS_ENDED, [&](platform::Event& e) {
        endings.push_back(dynamic_cast<UiEvent&>(e).animationInterrupted);
    });
    thing->playAnimation(7);
    // One round lasts three display frames, two for the first frame and one for the second, so six
    // of them go past the end of a round.
    for (int i = 0; i < 6; ++i)
        shown();
    EXPECT_TRUE(skin->isAnimationPlaying()) << "a repeating animation goes round";
    thing->playAnimation(7);
    thing->endAnimation(7);
    EXPECT_FALSE(skin->isAnimationPlaying());
    // Playing 7 while it is running first ends the current run as interrupted, which drops this
    // listener too. The endAnimation that follows goes unheard, so a single true is left.
    EXPECT_EQ(endings, std::vector<bool>{true});
    EXPECT_EQ(skin->getChildAt(0), drawing);
}

TEST(Animation, FrameOfTimeMinusOneStaysUntilEnded) {
    auto thing = create<Thing>();
    auto skin = create<DefaultSkin>(thing);
    auto animation = create<Animation>(1, skin);
    animation->addFrame(create<AnimationFrame>(AnimationFrame::UNTIL_ENDED, create<platform::Quad>(1, 1)));
    skin->addAnimation(animation);
    thing->playAnimation(1);
    platform::EnterFrameEvent frame(1.0 / 30);
    // A hundred display frames do not use this frame up. It goes when the animation is ended,
    // which the playAnimation call below also does.
    for (int i = 0; i < 100; ++i)
        skin->dispatchEvent(frame);
    EXPECT_TRUE(skin->isAnimationPlaying());

    testing_support::LogCapture log;
    thing->playAnimation(2);
    EXPECT_FALSE(skin->isAnimationPlaying()) << "the current one ends before the search";
    EXPECT_NE(log.errors().find("Could not find animation 2 in DefaultSkin"), std::string::npos) << log.errors();
}

TEST(EditableSkin, ShowsOutlineAndHandlesWhileEdited) {
    // Handles all get the same white texture, so describe can tell them apart only by position.
    HandlePictures::setProvider([](std::string_view) { return plainTexture(); });
    SkinFactory::registerSkin<PictureSkin, Editable>("PictureSkin");
    const struct {
        bool deletable, resizable, rotateable;
        std::vector<std::string> children;
    } cases[] = {
        {true,
         true,
         true,
         {"edge", "edge", "edge", "edge", "drawing", "handle 20,10", "handle 20,-50", "handle -60,10"}},
        {false, false, true, {"edge", "edge", "edge", "edge", "drawing", "handle 20,-50"}},
        {false, false, false, {"edge", "edge", "edge", "edge", "drawing"}},
    };
    // The second case shows that the handle at 20,-50 belongs to rotation. The other two appear
    // once deleting and resizing are allowed as well.
    for (const auto& [deletable, resizable, rotateable, children] : cases) {
        auto thing = create<EditedThing>("PictureSkin", deletable, resizable, rotateable);
        auto skin = SkinFactory::make(thing);
        ASSERT_TRUE(std::dynamic_pointer_cast<EditableSkin>(skin));
        EXPECT_EQ(describe(*skin), std::vector<std::string>{"drawing"});
        thing->setEditing(true);
        // The object's size has not changed since the first drawing, so a switch of the editing
        // flag must be enough by itself to make redraw draw again. The same holds when editing is
        // turned off below.
        skin->redraw();
        EXPECT_EQ(describe(*skin), children);
        thing->setEditing(false);
        skin->redraw();
        EXPECT_EQ(describe(*skin), std::vector<std::string>{"drawing"});
    }
    HandlePictures::setProvider(nullptr);
    SkinFactory::reset();
}

TEST(SkinFactory, UnknownTagsAndMismatchedObjectsGetTheDefaultSkin) {
    testing_support::LogCapture log;
    SkinFactory::registerSkin<EditableSkin, Editable>("EditableSkin");
    for (const char* tag : {"NoSuchSkin", "EditableSkin"}) {
        // The first tag is not registered at all. The second is, but for Editable objects, and a
        // plain Thing is not one. Each case logs an error and still returns a usable skin.
        auto skin = SkinFactory::make(create<Thing>(10, 10, tag));
        EXPECT_TRUE(std::dynamic_pointer_cast<DefaultSkin>(skin)) << tag;
    }
    EXPECT_EQ(log.errorCount(), 2);
    // Resetting removes the skin registered above and keeps DefaultSkin, so the fallback is still
    // there for later tests.
    SkinFactory::reset();
    EXPECT_FALSE(SkinFactory::isRegistered("EditableSkin"));
    EXPECT_TRUE(SkinFactory::isRegistered("DefaultSkin"));
}

} // namespace
