#pragma once

#include "graphics/GraphicsServices.h"
#include "graphics/TextureWrapper.h"
#include "platform/base/EventDispatcher.h"
#include "platform/scene/TextureAtlas.h"

#include <memory>
#include <string>
#include <vector>

/// A group of texture files that finish together, raising "complete" once when every handle has been handled
/// (loaded or not). Subclasses hand their result on to its user just before that.
class AssetBatch : public platform::EventDispatcher {
public:
    /// Makes a handle for a file below the texture folder and keeps it in order.
    std::shared_ptr<TextureWrapper> add(const std::string& file, int width = -1, bool optional = false);
    const std::vector<std::shared_ptr<TextureWrapper>>& textureWrappers() const { return _textureWrappers; }
    /// The files below the texture folder that loading reads.
    virtual std::vector<std::string> files() const;

    /// Hands every handle to the loader; a batch without handles finishes at once.
    virtual void loadTextures();
    /// Called once for every handle when its file has been handled.
    virtual void textureLoaded(const std::shared_ptr<TextureWrapper>& wrapper);
    bool finished() const { return _finished; }

protected:
    void finishedLoading();
    /// Gives the loaded result to its user before "complete" goes out.
    virtual void handOn() {}

    std::vector<std::shared_ptr<TextureWrapper>> _textureWrappers;
    std::size_t _numLoaded = 0;
    bool _finished = false;
};

/// A batch whose handles are regions of one atlas picture. The description is read at construction; the picture is
/// the atlas name followed by ".png", whatever the description says. A handle takes the region named by its name
/// without the extension. Only the part of the picture that the regions reach is kept. A description that cannot be
/// read or parsed is logged ("Failed to load Atlas XML: " and the atlas name) and the batch finishes at once with every
/// handle empty, so the rest of the load goes on.
class AtlasAssetBatch : public AssetBatch {
public:
    explicit AtlasAssetBatch(std::string atlasName);

    std::vector<std::string> files() const override;
    void loadTextures() override;
    void textureLoaded(const std::shared_ptr<TextureWrapper>& wrapper) override;

    const std::string& atlasName() const { return _atlasName; }
    const std::shared_ptr<platform::TextureAtlas>& atlas() const { return _atlas; }

private:
    std::string _atlasName;
    std::string _atlasXml;
    std::shared_ptr<TextureWrapper> _image;
    std::shared_ptr<platform::TextureAtlas> _atlas;
    /// How far the regions reach from the picture's top-left corner, in pixels.
    int _usedWidth = 0;
    int _usedHeight = 0;
    bool _broken = false;
};

/// The particle pictures, handed to the particle effects.
class ParticleAssetBatch : public AtlasAssetBatch {
public:
    ParticleAssetBatch() : AtlasAssetBatch("ParticleAtlas") {}

protected:
    void handOn() override;
};

/// The layers of one world's parallax background in one atlas, handed to the background with their layers.
class BackgroundParalaxAssetBatch : public AtlasAssetBatch {
public:
    BackgroundParalaxAssetBatch(int backgroundId, std::shared_ptr<std::vector<ParalaxLayerSpec>> layers);

protected:
    void handOn() override;

private:
    std::shared_ptr<std::vector<ParalaxLayerSpec>> _layers;
};

/// One world's flat background picture, used when parallax is off.
class BackgroundNoParalaxAssetBatch : public AssetBatch {
public:
    explicit BackgroundNoParalaxAssetBatch(int backgroundId) : _backgroundId(backgroundId) {}
    int backgroundId() const { return _backgroundId; }

protected:
    void handOn() override;

private:
    int _backgroundId;
};
