#pragma once

#include "gui/skins/Skin.h"

#include <memory>
#include <vector>

class Tentacles;
class TentaclesMother;

/// The four glowing arms that trail FIREBALL's shell: one additive image per arm segment, with a pulse that runs
/// from root to tip and segments that thin towards the tip; the whole set fades with the model's `desiredAlpha`
/// (out for the ball form, back in afterwards). After the explosion the segments fly on as shrapnel and the skin
/// follows them; a killed segment vanishes for good.
///
/// The skin itself stays at the identity: the segment containers are placed in arena coordinates.
class TentaclesSkin : public Skin {
public:
    static constexpr double PULSE_STEP = 0.03;

    explicit TentaclesSkin(std::shared_ptr<Tentacles> tentacles);

    void update() override;

    /// One container per segment, arm by arm, root to tip.
    const std::vector<std::shared_ptr<platform::Sprite>>& segmentSkins() const { return _segmentSkins; }
    double pulseTimer() const { return _pulseTimer; }

protected:
    void setUp() override;
    void draw() override;

    std::shared_ptr<Tentacles> _tentacles;
    std::shared_ptr<platform::Sprite> _tentacleCanvas;
    std::vector<std::shared_ptr<platform::Sprite>> _segmentSkins;
    double _pulseTimer = 0;
    double _rippleDistance = 0.25;
};

/// The decorative arms that hang from a cannon, drawn as the shell's are but without pulse or fade: each segment
/// only follows its link, and a killed one vanishes.
class TentaclesSkinMother : public Skin {
public:
    explicit TentaclesSkinMother(std::shared_ptr<TentaclesMother> tentacles);

    void update() override;

    /// One container per segment, arm by arm, root to tip.
    const std::vector<std::shared_ptr<platform::Sprite>>& segmentSkins() const { return _segmentSkins; }

protected:
    void setUp() override;
    void draw() override;

    std::shared_ptr<TentaclesMother> _tentacles;
    std::shared_ptr<platform::Sprite> _tentacleCanvas;
    std::vector<std::shared_ptr<platform::Sprite>> _segmentSkins;
};
