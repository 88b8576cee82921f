#pragma once

#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "graphics/GraphicsServices.h"
#include "platform/base/Singletons.h"
#include "platform/scene/GpuContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace graphics_testing {

/// The bytes of an uncompressed TGA file: 32 bits a pixel, top row first, every pixel the same 0xAARRGGBB colour.
inline std::vector<std::uint8_t> tgaBytes(int width, int height, std::uint32_t argb = 0xff336699) {
    std::vector<std::uint8_t> bytes(18, 0);
    bytes[2] = 2;
    bytes[12] = std::uint8_t(width), bytes[13] = std::uint8_t(width >> 8);
    bytes[14] = std::uint8_t(height), bytes[15] = std::uint8_t(height >> 8);
    bytes[16] = 32;
    bytes[17] = 2 << 4;
    for (int n = 0; n < width * height; ++n)
        for (int shift : {0, 8, 16, 24})
            bytes.push_back(std::uint8_t(argb >> shift));
    return bytes;
}

/// The graphics configuration held in memory.
class ConfigInMemory : public GraphicsConfigSource {
public:
    explicit ConfigInMemory(std::string xml) : _xml(std::move(xml)) {}
    bool loaded() const override { return _loaded; }
    void load() override {
        _document.load_string(_xml.c_str());
        _worlds.clear();
        for (const auto world : _document.child("config").child("textures").child("worldConfig").children("world"))
            _worlds.emplace_back(world);
        _loaded = true;
        ++loads;
    }
    const pugi::xml_document& configXml() const override { return _document; }
    const std::vector<WorldOptions>& worldOptions() const override { return _worlds; }
    int loads = 0;

private:
    std::string _xml;
    bool _loaded = false;
    pugi::xml_document _document;
    std::vector<WorldOptions> _worlds;
};

/// A test of the texture layer on its own: a scratch asset folder, the completions stage run by hand, every log
/// line kept, and the singletons made anew for each test. A test that draws makes its own GL context, so the GL
/// names that an earlier test left registered (programs, cached buffers) are made again rather than used in a
/// context that never had them.
class GraphicsTest : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("marrowick-graphics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::vector<std::function<void()>> completions;
    std::string log;

    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Config::resetVariables();
        platform::GpuContext::contextCreatedAnew();
        LogUtils::reset();
        LogUtils::sinks().splashLine = [this](const std::string& line) { log += line; };
        GraphicsServices::reset();
        auto& services = GraphicsServices::i();
        services.installFolder = folder;
        services.postCompletion = [this](std::function<void()> work) { completions.push_back(std::move(work)); };
    }
    void TearDown() override {
        platform::Singletons::destroyAll();
        GraphicsServices::reset();
        LogUtils::reset();
        Config::resetVariables();
        std::filesystem::remove_all(folder);
    }

    /// Runs the completions stage until nothing is waiting, as frames would.
    void runCompletions() {
        while (!completions.empty()) {
            auto batch = std::move(completions);
            completions.clear();
            for (auto& work : batch)
                work();
        }
    }

    void write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        const auto file = folder / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void write(const std::string& path, const std::string& text) {
        write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    /// An atlas description with one 4 x 4 region per key, in a row.
    static std::string atlasXml(const std::vector<std::string>& keys) {
        std::string xml = "<TextureAtlas imagePath=\"ignored.png\">";
        int x = 0;
        for (const auto& key : keys) {
            xml +=
                "<SubTexture name=\"" + key + "\" x=\"" + std::to_string(x) + "\" y=\"0\" width=\"4\" height=\"4\"/>";
            x += 4;
        }
        return xml + "</TextureAtlas>";
    }
};

} // namespace graphics_testing
