#pragma once

#include "graphics/AssetBatch.h"

#include <memory>
#include <vector>

/// Builds the background batch of a world: its parallax layers packed in one atlas, or its single flat picture when
/// parallax is off. When the player (or the frame-rate watchdog) switches parallax, the background of the loaded
/// style is loaded again, except during the intro, which always runs with its own.
class BackgroundTextureManager {
    struct Token {};

public:
    explicit BackgroundTextureManager(Token) {}
    static BackgroundTextureManager& i();

    /// One batch; `bgId` is the world style id.
    std::vector<std::shared_ptr<AssetBatch>> getTextureLoadBatches(int bgId, bool paralaxing);
    /// Follows the "paralaxChanged" option event; the application wires it.
    void changeParalaxOption(bool newVal);

    /// The layers built last.
    std::shared_ptr<std::vector<ParalaxLayerSpec>> backgroundLayers = std::make_shared<std::vector<ParalaxLayerSpec>>();

private:
    std::shared_ptr<AssetBatch> paralaxBatch(int bgId);
    std::shared_ptr<AssetBatch> flatBatch(int bgId);
};
