#pragma once

#include "core/Character.h"
#include "platform/base/Geometry.h"
#include "platform/clips/Clip.h"

#include <memory>
#include <string>

class Overmap;
class QuibButton;

/// One stop on a world map's path: the start pip (back a world, or the intro), one pip per level showing the
/// level's finish state by its marker, and the end pip (on a world, or the outro). Hovering shows a card with the
/// name and best time; a click walks the avatar there and starts what the pip stands for.
class MapPip : public platform::Object {
public:
    static constexpr const char* STATE_START = "start";
    static constexpr const char* STATE_END = "end";
    static constexpr const char* STATE_SANDBOX = "sandbox";
    static constexpr const char* STATE_NEVER_WON = "unwon";
    static constexpr const char* STATE_WON_NO_STARS = "incomplete";
    static constexpr const char* STATE_WON_ONE_STARS = "oneStar";
    static constexpr const char* STATE_WON_ALL_STARS = "complete";

    MapPip(std::shared_ptr<platform::clips::Clip> gfx, std::weak_ptr<Overmap> overmap, int index, int levelId,
           const Character& character, std::string fixedState = {});

    /// The pip whose card is shown, and the one card all pips share.
    static std::weak_ptr<MapPip> highlightedPip;
    static std::shared_ptr<platform::clips::Clip> fruitGfx;

    platform::Vec2 pos() const { return _pos; }
    int index() const { return _index; }
    int levelId() const { return _levelId; }
    const Character& character() const { return _character; }
    const std::string& state() const { return _state; }
    void setState(const std::string& state);
    const std::shared_ptr<platform::clips::Clip>& gfx() const { return _gfx; }

    void rollOver();
    void rollOut();
    void click(platform::clips::PointerEvent& e);

protected:
    void setUp() override;

private:
    std::shared_ptr<platform::clips::Clip> _gfx;
    std::weak_ptr<Overmap> _overmap;
    std::shared_ptr<QuibButton> _button;
    int _index;
    platform::Vec2 _pos;
    int _levelId;
    const Character& _character;
    std::string _fixedState;
    std::string _state;
};
