/*
 * Checks how graphics options resolve from the rendering mode, the player's overrides and
 * automatic lowerings. Each option has two readings: the plain one, and one that also counts
 * temporary lowerings. The fixture adds listeners and sets the mode, snapshots the options into a
 * map, and the tests compare that map with an expected table. The store is a singleton on a save
 * folder, so a restart in mid-test stands for a new run that sees just what was written to disk.
 */
#include "core/cookies/GraphicsCookie.h"

#include "SaveFolder.h"
#include "core/events/OptionsEvent.h"

#include <gtest/gtest.h>

#include <map>

using cookietest::SaveFolder;
using G = GraphicsCookie;

namespace {

// The listeners capture this fixture. The base TearDown destroys the singletons while the fixture
// still lives, so the recorded list is there for as long as they can fire.
class GraphicsCookieTest : public SaveFolder {
protected:
    /// The store as the GPU root leaves it at start, with every option event recorded.
    GraphicsCookie& startedIn(bool softwareMode) {
        // Listeners go on before the mode is set, so events raised by that change would be
        // recorded too. A test that wants only later events clears the list first.
        auto& graphics = GraphicsCookie::i();
        for (const char* type :
             {OptionsEvent::PARALAX_CHANGED, OptionsEvent::WAVING_GRASS_CHANGED, OptionsEvent::GROUND_DECOR_CHANGED,
              OptionsEvent::ANY_PARTICLES_CHANGED, OptionsEvent::SHOW_UI_CHANGED, OptionsEvent::SHOW_TIME_CHANGED,
              OptionsEvent::PARTICLES_CHANGED})
            graphics.addEventListener(type, [this](platform::Event& event) {
                // The cast relies on the types registered here being sent as OptionsEvent objects.
                // An option switched off is recorded as text such as "paralaxChanged=0".
                events.push_back(event.type() + "=" + (static_cast<OptionsEvent&>(event).newVal ? "1" : "0"));
            });
        graphics.setSoftwareMode(softwareMode);
        return graphics;
    }
    // Walks the store's own option list, so an option added there but not to the expected table
    // makes the comparisons fail. It asks for the singleton anew, which keeps it valid after a
    // restart.
    std::map<std::string, bool> effective(bool checkForTemp = false) {
        std::map<std::string, bool> values;
        for (const char* option : G::GRAPHICS_OPTIONS)
            values[option] = G::i().getOption(option, checkForTemp);
        return values;
    }

    std::vector<std::string> events;
};

using Options = std::map<std::string, bool>;

const Options ALL_ON_GPU = {{G::PARALAXING, true},     {G::WAVING_SHADER, true}, {G::GROUND_DECOR, true},
                            {G::FULL_PARTICLES, true}, {G::ANY_PARTICLES, true}, {G::SHOW_UI, true},
                            {G::SHOW_TIME, false}};

// Takes the table by value, so the shared constant stays as it is and the result can be changed
// further.
Options with(Options options, std::initializer_list<std::pair<const char*, bool>> changes) {
    for (const auto& [option, value] : changes)
        options[option] = value;
    return options;
}

} // namespace

TEST_F(GraphicsCookieTest, ANewStoreSuitsTheRenderingMode) {
    const struct {
        bool software;
        Options options;
    } cases[] = {
        {false, ALL_ON_GPU},
        {true, with(ALL_ON_GPU, {{G::PARALAXING, false}, {G::WAVING_SHADER, false}, {G::FULL_PARTICLES, false}})},
    };
    for (const auto& [software, options] : cases) {
        startedIn(software);
        EXPECT_EQ(effective(), options) << software;
        EXPECT_EQ(effective(true), options) << software;
        // The store closes before its folder is removed. The software case then starts from an
        // empty disk and cannot inherit anything from the GPU case.
        restart();
        std::filesystem::remove_all(folder);
    }
    EXPECT_EQ(log.errorCount(), 0);
}

