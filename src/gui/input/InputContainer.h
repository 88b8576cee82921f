#pragma once

#include <memory>

class InputDevices;

/// Holds the game's one input hub, which the GPU root makes at start-up before any of its users exists.
class InputContainer {
public:
    /// Registers the hub; a later call replaces it, and null forgets it (between runs of the game in one process).
    static void init(std::shared_ptr<InputDevices> hub);
    /// The hub; asking before `init` is a programming error and throws.
    static InputDevices& inputt();
    static std::shared_ptr<InputDevices> shared();
    static bool exists();

private:
    static std::shared_ptr<InputDevices>& hub();
};
