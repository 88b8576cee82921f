/*
 * A DriverInfo is built from fixed driver strings and a texture limit, and its two flags are
 * compared with the description text, so that the two cannot drift apart.
 */
#include "platform/runtime/DriverInfo.h"

#include <gtest/gtest.h>

namespace {

bool says(const std::string& description, const std::string& word) {
    return description.find(word) != std::string::npos;
}

} // namespace

TEST(DriverInfo, DescriptionNamesSoftwareRenderersAndLargeTextures) {
    const struct {
        const char* renderer;
        int maxTextureSize;
        bool software;
        bool large;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 8192, true, true},
        {"softpipe", 2048, true, false},
        {"Mesa SWRAST", 4096, true, true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 16384, false, true},
        {"AMD Radeon RX 580", 4096, false, true},
        {"Mali-400 MP", 4095, false, false},
    };
    for (const auto& c : cases) {
        // Only the renderer and the limit vary. "SWRAST" in capitals counts as software, while
        // "Mesa" in a hardware renderer's name does not. Large textures begin at exactly 4096: the
        // row with 4095 is just below.
        const platform::DriverInfo info({"Mesa", c.renderer, "OpenGL ES 3.2 Mesa 22.3.6", "", c.maxTextureSize});
        const auto description = info.description();
        EXPECT_EQ(info.software(), c.software) << c.renderer;
        EXPECT_EQ(info.largeTextures(), c.large) << c.renderer;
        EXPECT_EQ(says(description, "software"), c.software) << description;
        EXPECT_EQ(says(description, "large textures"), c.large) << description;
        EXPECT_TRUE(says(description, c.renderer)) << description;
        EXPECT_TRUE(says(description, "OpenGL ES 3.2")) << description;
    }
}
