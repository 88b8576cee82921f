#pragma once

#include "platform/base/EventDispatcher.h"

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

class Program;

/// Thrown when something must draw while no GPU context is current.
class MissingContextError : public std::runtime_error {
public:
    MissingContextError() : std::runtime_error("No GPU context is current") {}
};

/// What the display layer knows about the GPU context as a whole: which context generation its handles belong to,
/// the programs registered by name, and the notice that a context was created anew.
///
/// A phone may take the context away at any time. The runtime then calls `contextCreatedAnew` once a new context is
/// current. Every GL name made before it belongs to the dead context: holders compare their generation with ours and
/// make their names again when they are next used, without deleting the old ones (they are gone with the context).
/// Listeners of "context3DCreate" on `notices()` hear of it right after the generation has moved on.
class GpuContext {
public:
    static constexpr const char* CONTEXT_CREATED = "context3DCreate";

    /// The generation of the current context; starts at 1.
    static unsigned generation();
    static void contextCreatedAnew();
    static EventDispatcher& notices();

    /// True when a GL context is current on this thread.
    static bool available();
    /// Throws `MissingContextError` when no context is current.
    static void require();

    /// Named programs, shared by every object that draws with them.
    static void registerProgram(const std::string& name, std::shared_ptr<Program> program);
    static std::shared_ptr<Program> program(const std::string& name);
    static bool hasProgram(const std::string& name);
    static void unregisterProgram(const std::string& name);

    /// GPU memory held by textures, in bytes, as reported by their sizes.
    static std::size_t textureBytes();
    static void addTextureBytes(std::ptrdiff_t delta);
    /// How many times pixels have gone up to a texture since start-up: a frame of play should add none.
    static std::size_t textureUploads();
    static void countTextureUpload();

    /// Forgets the programs and the notice listeners, so that a test can start the game twice in one process.
    static void reset();

private:
    struct State {
        unsigned generation = 1;
        std::shared_ptr<EventDispatcher> notices = create<EventDispatcher>();
        std::map<std::string, std::shared_ptr<Program>, std::less<>> programs;
        std::size_t textureBytes = 0;
        std::size_t textureUploads = 0;
    };
    static State& state();
};

} // namespace platform
