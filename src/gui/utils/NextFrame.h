#pragma once

#include <functional>

/// Deferred calls on the game's tick: the part of the toolbox that needs the input hub.
namespace QuibUtils {

/// Calls `function` at the (numFramesToWait + 1)-th "enterFrame" of the input hub after this call, counting from
/// the next one even when called inside a frame: the default wait of 1 runs it two frames on, 0 at the next frame.
/// Each call schedules independently and cannot be cancelled.
void onNextFrame(std::function<void()> function, int numFramesToWait = 1);

} // namespace QuibUtils
