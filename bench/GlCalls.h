#pragma once

#include <cstddef>

namespace probes {

/// What the process has asked of GL since start-up, counted where the calls enter the driver, so that every
/// layer is seen alike: the GPU layer, the menus' clip atlases and anything else that draws or uploads.
struct GlCalls {
    std::size_t draws = 0;   ///< glDrawArrays and glDrawElements
    std::size_t uploads = 0; ///< pixels sent to a texture: glTexImage2D, glTexSubImage2D and their compressed forms
};
GlCalls glCalls();

/// Called at the start of every buffer swap, before the driver waits for the frame to be drawn.
void onSwap(void (*hook)());

} // namespace probes
