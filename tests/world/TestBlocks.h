#pragma once

// Small block kinds for tests: a plain crate, and one that records the contacts it hears.

#include "world/blocks/levelBlocks/LevelBlock.h"

#include <memory>
#include <vector>

namespace worldtest {

class Crate : public LevelBlock {
public:
    Crate(platform::Vec2 pos, double halfWidth, double halfHeight, bool isStatic = false, double damping = 0)
        : LevelBlock(pos, 0, false, 0, halfWidth, halfHeight), _static(isStatic), _damping(damping) {}

    std::string_view xmlName() const override { return "Crate"; }
    bool isStatic() const override { return _static; }
    double dampening() const override { return _damping; }

private:
    bool _static;
    double _damping;
};

/// A crate that keeps what its contact hooks were told.
class Recorder : public Crate {
public:
    using Crate::Crate;

    struct Heard {
        bool begin;
        // Not owned: two recorders that heard each other would keep each other alive.
        const PhysicsObject* other;
    };
    std::vector<Heard> heard;
    int begins() const { return count(true); }
    int ends() const { return count(false); }

    void beginContact(const std::shared_ptr<ContactWrapper>& c, const std::shared_ptr<PhysicsObject>& other,
                      const std::shared_ptr<platform::physics::Fixture>& f) override {
        Crate::beginContact(c, other, f);
        heard.push_back({true, other.get()});
    }
    void endContact(const std::shared_ptr<ContactWrapper>& c, const std::shared_ptr<PhysicsObject>& other,
                    const std::shared_ptr<platform::physics::Fixture>& f) override {
        Crate::endContact(c, other, f);
        heard.push_back({false, other.get()});
    }

private:
    int count(bool begin) const {
        int n = 0;
        for (const auto& h : heard)
            n += h.begin == begin;
        return n;
    }
};

} // namespace worldtest
