#pragma once

#include "world/blocks/Shell.h"

/// The second character's shell: no tentacles and so no shrapnel; it trails the tentacle particles instead, and
/// bursts into them when it explodes.
class ShellDart : public Shell {
public:
    ShellDart(platform::Vec2 pos, double rotation) : Shell(pos, rotation) {}

    std::string_view skinClass() const override { return "ShellDartSkin"; }
    int numShrapnels() const override { return 0; }
    void kill() override;

protected:
    void setUp() override;
};
