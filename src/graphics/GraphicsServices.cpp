/*
 * Keeps one process-wide set of plugged-in services, which the static methods read on each call.
 */
#include "graphics/GraphicsServices.h"

#include <stdexcept>

GraphicsServices& GraphicsServices::i() {
    static GraphicsServices services;
    return services;
}

// Assigns over the object instead of replacing it, so references from `i` stay valid.
void GraphicsServices::reset() {
    i() = GraphicsServices{};
}

const GraphicsConfigSource& GraphicsServices::loadedConfig() {
    const auto& config = i().config;
    if (!config || !config->loaded())
        throw std::logic_error("Can not load textures, config not yet loaded");
    return *config;
}

void GraphicsServices::post(std::function<void()> work) {
    if (const auto& toCompletions = i().postCompletion)
        toCompletions(std::move(work));
    else
        work();
}
