/*
 * Checks the factory that turns a kind's name into a decal, then how placed decals behave when a
 * shell meets them in a running arena. The registry of kinds, the external configuration and the
 * sound service are shared by the whole process, so a test must set up what it needs and not count
 * on what an earlier one left. An arena test starts a run, registers kinds, places decals and
 * shells, then advances tick by tick and reads the state back. Positions are in pixels with y
 * growing downwards, while body velocities are in metres per second.
 */
#include "ArenaRun.h"
#include "LogCapture.h"
#include "core/events/UiEvent.h"
#include "world/blocks/decals/Coins.h"
#include "world/blocks/decals/Critters.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/blocks/decals/ForceFields.h"
#include "world/blocks/decals/Hazards.h"
#include "world/blocks/levelBlocks/TriggeredDoor.h"
#include "world/levels/ExternalConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numbers>

using namespace worldtest;
using platform::Vec2;

namespace {

constexpr double PI = std::numbers::pi;

/// A folder of its own with a graphics configuration of three kinds and, when asked, the main atlas's manifest.
class ConfigFolder {
public:
    // The seed and the suffix go into the folder's name, so the variants with and without a
    // manifest never share files. The manifest lies beside Config.xml, although load() hands over
    // the path of Config.xml alone.
    explicit ConfigFolder(bool withManifest) {
        folder = std::filesystem::temp_directory_path() /
                 ("decal-kinds-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  (withManifest ? "-atlas" : "-plain"));
        std::filesystem::create_directories(folder);
        write("Config.xml", R"(<config><textures><decals>
              <decal name="Wind" width="40" behindGround="true"/>
              <decal name="Rock" width="50" pulses="true"/>
              <decal name="Eye1" width="40"/>
            </decals></textures></config>)");
        if (withManifest)
            // The wind's picture is trimmed from a 128 x 64 frame; the rock's is whole; the eye is missing.
            write(ExternalConfig::MAIN_ATLAS_MANIFESTS[0], R"(<TextureAtlas imagePath="MainAtlas2048.png">
              <SubTexture name="decals/TexWind" x="0" y="0" width="100" height="60" frameX="-14" frameY="-2"
                          frameWidth="128" frameHeight="64"/>
              <SubTexture name="decals/TexRock" x="0" y="70" width="50" height="100"/>
            </TextureAtlas>)");
    }
    // The error_code overload keeps a failed removal from throwing out of a destructor. Resetting
    // both the configuration and the factory matters because they outlive this object and would
    // carry its three kinds into the next test.
    ~ConfigFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        ExternalConfig::i().reset();
        DecalFactory::reset();
    }
    // A copy would delete the folder on its own destruction while the other object still relied on
    // it.
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

    void load() const { ExternalConfig::i().load(folder / "Config.xml"); }

    std::filesystem::path folder;

private:
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before load() reads it.
    void write(const std::string& name, const std::string& text) const { std::ofstream(folder / name) << text; }
};

/// Registers by hand the kinds these tests place, each of half-width 50.
void registerKinds() {
    // The reset comes first so that the registry holds exactly these nine kinds, whatever was
    // registered before.
    DecalFactory::reset();
    for (const char* name : {"CoinSmall", "CoinLarge", "Rock", "BlueBrambles", "BlueFlames", "Wind", "Repulsor",
                             "BallSpinner", "LittleGuy"})
        DecalFactory::addDecal(name, 50, false, false, false, false);
}

/// A decal of the kind, placed in the running arena with a body.
template <class Kind>
std::shared_ptr<Kind> place(const std::string& name, Vec2 pos, double width = Decal::KIND_SIZE,
                            double height = Decal::KIND_SIZE, double rotation = 0) {
    // The cast gives null both for an unknown name and for a name whose decal is of another class.
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and null goes back to the caller.
    auto decal = std::dynamic_pointer_cast<Kind>(DecalFactory::buildDecal(name, pos, width, height, rotation));
    EXPECT_TRUE(decal) << name;
    if (decal) {
        ArenaRun::arena().add(decal);
        decal->create();
    }
    return decal;
}

// The body exists only after create(), so the velocity has to be set after it. The returned
// pointer lets a test remove the shell again before the next case.
std::shared_ptr<Shell> shellAt(Vec2 pos, Vec2 velocity) {
    auto shell = platform::create<Shell>(pos, 0.0);
    shell->create();
    shell->body()->setLinearVelocity(velocity);
    ArenaRun::arena().add(shell);
    return shell;
}

/// The sounds played, in order.
std::shared_ptr<std::vector<std::string>> hearSounds() {
    // The callback holds its own share of the list, so a sound played after the test has dropped
    // its pointer still has somewhere to go.
    auto heard = std::make_shared<std::vector<std::string>>();
    WorldServices::i().playSound = [heard](const std::string& name) { heard->push_back(name); };
    return heard;
}

int count(const std::vector<std::string>& heard, const std::string& name) {
    return static_cast<int>(std::count(heard.begin(), heard.end(), name));
}

} // namespace

