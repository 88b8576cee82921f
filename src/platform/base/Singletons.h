#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// Owns the game's singletons and destroys them in the reverse order of their creation, so that a test can start
/// the whole game twice in one process. A singleton registers the reset of its own `i` pointer with its instance.
class Singletons {
public:
    /// Keeps `instance` until `destroyAll`; `forget` runs just before it is released (it clears the static pointer).
    static void adopt(std::shared_ptr<void> instance, std::function<void()> forget = {});
    static void destroyAll();
    static std::size_t count();

private:
    struct Entry {
        std::shared_ptr<void> instance;
        std::function<void()> forget;
    };
    static std::vector<Entry>& entries();
};

/// Keeps objects that left a display tree or a registry alive until the current frame has ended, since the handler
/// that removed them may still be running inside one of them.
class FrameEndRelease {
public:
    static void keep(std::shared_ptr<const void> object);
    /// Called by the frame loop once the frame has ended; objects kept meanwhile wait for the next call.
    static void releaseAll();
    static std::size_t pending();

private:
    static std::vector<std::shared_ptr<const void>>& kept();
};

} // namespace platform
