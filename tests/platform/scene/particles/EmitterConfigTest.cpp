/*
 * Checks how particle effect files turn into settings, from a complete file on disk, from a short
 * text in memory and from broken input. Loading takes a path and parsing takes text plus a name,
 * and both are expected to put that path or name into their error messages. Failures are collected
 * as text through one helper, so that a missing error shows up as an ordinary mismatch.
 */
#include "platform/scene/particles/EmitterConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

using platform::particles::EmitterConfig;
using platform::particles::EmitterType;

namespace {

// The folder comes from a macro set outside this code, so the tests don't depend on the directory
// they are started from.
const std::filesystem::path dataDir = PARTICLES_TEST_DATA;

// Runs the callable and returns its error text, or "no error", which contains none of the
// fragments looked for. Only runtime errors are caught; any other exception escapes and fails the
// test.
std::string errorOf(auto&& read) {
    try {
        read();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(EmitterConfig, ReadsEverySettingOfAFile) {
    const auto c = EmitterConfig::load(dataDir / "sparkBurst.xml");

    EXPECT_EQ(c.textureName, "spark.png");
    EXPECT_EQ(c.sourcePosition, (platform::Vec2{300, 250}));
    EXPECT_EQ(c.sourcePositionVariance, (platform::Vec2{4, 2.5}));
    EXPECT_EQ(c.speed, 120);
    EXPECT_EQ(c.particleLifespan, 0.75);
    EXPECT_EQ(c.particleLifespanVariance, 0.25);
    EXPECT_EQ(c.angle, 270);
    EXPECT_EQ(c.gravity, (platform::Vec2{0, 400}));
    EXPECT_EQ(c.radialAccelerationVariance, 1);
    EXPECT_EQ(c.tangentialAcceleration, 8);
    EXPECT_EQ(c.startColor, (platform::Color{1.0f, 0.8f, 0.2f, 1.0f}));
    EXPECT_EQ(c.finishColor.a, 0.0f);
    EXPECT_EQ(c.maxParticles, 29) << "counts drop their fraction";
    EXPECT_EQ(c.finishParticleSizeVariance, 1) << "the capitalised spelling";
    EXPECT_EQ(c.duration, 0.15);
    EXPECT_EQ(c.emitterType, EmitterType::Radial);
    EXPECT_EQ(c.maxRadius, 60);
    EXPECT_EQ(c.minRadiusVariance, 0.5);
    EXPECT_EQ(c.rotatePerSecond, 90);
    EXPECT_EQ(c.blendFuncSource, 770);
    EXPECT_EQ(c.blendFuncDestination, 1);
    EXPECT_EQ(c.rotationEnd, 350);
    EXPECT_EQ(c.frameCount, 3);
    EXPECT_EQ(c.framesPerSecond, 12);

    EXPECT_TRUE(c.useSparks);
    EXPECT_EQ(c.scaleUpTime, 0.1);
    EXPECT_EQ(c.rotationSlowRate, 0.25);
    // This leniency doesn't extend to the standard settings: a speed of 'fast' is an error, as the
    // broken files below show.
    EXPECT_EQ(c.speedSlowRate, 0) << "our extras read anything but a number as 0";
    EXPECT_EQ(c.showRange, 0.3);
    EXPECT_EQ(c.animationSpeed, 0) << "missing";
}

TEST(EmitterConfig, MissingSettingsKeepTheirDefaults) {
    const auto c = EmitterConfig::parse("<particleEmitterConfig><speed value='5'/></particleEmitterConfig>", "short");
    // Comparing with a fresh object keeps the test valid when a default changes. The values
    // written out below are those that must stay fixed.
    const EmitterConfig defaults;

    EXPECT_EQ(c.speed, 5);
    EXPECT_EQ(c.maxParticles, defaults.maxParticles);
    EXPECT_EQ(c.particleLifespan, defaults.particleLifespan);
    EXPECT_EQ(c.duration, -1) << "endless";
    EXPECT_EQ(c.emitterType, EmitterType::Gravity);
    EXPECT_EQ(c.startColor, defaults.startColor);
    EXPECT_FALSE(c.useSparks);
}

TEST(EmitterConfig, BrokenFilesAreErrorsNamingTheFile) {
    // Each reason is a fragment of the expected message. The value 1e999 is well-formed but too
    // large for a double, so it must be refused rather than become infinity.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"<particleEmitterConfig><speed value='1'>", "end tag"},
        {"<emitter/>", "root is <emitter>"},
        {"", "No document"},
        {"<particleEmitterConfig><speed value='fast'/></particleEmitterConfig>", "<speed value=\"fast\">"},
        {"<particleEmitterConfig><gravity x='0' y='1e999'/></particleEmitterConfig>", "<gravity y="},
        {"<particleEmitterConfig><emitterType value='2'/></particleEmitterConfig>", "emitterType 2"},
    };
    for (const auto& [text, reason] : cases) {
        // The structured binding is copied into a capture of its own, since not every compiler
        // lets a lambda capture one directly.
        const auto message = errorOf([text = text] { EmitterConfig::parse(text, "effects/bad.xml"); });
        EXPECT_NE(message.find("effects/bad.xml"), std::string::npos) << text << ": " << message;
        EXPECT_NE(message.find(reason), std::string::npos) << text << ": " << message;
    }

    const auto missing = dataDir / "noSuchEmitter.xml";
    EXPECT_NE(errorOf([&] { EmitterConfig::load(missing); }).find(missing.string()), std::string::npos);
    // A folder exists but can't be read as a file, so it takes another way to failure than the
    // missing file and must still be named.
    EXPECT_NE(errorOf([&] { EmitterConfig::load(dataDir); }).find(dataDir.string()), std::string::npos);
}