TEST(DecalFactory, RegistersTheConfigurationsKindsOnceReadWithTheirPicturesProportions) {
    // Height -1 follows the picture's frame where the manifest gives one, and the width where it does not.
    const struct {
        // Wind is 40 wide and its frame is 128 x 64, so its height is 40 * 64 / 128 = 20; the
        // trimmed 100 x 60 would give 24 instead. Rock is 50 wide with a 50 x 100 picture, which
        // gives 100. Eye1 has no entry in the manifest and stays square at 40.
        bool withManifest;
        const char* name;
        double height;
    } cases[] = {{true, "Wind", 20},  {true, "Rock", 100}, {true, "Eye1", 40},
                 {false, "Wind", 40}, {false, "Rock", 50}, {false, "Eye1", 40}};
    for (const auto& c : cases) {
        DecalFactory::reset();
        ConfigFolder config(c.withManifest);
        config.load();
        // No size is passed here, so both width and height come from the registered kind.
        const auto decal = DecalFactory::buildDecal(c.name, {0, 0});
        ASSERT_TRUE(decal) << c.name;
        EXPECT_EQ(decal->height(), c.height) << c.name << " " << c.withManifest;
        // Explicit heights stand.
        EXPECT_EQ(DecalFactory::buildDecal(c.name, {0, 0}, 40, 7)->height(), 7);
    }
    ConfigFolder config(false);
    config.load();
    ASSERT_TRUE(DecalFactory::decalInfos());
    ASSERT_EQ(DecalFactory::decalInfos()->size(), 3u);
    EXPECT_EQ(DecalFactory::info("Rock")->width, 50);
    EXPECT_TRUE(DecalFactory::info("Rock")->pulses);
    EXPECT_TRUE(DecalFactory::info("Wind")->behindGround);
    // Kinds given by hand stand until the configuration is read again, which brings its own kinds back.
    DecalFactory::reset();
    // The count of one below shows that a kind added by hand is not mixed with those of the
    // configuration, which is still loaded. The later load() then drops Mouth1 and brings back the
    // three.
    DecalFactory::addDecal("Mouth1", 30, false, false, false, false);
    EXPECT_EQ(DecalFactory::decalInfos()->size(), 1u);
    config.load();
    EXPECT_EQ(DecalFactory::info("Mouth1"), nullptr);
    EXPECT_EQ(DecalFactory::decalInfos()->size(), 3u);
}

TEST(DecalFactory, AnUnknownKindIsLoggedAndGivesNone) {
    registerKinds();
    // The capture must exist before the factory is called, or the message would be missed.
    testing_support::LogCapture log;
    EXPECT_EQ(DecalFactory::buildDecal("Mouth1", {0, 0}), nullptr);
    EXPECT_NE(log.errors().find("Unrecognised Decal Name: Mouth1"), std::string::npos);
    DecalFactory::reset();
}

TEST(Stars, AStarOfNoSizeIsStillCollectedByTheShellPassingOverIt) {
    ArenaRun run;
    registerKinds();
    ArenaRun::arena().world().setGravity({0, 0});
    for (const double size : {0.0, 60.0}) {
        // The stars stand at x 0 and x 600, and each shell starts 100 pixels to the left of its
        // star, at -100 and 500. Without a fixture the star could report no contact, hence the
        // fixture check for size zero.
        auto star = place<LargeCoin>("CoinLarge", {static_cast<double>(size) * 10, 0}, size, size);
        ASSERT_EQ(star->fixtures().size(), 1u) << size;
        auto shell = shellAt({size * 10 - 100, 0}, {10, 0});
        run.ticks(20);
        EXPECT_TRUE(star->isCollected) << size;
        // The shell is still flying right, towards the place of the next star, so it is taken out
        // before the second case.
        ArenaRun::arena().remove(shell);
    }
    DecalFactory::reset();
}

