#pragma once

#include "gui/skins/MovableSkin.h"
#include "gui/skins/Skin.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Image.h"
#include "platform/scene/TiledImage.h"

#include <functional>
#include <memory>
#include <optional>

class Gib;
class GrapplingHook;
class Shockwave;
class OverviewAnchor;
class QuibTooltip;

namespace platform::clips {
class Clip;
}

/// A piece of debris from a destroyed target.
class GibSkin : public Skin {
public:
    explicit GibSkin(std::shared_ptr<Gib> gib);

protected:
    void draw() override;
};

/// A ring where a target died: it grows fast and slows, to about 600 pixels, as it fades out over its 30 ticks.
class ShockwaveSkin : public Skin {
public:
    static constexpr double SHOCKWAVE_SIZE = 600;

    explicit ShockwaveSkin(std::shared_ptr<Shockwave> shockwave);

    void update() override;

    const std::shared_ptr<platform::Image>& ring() const { return _ring; }

protected:
    void draw() override;

    std::shared_ptr<Shockwave> _shockwave;
    std::shared_ptr<platform::Image> _ring;
};

/// The grappling hook on its rope: the rope spans from the shell to the hook, and the hook's picture reaches 20
/// pixels beyond the point where it flies or holds, pointing away from the shell. A hook that flies out of reach
/// loses its rope over 250 ms; a released one fades where it hangs, neither moving nor turning.
class GrapplingHookSkin : public Skin {
public:
    static constexpr double ROPE_HEIGHT = 10;
    static constexpr double HOOK_SIZE = 100;
    /// How far the hook's picture reaches beyond the hook.
    static constexpr double HOOK_REACH = 20;
    static constexpr double ROPE_FADE_MILLIS = 250;

    explicit GrapplingHookSkin(std::shared_ptr<GrapplingHook> hook);

    void update() override;

    const std::shared_ptr<platform::TiledImage>& rope() const { return _rope; }
    const std::shared_ptr<platform::Image>& hook() const { return _hook; }

protected:
    void draw() override;

    std::shared_ptr<GrapplingHook> _grapplingHook;
    std::shared_ptr<platform::TiledImage> _rope;
    std::shared_ptr<platform::Image> _hook;
    bool _ropeFaded = false;
    std::optional<platform::Vec2> _lastShellPos;

private:
    /// The arena's shell's position, remembered for when the shell is gone.
    std::optional<platform::Vec2> shellPosition();
};

/// The editor's marker of where a level's overview flight starts: the camera icon at its authored size with its
/// corner at the marker's, and a tooltip that keeps quiet while a mouse button is held.
class OverviewAnchorSkin : public MovableSkin {
public:
    static constexpr const char* TOOLTIP = "Staring point for intro 'flyover'";
    static constexpr const char* ICON = "SprCameraIcon";

    explicit OverviewAnchorSkin(std::shared_ptr<OverviewAnchor> anchor);

    /// Where the icon's authored art comes from; the screens' clip library, once the application plugs it in.
    static std::function<std::shared_ptr<platform::clips::Clip>()>& iconSource();

    void update() override;
    void dispose() override;

    const std::shared_ptr<platform::Image>& icon() const { return _icon; }
    const std::shared_ptr<QuibTooltip>& tooltip() const { return _tooltip; }

protected:
    void setUp() override;
    void draw() override;
    void mouseUp(platform::Event& event);
    void mouseDown(platform::Event& event);

    std::shared_ptr<platform::Image> _icon;
    std::shared_ptr<QuibTooltip> _tooltip;

private:
    void placeIcon();
};
