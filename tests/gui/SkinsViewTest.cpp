/*
 * Checks that a skins view keeps one skin for each object of a registry and puts it in the right
 * layer. The fixture registers skin classes by name and relays the registry's events for new and
 * destroyed objects to the model, where the view hears them, so most tests change the registry and
 * then read the view. Some dispatch on the model or call the view directly, so that what the view
 * holds parts from what the registry holds. The skin factory's registrations outlive a fixture and
 * are cleared after each test.
 */
#include "gui/skins/SkinsView.h"

#include "HubFixture.h"
#include "SkinFixtures.h"
#include "core/mvc/Relay.h"
#include "gui/skins/DefaultSkin.h"
#include "gui/skins/SkinFactory.h"

#include <gtest/gtest.h>

using gui_testing::Thing;
using platform::create;

namespace {

/// Kinds of skins that the view sorts into layers.
class BackSkin : public DefaultSkin {
public:
    explicit BackSkin(std::shared_ptr<Skinnable> object) : DefaultSkin(std::move(object)) {
        // The sub-canvas gives the view a second object to place for each skin of this class.
        _subCanvas = create<platform::Sprite>();
    }
};
class FrontSkin : public DefaultSkin {
public:
    using DefaultSkin::DefaultSkin;
};
/// Counts the animation requests that reach it.
class EarSkin : public DefaultSkin {
public:
    using DefaultSkin::DefaultSkin;
    // Does not call the base, so a request does nothing but raise the count.
    void playAnimation(int) override { ++heard; }
    int heard = 0;
};

/// A view that registers a layer for the sub-canvases of back skins before its set-up, as the arena view does.
class LayeredView : public SkinsView {
public:
    LayeredView(std::shared_ptr<Model> model, std::shared_ptr<StateContainer> registry)
        : SkinsView(std::move(model), create<Controller>(), std::move(registry)) {
        // The true asks for the sub-canvases of the class; the call without it, made for FrontSkin
        // further down, takes the skins themselves.
        backSubCanvases = addSpecialtyCanvas<BackSkin>(true);
    }
    std::shared_ptr<platform::Sprite> backSubCanvases;
};

class SkinsViewTest : public gui_testing::HubTest {
public:
    ~SkinsViewTest() override { SkinFactory::reset(); }

protected:
    SkinsViewTest() {
        SkinFactory::registerSkin<BackSkin>("BackSkin");
        SkinFactory::registerSkin<FrontSkin>("FrontSkin");
        SkinFactory::registerSkin<EarSkin>("EarSkin");
        // Without this relay the view would not learn of objects that join or leave the registry
        // after its set-up.
        for (const char* type : {GameEvent::NEW_SKINNABLE, GameEvent::DESTROY_SKINNABLE})
            relayEvents(*registry, type, model);
    }

    // The tag names the registered skin class, so add("EarSkin") ends with an EarSkin in the view.
    std::shared_ptr<Thing> add(const char* tag) {
        auto thing = create<Thing>(10, 10, tag);
        registry->add(thing);
        return thing;
    }
    static bool holds(const platform::DisplayObjectContainer& layer,
                      const std::shared_ptr<platform::DisplayObject>& o) {
        return layer.getChildIndex(*o) != -1;
    }