TEST(Rock, BreaksOnceWhenTheShellStrikesItAndAgainAtTheFirstUpdateAfterAReset) {
    registerKinds();
    ArenaLevel level;
    level.cannon = cannonAt({0, 0}, 0);
    // The rock goes in through the level's own list instead of place(), so the arena's block
    // manager owns its life cycle, which the reset below depends on. The test's pointer keeps the
    // rock alive after it has left the blocks.
    auto rock = std::dynamic_pointer_cast<Rock>(DecalFactory::buildDecal("Rock", {200, 0}, 30, 30));
    ASSERT_TRUE(rock);
    level.decals = {{rock, nullptr, false}};
    ArenaRun run(level);
    const auto heard = hearSounds();
    auto& state = ArenaRun::arena();
    run.launch();
    run.ticks(20);
    EXPECT_TRUE(rock->isKilled());
    EXPECT_EQ(rock->body(), nullptr);
    EXPECT_EQ(count(*heard, "hitRock"), 1);
    // The list is copied once so that begin() and end() belong to the same container.
    const auto blocks = state.blockManager()->blockz();
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), rock), 0);

    // The reset is followed by create(), which gives the rock a new body. No shell is launched
    // this time: the single tick alone breaks the rock again and brings the sound count from 1 to
    // 2.
    state.reset();
    state.blockManager()->create();
    ASSERT_TRUE(rock->body());
    run.tick();
    EXPECT_EQ(rock->body(), nullptr);
    EXPECT_EQ(count(*heard, "hitRock"), 2);
    DecalFactory::reset();
}

TEST(BlueBrambles, ExplodeAPlainShellAndBurnUpOnceUnderABlueFlamedOneGrowingBackAtEveryExplosion) {
    for (const bool flamed : {false, true}) {
        ArenaRun run;
        registerKinds();
        ArenaRun::arena().world().setGravity({0, 0});
        // The flames reach from x 80 to 120 and the brambles begin at x 200, so a shell starting
        // at 0 is alight before it touches them. Without flames the same flight ends in a solid
        // hit.
        auto brambles = place<BlueBrambles>("BlueBrambles", {250, 0});
        if (flamed)
            place<BlueFlames>("BlueFlames", {100, 0}, 20, 20);
        std::vector<std::string> heard;
        for (const char* type : {UiEvent::BURN_UP, UiEvent::RESET})
            brambles->addEventListener(type, [&](platform::Event& e) { heard.push_back(e.type()); });
        auto shell = shellAt({0, 0}, {10, 0});
        run.ticks(40);
        EXPECT_EQ(shell->hasHitShomethingSolid, !flamed) << flamed;
        EXPECT_EQ(brambles->burnedUp(), flamed);
        EXPECT_EQ(count(heard, UiEvent::BURN_UP), flamed ? 1 : 0);
        // The explosion is reported directly in both passes. In the plain pass nothing had burned,
        // yet RESET is still expected, so listeners must accept it without a BURN_UP before it.
        brambles->shellExploded();
        EXPECT_FALSE(brambles->burnedUp());
        EXPECT_EQ(heard.back(), UiEvent::RESET);
        DecalFactory::reset();
    }
}

TEST(ForceFields, PushTheShellAsTheyShould) {
    // A repulsor pushes 7 x the square root of the closeness within 200 pixels; a wind pushes 2 along its turn.
    ArenaRun run;
    registerKinds();
    auto& state = ArenaRun::arena();
    state.world().setGravity({0, 0});
    place<Repulsor>("Repulsor", {0, 0}, 20, 20);
    // At 100 pixels the closeness is 1 - 100 / 200 = 0.5 and the push 7 * sqrt(0.5), about 4.95.
    // At 200 it is zero, and so is the tolerance, so the shell there must not move at all. The
    // shells start at rest, so velocity times mass after one tick is the impulse received,
    // whatever a shell weighs.
    for (const auto& [distance, push] : {std::pair{100.0, 7 * std::sqrt(0.5)}, std::pair{200.0, 0.0}}) {
        auto shell = shellAt({distance, 0}, {0, 0});
        run.tick();
        // The shell's own damping takes its share of the tick.
        EXPECT_NEAR(shell->body()->linearVelocity().x * shell->body()->mass(), push, 0.02 * push) << distance;
        EXPECT_NEAR(shell->body()->linearVelocity().y, 0, 1e-9);
        state.remove(shell);
    }

    // At x 2000 the wind lies far outside the repulsor's 200 pixels, so nothing else pushes the
    // shell. A quarter turn takes the push from (2, 0) to (0, 2), which is downwards.
    auto wind = place<Wind>("Wind", {2000, 0}, 100, 100, PI / 2);
    EXPECT_NEAR(wind->windVector().x, 0, 1e-9);
    EXPECT_NEAR(wind->windVector().y, 2, 1e-9);
    auto shell = shellAt({2000, 0}, {0, 0});
    run.ticks(5);
    EXPECT_GT(shell->body()->linearVelocity().y, 1);
    EXPECT_NEAR(shell->body()->linearVelocity().x, 0, 1e-6);
}

