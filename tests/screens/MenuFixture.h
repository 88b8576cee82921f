#pragma once

#include "OffscreenGl.h"
#include "ScreenFixture.h"
#include "core/Config.h"
#include "core/cookies/CookieManager.h"
#include "core/cookies/GameCookie.h"
#include "platform/base/Singletons.h"
#include "platform/clips/ClipGpuRenderer.h"
#include "platform/clips/Fonts.h"
#include "screens/GameCookieProgress.h"
#include "screens/menus/MenuHooks.h"
#include "screens/menus/MenuSounds.h"
#include "world/levels/LevelList.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace screens_test {

/// A level-play screen that says which level it plays, for the in-game menu.
class FakePlayScreen : public FakeGpuScreen {
public:
    explicit FakePlayScreen(std::optional<LoadedLevel> level)
        : FakeGpuScreen(ScreenKind::Game), level(std::move(level)) {}
    std::optional<LoadedLevel> playedLevel() const override { return level; }
    std::optional<LoadedLevel> level;
};

/// The real menus over the screen manager, drawn from the baked clips, on a save folder of their own. Sounds are
/// recorded by name; pointer clicks go in where the window's do.
struct MenuFixture : ScreenFixture {
    std::filesystem::path folder;
    std::vector<std::string> sounds;
    int exits = 0;

    MenuFixture() {
        folder = std::filesystem::temp_directory_path() / ("menus-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Config::resetVariables();
        CookieManager::setFolder(folder);
        clips = std::make_unique<platform::clips::ClipLibrary>(std::string(GAME_DIR) + "/clips");
        ScreenClips::setLibrary(clips.get());
        platform::clips::Fonts::setFolder(std::filesystem::path(GAME_DIR) / "fonts");
        stage->setSize({960, 540});
        GameCookie::i().setLevelIds([](int world) { return LevelList::i().getLevelIds(world); });
        MenuSounds::setPlayer([this](std::string_view name) { sounds.emplace_back(name); });
        MenuHooks::exitApplication = [this] {
            ++exits;
            return true;
        };
        GameCookie::i().setPlayedIntro(true, Character::FIREBALL);
        GameCookie::i().setPlayedIntro(true, Character::DART);
    }
    ~MenuFixture() {
        MenuHooks::exitApplication = {};
        MenuSounds::setPlayer({});
        MenuManager::reset();
        platform::Singletons::destroyAll();
        CookieManager::setFolder({});
        Config::resetVariables();
        std::filesystem::remove_all(folder);
    }

    MenuManager::Setup menuSetup() {
        auto s = setup();
        MenuHooks::registerScreens(s.factories);
        s.factories.set(ScreenKind::Game, [this](const ScreenArgs& args) {
            return keep(ScreenKind::Game, args, platform::create<FakePlayScreen>(args.level));
        });
        s.progress = std::make_shared<GameCookieProgress>();
        return s;
    }
    /// Starts on the main menu.
    void startMenus() {
        manager = MenuManager::create(menuSetup());
        settle();
        MenuManager::showMain();
        settle();
    }
    /// A click on the middle of a clip, as the pointer gives it.
    bool click(const std::shared_ptr<platform::clips::Clip>& clip) {
        if (!clip || !clip->stage())
            return false;
        const auto box = clip->bounds(nullptr);
        const platform::Vec2 at{box.x + box.width / 2, box.y + box.height / 2};
        stage->pointerMove(at);
        stage->pointerDown(at);
        stage->pointerUp(at);
        frame();
        return true;
    }
    void settleAll() {
        settle();
        frames(4);
        settle();
    }
};

/// Draws the native stage as the game does, for looking at a screen.
struct MenuPicture {
    testing_support::OffscreenGl gl{960, 540};
    platform::clips::ClipGpuRenderer renderer;
    explicit MenuPicture(const std::shared_ptr<platform::clips::NativeStage>& stage) : renderer(stage) {}
    /// The picture; saved under `savedAs` in the temporary folder when MARROWICK_SAVE_PICTURES is set, for a look.
    platform::Bitmap take(const std::string& savedAs = {}) {
        renderer.render(960, 540);
        if (!savedAs.empty() && std::getenv("MARROWICK_SAVE_PICTURES"))
            gl.savePng((std::filesystem::temp_directory_path() / savedAs).string());
        return gl.readPixels();
    }
    /// A pixel as (red, green, blue).
    static std::array<int, 3> rgb(const platform::Bitmap& picture, int x, int y) {
        const auto pixel = picture.at(x, y);
        return {int(pixel >> 24), int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF)};
    }
};

} // namespace screens_test