    std::shared_ptr<Model> model = create<Model>();
    std::shared_ptr<StateContainer> registry = create<StateContainer>();
};

TEST_F(SkinsViewTest, KeepsOneSkinPerObjectOfTheRegistry) {
    auto before = add("DefaultSkin");
    auto view = create<SkinsView>(model, create<Controller>(), registry);
    ASSERT_TRUE(view->getSkin(*before)) << "objects already held get skins at set-up";
    auto thing = add("EarSkin");
    const auto skin = std::dynamic_pointer_cast<EarSkin>(view->getSkin(*thing));
    ASSERT_TRUE(skin);
    // Index 0 belongs to the skin made at set-up, so the new one stacks above it.
    EXPECT_EQ(view->skinCanvas()->getChildIndex(*skin), 1);

    // Announced again: a new skin on top, and only it hears the object's animation requests.
    GameEvent again(GameEvent::NEW_SKINNABLE);
    // Sent straight to the model, so the view hears of the object a second time without a change
    // in the registry.
    again.skinnable = thing;
    model->dispatchEvent(again);
    const auto replacement = std::dynamic_pointer_cast<EarSkin>(view->getSkin(*thing));
    ASSERT_TRUE(replacement);
    EXPECT_NE(replacement, skin);
    EXPECT_FALSE(holds(*view->skinCanvas(), skin));
    EXPECT_EQ(view->skinCanvas()->getChildIndex(*replacement), 1);
    thing->playAnimation(3);
    // The old skin is still held here, so a listener it had left on the object would show up as a
    // count.
    EXPECT_EQ(skin->heard, 0);
    EXPECT_EQ(replacement->heard, 1);
    EXPECT_EQ(view->skinCount(), 2u);

    // The removal reaches the view through the relay and has to undo three things: the entry for
    // the object, the listener on it and the skin's place in the layer.
    registry->remove(thing);
    EXPECT_FALSE(view->getSkin(*thing));
    EXPECT_FALSE(thing->hasEventListener(UiEvent::PLAY_ANIMATION));
    EXPECT_EQ(view->skinCanvas()->numChildren(), 1);

    // Objects the view never saw, or saw leave, change nothing.
    view->removeSkinnable(thing);
    view->removeSkinnable(create<Thing>());
    EXPECT_EQ(view->skinCount(), 1u);
}

TEST_F(SkinsViewTest, SortsSkinsAndSubCanvasesIntoLayers) {
    auto view = create<LayeredView>(model, registry);
    // Held by reference, so the layer added later shows up in it as child 2.
    const auto& canvas = *view->canvas();
    ASSERT_EQ(canvas.numChildren(), 2);
    EXPECT_EQ(canvas.getChildAt(0), view->backSubCanvases) << "early layers lie below the default layer";
    EXPECT_EQ(canvas.getChildAt(1), view->skinCanvas());

    auto back = add("BackSkin");
    auto front = add("FrontSkin");
    const auto backSkin = view->getSkin(*back);
    // The skin itself stays in the default layer; just its sub-canvas goes to the early one.
    EXPECT_TRUE(holds(*view->skinCanvas(), backSkin));
    EXPECT_TRUE(holds(*view->backSubCanvases, backSkin->subCanvas()));

    // A later layer takes over the skins of its class at once, on top of the others.
    const auto frontLayer = view->addSpecialtyCanvas<FrontSkin>();
    EXPECT_EQ(canvas.getChildAt(2), frontLayer);
    EXPECT_TRUE(holds(*frontLayer, view->getSkin(*front)));
    EXPECT_TRUE(holds(*view->skinCanvas(), backSkin));

    registry->remove(back);
    registry->remove(front);
    EXPECT_EQ(view->backSubCanvases->numChildren(), 0);
    EXPECT_EQ(view->skinCanvas()->numChildren(), 0);
    EXPECT_EQ(frontLayer->numChildren(), 0);
}

TEST_F(SkinsViewTest, SubCanvasWithoutALayerGoesAboveItsSkin) {
    auto view = create<SkinsView>(model, create<Controller>(), registry);
    auto back = add("BackSkin");
    const auto skin = view->getSkin(*back);
    const auto& layer = *view->skinCanvas();
    EXPECT_EQ(layer.getChildIndex(*skin), 0);
    EXPECT_EQ(layer.getChildIndex(*skin->subCanvas()), 1);
    // Skin and sub-canvas share one layer here, and removing the object must take out both.
    registry->remove(back);
    EXPECT_EQ(layer.numChildren(), 0);
}

TEST_F(SkinsViewTest, ResetRebuildsFromTheRegistryInItsOrder) {
    auto view = create<SkinsView>(model, create<Controller>(), registry);
    auto first = add("FrontSkin");
    auto second = add("DefaultSkin");
    // Holding the old skin keeps its address from being reused, so the inequality below can only
    // mean a new skin.
    const auto oldSkin = view->getSkin(*first);
    // Moving an object to the top of the registry changes the order the rebuilt skins stack in.
    registry->remove(first);
    registry->add(first);
    // The view now lacks `second` while the registry still lists it, in the order second, first. A
    // count of 2 after the reset therefore proves that the skins come from the registry, and they
    // stack at 0 and 1 in that order.
    view->removeSkinnable(second);
    GameEvent reset(GameEvent::RESET);
    model->dispatchEvent(reset);
    ASSERT_EQ(view->skinCount(), 2u);
    EXPECT_NE(view->getSkin(*first), oldSkin);
    EXPECT_EQ(view->skinCanvas()->getChildIndex(*view->getSkin(*second)), 0);
    EXPECT_EQ(view->skinCanvas()->getChildIndex(*view->getSkin(*first)), 1);

    registry->reset();
    // Called directly this time: an emptied registry must leave no skins behind.
    view->reset();
    EXPECT_EQ(view->skinCount(), 0u);
    EXPECT_EQ(view->skinCanvas()->numChildren(), 0);
}

TEST_F(SkinsViewTest, UpdateMovesSkinsAndRedrawsResizedOnes) {
    auto view = create<SkinsView>(model, create<Controller>(), registry);
    auto thing = add("DefaultSkin");
    const auto skin = view->getSkin(*thing);
    // Kept to tell by identity whether an update redrew the skin: a move must keep this child, a
    // resize must replace it.
    const auto drawing = skin->getChildAt(0);
    thing->moveTo({100, 50}, 1);
    view->update();
    EXPECT_EQ(skin->x, 100);
    EXPECT_EQ(skin->rotation, 1);
    EXPECT_EQ(skin->getChildAt(0), drawing);
    thing->resize(30, 10);
    view->update();
    EXPECT_NE(skin->getChildAt(0), drawing);
    // The drawing is twice as wide as the 30 passed to `resize`.
    EXPECT_EQ(skin->getChildAt(0)->width(), 60);
}

TEST_F(SkinsViewTest, CentreOfTheStageInWorldPoints) {
    auto view = create<SkinsView>(model, create<Controller>(), registry);
    view->moveScreenTo({-520, -230});
    view->zoomScreen(1.25);
    // The screen is both shifted and zoomed, so the result must undo the two together to come out
    // in world points.
    EXPECT_NEAR(view->hackPos2().x, 1000, 1e-9);
    EXPECT_NEAR(view->hackPos2().y, 500, 1e-9);
}

/// A controller that holds its view, as the arena's does.
struct HoldingController : Controller {
    std::shared_ptr<SkinsView> view;
};

TEST_F(SkinsViewTest, AControllerHoldingItsViewIsNotKeptAliveByIt) {
    auto controller = create<HoldingController>();
    controller->view = create<SkinsView>(model, controller, registry);
    const std::weak_ptr<SkinsView> view = controller->view;
    const std::weak_ptr<HoldingController> weak = controller;
    // This drops the last strong pointer outside the pair. Had the view owned its controller, the
    // two would keep each other alive; the view must also not be owned by the model or registry,
    // which are still alive here.
    controller.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(view.expired());
}

} // namespace
