#pragma once

#include <string>

namespace platform {

/// What the graphics driver says of itself.
struct DriverFacts {
    std::string vendor;
    std::string renderer;
    std::string version;
    std::string shadingLanguage;
    int maxTextureSize = 0;
};

/// The driver description that the game reads to choose its settings. Software renderers do not call themselves
/// software, so the description adds the word "software" for them; it adds "large textures" when textures of 4096
/// pixels fit, which lets the game take its larger atlases. The facts are handed in so that a test can describe a
/// hardware driver on a machine that has none.
class DriverInfo {
public:
    static constexpr int largeTextureSize = 4096;

    DriverInfo() = default;
    explicit DriverInfo(DriverFacts facts) : _facts(std::move(facts)) {}
    /// The facts of the GL context current on this thread.
    static DriverInfo fromCurrentContext();

    const DriverFacts& facts() const { return _facts; }
    bool software() const;
    bool largeTextures() const { return _facts.maxTextureSize >= largeTextureSize; }
    /// One line: version, renderer, vendor, largest texture, then the two words when they apply.
    std::string description() const;

private:
    DriverFacts _facts;
};

} // namespace platform
