#pragma once

namespace platform::physics {
class Fixture;
}

/// The game's last word on which fixtures touch, after the engine's groups and masks and the physics layer's rule
/// for the two extra fixture flags: a shell and a little guy always pass through each other.
///
/// The flags are judged in the physics layer, by kind of fixture rather than by a shared flag: doors, barriers and
/// water carry neither flag, and a shared-flag test would let the shell fly through doors.
class CustomContactFilter {
public:
    bool shouldCollide(const platform::physics::Fixture& a, const platform::physics::Fixture& b) const;
};