TEST(BallSpinner, TurnsItsPictureOnceIn20TicksAndLetsTheShellThrough) {
    ArenaRun run;
    registerKinds();
    ArenaRun::arena().world().setGravity({0, 0});
    auto spinner = place<BallSpinner>("BallSpinner", {200, 0});
    run.ticks(20);
    // The picture's angle is not wrapped at a full turn, so it reads 2 * PI and not 0. The body
    // keeps its own angle of zero throughout.
    EXPECT_NEAR(spinner->rotation(), 2 * PI, 1e-9);
    EXPECT_NEAR(spinner->body()->angle(), 0, 1e-9);
    auto shell = shellAt({0, 0}, {10, 0});
    run.ticks(40);
    EXPECT_FALSE(shell->hasHitShomethingSolid);
    // The spinner's far edge is at 200 + 50 = 250, so passing 260 means the shell's centre went
    // right through.
    EXPECT_GT(shell->pos().x, 260);
}

TEST(LittleGuy, HopsOnTerrainAndOnAClosedDoorBigEveryThirdLanding) {
    for (const bool onDoor : {false, true}) {
        ArenaRun run;
        registerKinds();
        auto& state = ArenaRun::arena();
        if (onDoor) {
            // The door has the same place and size as the terrain box, with its top at y 80, so
            // both passes give the same floor. Its trigger is 2000 pixels up, out of reach, which
            // keeps the door shut.
            auto door = platform::create<TriggeredDoor>(Vec2{0, 100}, 200, 20, 0, false, false, 1, Vec2{0, -2000});
            state.add(door);
            door->create();
        } else {
            ArenaRun::terrainBox({0, 100}, 200, 20);
        }
        auto guy = place<LittleGuy>("LittleGuy", {0, 60}, 10);
        // The highest point of each hop, counted from its landing; the first, fourth and seventh are big hops.
        std::vector<double> rises;
        double landedAt = 0;
        // The loop runs on until the eighth landing, because the seventh hop's height is known
        // only when it has ended. The limit of 900 ticks stops it if the hopping ceases.
        for (int k = 0; k < 900 && guy->jumpCount() <= 7; ++k) {
            const int jumps = guy->jumpCount();
            run.tick();
            if (guy->jumpCount() > jumps) {
                landedAt = guy->pos().y;
                rises.push_back(0);
            } else if (!rises.empty()) {
                // The y axis points down, so the height gained is the landing position minus the
                // current one.
                rises.back() = std::max(rises.back(), landedAt - guy->pos().y);
            }
        }
        ASSERT_GE(rises.size(), 7u) << onDoor;
        double lowestBig = 1e9, highestSmall = 0;
        // Hops 0, 3 and 6 feed the minimum of the big ones, and 1, 2, 4 and 5 the maximum of the
        // small ones. Comparing these two extremes orders every big hop above every small one. An
        // eighth entry belongs to a hop that has just begun and is left out.
        for (std::size_t h = 0; h < 7; ++h)
            (h % 3 == 0 ? lowestBig : highestSmall) =
                h % 3 == 0 ? std::min(lowestBig, rises[h]) : std::max(highestSmall, rises[h]);
        EXPECT_GT(lowestBig, highestSmall) << onDoor;
        EXPECT_GT(highestSmall, 0) << onDoor;
        DecalFactory::reset();
    }
}

TEST(Coin, DodgesTheShellIn8TicksAndSinksBackIn61) {
    ArenaRun run;
    registerKinds();
    ArenaRun::arena().world().setGravity({0, 0});
    auto coin = place<Coin>("CoinSmall", {100, 0}, 20, 20);
    auto shell = shellAt({0, 0}, {10, 0});
    std::vector<double> heights;
    for (int k = 0; k < 100 && !coin->avoiding(); ++k)
        run.tick();
    ASSERT_TRUE(coin->avoiding());
    // With the shell gone, no further touch can disturb the counts that follow.
    ArenaRun::arena().remove(shell);
    int dodge = 0;
    double highest = 0;
    // The tick of the touch already lifted the coin once.
    for (dodge = 1; coin->avoiding(); ++dodge) {
        run.tick();
        highest = std::min(highest, coin->pos().y);
    }
    EXPECT_EQ(dodge, 8);
    EXPECT_NEAR(highest, -80, 1e-9);
    // This count starts at 0, unlike the dodge, because the tick that ended the dodge is already
    // counted there.
    int sink = 0;
    for (; coin->returning(); ++sink)
        run.tick();
    EXPECT_EQ(sink, 61);
    EXPECT_NEAR(coin->pos().y, 0, 1e-9);
}
