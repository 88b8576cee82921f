#pragma once

#include "graphics/AssetBatch.h"
#include "platform/base/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The textures of one island type (ground, ground lights, grass) and how the terrain lays them out, from an
/// `islandTexture` element of the configuration. Sizes are the configuration's world pixels, not the pictures'.
struct IslandTexture {
    std::string name;
    std::shared_ptr<TextureWrapper> groundTexture, groundLightsTexture, grassTexture;
    /// Further grass pictures, each optional.
    std::shared_ptr<TextureWrapper> grassTexture2, grassTexture3, grassTexture4, grassTexture5;
    platform::Vec2 grassDims;
    platform::Vec2 groundDims;
    double grassOffset = 0;
    double sway = 0;
    double animationSpeed = 0;
    double showRange = 0;
};

/// Builds the island batch of a world style. Worlds that share an island type share its textures: a style whose
/// type was batched last gives no batch and leaves the records as they are.
class IslandTextureList {
    struct Token {};

public:
    explicit IslandTextureList(Token) {}
    static IslandTextureList& i();

    /// One batch, or none when the style's island type is the one batched last.
    std::vector<std::shared_ptr<AssetBatch>> getTextureLoadBatches(int levelStyleId);

    std::vector<IslandTexture> islandTextures;
    /// Set when the batch is built, not when it has loaded.
    std::optional<std::string> currentLoadedIsland;
};