// Lowerings made with false touch only the reading that counts temporary values. One call turns
// off one option: first the waving, and after three calls also the paralax and the full particles.
TEST_F(GraphicsCookieTest, LoweringsLastOneLevelAndSkipOptionsThePlayerSet) {
    auto& graphics = startedIn(false);
    graphics.resetTempOptions();
    events.clear();
    graphics.lowerGraphicsSettings(false);
    EXPECT_EQ(effective(true), with(ALL_ON_GPU, {{G::WAVING_SHADER, false}}));
    graphics.lowerGraphicsSettings(false);
    graphics.lowerGraphicsSettings(false);
    EXPECT_EQ(effective(true),
              with(ALL_ON_GPU, {{G::WAVING_SHADER, false}, {G::PARALAXING, false}, {G::FULL_PARTICLES, false}}));
    // Readers that follow the events saw two of them; the particle count is read from the table each time.
    EXPECT_EQ(events, (std::vector<std::string>{"wavingGrassChanged=0", "paralaxChanged=0"}));
    EXPECT_EQ(effective(), ALL_ON_GPU);

    // Particles and ground decoration are on by the player's own choice, and stay on.
    graphics.lowerGraphicsSettings(false);
    EXPECT_TRUE(graphics.getOption(G::ANY_PARTICLES, true));
    EXPECT_TRUE(graphics.getOption(G::GROUND_DECOR, true));

    graphics.resetTempOptions();
    EXPECT_EQ(effective(true), ALL_ON_GPU);

    // An explicit ON takes paralax out of reach, while AUTO makes the particles available for
    // lowering. The same three calls now turn off waving, full particles and then particles
    // altogether.
    graphics.setUserOverride(G::PARALAXING, G::OVERRIDE_ON);
    graphics.setUserOverride(G::ANY_PARTICLES, G::OVERRIDE_AUTO);
    for (int lowering = 0; lowering < 3; ++lowering)
        graphics.lowerGraphicsSettings(false);
    EXPECT_EQ(effective(true),
              with(ALL_ON_GPU, {{G::WAVING_SHADER, false}, {G::FULL_PARTICLES, false}, {G::ANY_PARTICLES, false}}));

    // The temporary values are gone after the restart, and the AUTO particles resolve to on again.
    // The reference taken at the top must not be used from here on.
    restart();
    EXPECT_EQ(effective(true), ALL_ON_GPU);
}

TEST_F(GraphicsCookieTest, AKeptLoweringHoldsUntilTheRenderingModeChanges) {
    // With true the lowering is kept: it shows in the plain reading as well and is still there in
    // the next run.
    startedIn(false).lowerGraphicsSettings(true);
    EXPECT_FALSE(G::i().getOption(G::WAVING_SHADER, true));
    EXPECT_FALSE(G::i().getOption(G::WAVING_SHADER));

    restart();
    startedIn(false);
    EXPECT_EQ(effective(), with(ALL_ON_GPU, {{G::WAVING_SHADER, false}}));
    // The runs go GPU lowered, GPU still lowered, software, GPU. Passing through software mode
    // drops the kept lowering, so the last run has the waving back.
    restart();
    startedIn(true);
    restart();
    startedIn(false);
    EXPECT_EQ(effective(), ALL_ON_GPU);
}

TEST_F(GraphicsCookieTest, ConstrainedModeTurnsTheWavingOff) {
    auto& graphics = startedIn(false);
    graphics.setUserOverride(G::WAVING_SHADER, G::OVERRIDE_ON);
    // This flag outranks even the player's explicit ON, in both readings, and leaves the paralax
    // alone.
    Config::constrainedMode = true;
    EXPECT_FALSE(graphics.getOption(G::WAVING_SHADER));
    EXPECT_FALSE(graphics.getOption(G::WAVING_SHADER, true));
    EXPECT_TRUE(graphics.getOption(G::PARALAXING));
}

TEST_F(GraphicsCookieTest, ClearingKeepsThisRunsValuesAndAnOddChoiceIsOff) {
    {
        // The inner block closes the planted store before GraphicsCookie opens the same name. The
        // 7 matches no override and is logged and read as off; text where a number belongs is read
        // as AUTO.
        platform::KeyValueStore planted(folder, "Marrowick_graphics", platform::Durability::Full);
        planted.setInt(G::SHOW_UI, 7);
        planted.setString(G::PARALAXING, "0");
    }
    auto& graphics = startedIn(false);
    EXPECT_FALSE(graphics.getOption(G::SHOW_UI));
    EXPECT_NE(log.errors().find("Unexpected userOverride value: 7"), std::string::npos);
    EXPECT_EQ(graphics.getUserOverride(G::PARALAXING), G::OVERRIDE_AUTO);

    graphics.setUserOverride(G::SHOW_TIME, G::OVERRIDE_ON);
    graphics.setUserOverride(G::GROUND_DECOR, G::OVERRIDE_OFF);
    // Clearing puts the overrides back to their defaults at once, but the resolved options keep
    // this run's values. The two readings therefore disagree until the restart, after which the
    // defaults apply, also to the planted 7.
    graphics.deleteCookie();
    EXPECT_EQ(graphics.getUserOverride(G::SHOW_TIME), G::OVERRIDE_OFF);
    EXPECT_EQ(graphics.getUserOverride(G::GROUND_DECOR), G::OVERRIDE_ON);
    EXPECT_TRUE(graphics.getOption(G::SHOW_TIME));
    EXPECT_FALSE(graphics.getOption(G::GROUND_DECOR));
    restart();
    EXPECT_FALSE(G::i().getOption(G::SHOW_TIME));
    EXPECT_TRUE(G::i().getOption(G::GROUND_DECOR));
    EXPECT_TRUE(G::i().getOption(G::SHOW_UI));
}
