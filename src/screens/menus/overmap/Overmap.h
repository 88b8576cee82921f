#pragma once

#include "core/Character.h"
#include "screens/StageMenu.h"

#include <memory>
#include <vector>

class Avatar;
class MapPip;

/// A world's map, between the main menu and play: a painted path of pips (start, one per level, end) with the
/// avatar on the current one. Clicking a pip walks there and starts it; the direction keys walk along the path and
/// the start keys start the pip the avatar stands on. The start and end pips lead to the neighbouring worlds, or to
/// the intro and outro. The back button returns to the main menu.
class Overmap : public StageMenu {
public:
    Overmap(int worldId = 0, const Character* character = nullptr, bool fromLaterWorld = false,
            bool fromPreviousWorld = false);

    ScreenKind kind() const override { return ScreenKind::Overmap; }
    void start() override;
    void playOutro(const std::shared_ptr<Menu>& nextMenu) override;
    void unload() override;

    int worldId;
    const Character* character;

    std::shared_ptr<MapPip> getPip(int index) const;
    const std::vector<std::shared_ptr<MapPip>>& pips() const { return _pips; }
    const std::shared_ptr<Avatar>& avatar() const { return _avatar; }
    const std::shared_ptr<platform::clips::Clip>& worldGfx() const { return _worldGfx; }
    const std::shared_ptr<platform::clips::Clip>& levelToPlayHint() const { return _levelToPlayHint; }

    void startMovingToPip(const std::shared_ptr<MapPip>& pip, bool startOnArrival = false);
    void startLevel(const std::shared_ptr<MapPip>& pip);
    void moveToward(platform::Vec2 direction);

protected:
    void setUp() override;
    void keyDown(platform::KeyboardEvent& e) override;

private:
    void updateIslands();
    void buildPips();
    void placeHint();
    /// Whether a dialog lies over the map (notices do not count).
    static bool dialogShowing();

    bool _fromLaterWorld, _fromPreviousWorld;
    std::shared_ptr<Avatar> _avatar;
    std::vector<std::shared_ptr<MapPip>> _pips;
    std::shared_ptr<platform::clips::Clip> _worldGfx;
    std::shared_ptr<platform::clips::Clip> _levelToPlayHint;
};
