/*
 * Wraps each picture in a named clip inside one container and lets `AtlasPacker` pack that
 * container, so run-time pictures take the same path as clips.
 */
#include "graphics/ImprovedAtlasPacker.h"

#include "platform/clips/BitmapClip.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

std::shared_ptr<platform::TextureAtlas>
ImprovedAtlasPacker::fromVector(const std::string& atlasName, std::vector<platform::Bitmap> images,
                                std::vector<std::string> names, const AtlasPacker::PackOptions& options, bool reSort) {
    if (images.size() != names.size())
        throw std::invalid_argument("The atlas " + atlasName + " has " + std::to_string(images.size()) +
                                    " pictures for " + std::to_string(names.size()) + " names");
    // Sorting indices rather than pictures keeps pictures and names paired: heights 10, 40, 40
    // give the order 1, 2, 0, the stable sort leaving equals as they came.
    std::vector<std::size_t> order(images.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (reSort)
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return images[a].height() > images[b].height(); });

    auto container = platform::create<platform::clips::Clip>();
    // Each index occurs once, so no moved-from picture or name is read.
    for (const std::size_t n : order) {
        auto clip = platform::create<platform::clips::BitmapClip>(
            std::make_shared<const platform::Bitmap>(std::move(images[n])));
        clip->setName(std::move(names[n]));
        container->addChild(clip);
    }
    return AtlasPacker::fromClipContainer(atlasName, *container, options);
}
