#pragma once

#include "graphics/AssetBatch.h"
#include "platform/base/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads the game's picture files into the texture registry for one world style at a time, in batches that finish
/// together: the catalogue's base batches once per run, then the island and background batches of the style.
///
/// Files are read at once; their pictures are decoded in the frame loop's completions stage, so batches finish in
/// any order and "complete" always comes after every batch has handed its result on. When the requested style and
/// parallax option are loaded already, "complete" goes out inside `loadTextures`, so callers listen first. A request
/// made while a load runs for the same style is dropped; its caller hears the running load's "complete". A request
/// for another style waits: it runs when the running load is done, and "complete" goes out once it has loaded too,
/// so nobody hears "complete" without the style asked for.
///
/// The pictures of the world being replaced go before the new ones are read while nothing shows them, which keeps
/// the two worlds out of memory together. While a view shows them (`PicturesOnShow`), they are freed only once the
/// new ones have been handed on, so the backdrop and the islands on screen never lose their textures in between.
/// A missing or broken picture is logged by name and skipped: its handle stays without texture and play goes on.
class TextureLoader : public platform::EventDispatcher {
    struct Token {};

public:
    /// Held by a view for as long as it may draw the world's islands or backdrop.
    class PicturesOnShow {
    public:
        PicturesOnShow();
        ~PicturesOnShow();
        PicturesOnShow(const PicturesOnShow&) = delete;
        PicturesOnShow& operator=(const PicturesOnShow&) = delete;
    };

    explicit TextureLoader(Token) {}
    static TextureLoader& i();

    /// `levelStyle` 1 to 4, or -1 for the style loaded last (1 before any load); a style that no world of the
    /// configuration is painted for is logged and loads style 1.
    void loadTextures(int levelStyle, bool paralaxingBg);
    /// Reads one file for a batch; the batch hears of it through `textureLoaded`.
    void loadTexture(const std::shared_ptr<TextureWrapper>& wrapper, const std::shared_ptr<AssetBatch>& batch);

    /// The atlas name followed by "4096" on a GPU that takes textures that large, else "2048".
    static std::string selectAtlasQuality(const std::string& atlasName);
    /// Whether a name read from the configuration may become part of a file path: no separator and no "..", so it
    /// cannot reach outside its folder.
    static bool isPlainFileName(std::string_view name);
    /// Where a file below the asset folder is on disk.
    static std::string assetPath(const std::string& path);
    /// Decodes a PNG or JPEG picture, else a TGA one; none when neither reads it. With `rows`, a PNG picture may
    /// give only that many rows from its top.
    static std::optional<platform::Bitmap> decode(const std::vector<std::uint8_t>& bytes, const std::string& name,
                                                  std::optional<int> rows = {});
    /// The top-left part of a picture that holds `usedWidth` x `usedHeight` pixels, each side rounded up to a power
    /// of two so that the texture wraps and filters as the whole would; the picture itself when that is no smaller
    /// or a side is unknown (-1).
    static platform::Bitmap keepUsedPart(platform::Bitmap bitmap, int usedWidth, int usedHeight);

    bool currentlyLoading() const { return _currentlyLoading; }
    int loadedLevelStyleId() const { return _loadedLevelStyleId; }
    bool loadedParalaxOption() const { return _loadedParalaxOption; }
    bool baseIsLoaded() const { return _baseIsLoaded; }

private:
    /// The style itself when the configuration has a world for it, else the first style.
    static int paintedStyle(int levelStyle);
    std::vector<std::shared_ptr<AssetBatch>> buildBatches(int style, bool paralaxing);
    void batchComplete(platform::Event& event);
    void complete();

    std::vector<std::shared_ptr<AssetBatch>> _batches;
    std::size_t _numBatchesLoaded = 0;
    int _loadedLevelStyleId = -1;
    bool _loadedParalaxOption = false;
    bool _baseIsLoaded = false;
    bool _currentlyLoading = false;
    std::optional<int> _currentlyLoadingStyleId;
    std::optional<bool> _currentlyLoadingParalaxOption;
    struct Request {
        int levelStyle;
        bool paralaxing;
    };
    std::optional<Request> _waitingRequest;
    /// Registered names of the world being replaced, freed unless loaded again: when the load starts if nothing
    /// shows them, else when it completes.
    std::vector<std::string> _staleNames;
    /// Names read by the running load, which a stale name of the same file is kept for.
    std::vector<std::string> _loadedNames;
    void markStale(std::string_view part);
    /// Frees the stale names but those in `kept`.
    void freeStaleTextures(const std::vector<std::string>& kept);
};
