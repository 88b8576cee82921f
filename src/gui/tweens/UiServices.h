#pragma once

#include "platform/clips/Clip.h"
#include "platform/clips/NativeStage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Timers.h"

#include <functional>
#include <memory>
#include <string>

/// What the interface's moving parts run on: the wall clock of fades and tweens, the native stage whose frames
/// advance them, the native menu layer on which dialogs, notices and tooltips are shown, the run's timers, the
/// deferred calls of the game tick, the input hub and the notice channel of the screen manager.
///
/// The application hands each of these in at start-up and a test hands in its own (a virtual clock, a stage it
/// steps by hand), so that a 1000 ms fade is ten exact frames of 100 ms. Until something is handed in, the clock
/// reads 0, timers are refused with an error line, and notices go to the program's notice handler.
namespace UiServices {

void setClock(const platform::Clock* clock);
/// Wall-clock milliseconds of the interface.
double now();

void setStage(const std::shared_ptr<platform::clips::NativeStage>& stage);
std::shared_ptr<platform::clips::NativeStage> stage();
/// The native layer on which every screen, dialog, notice and tooltip is shown; the stage itself when unset.
void setMenuLayer(const std::shared_ptr<platform::clips::Clip>& layer);
std::shared_ptr<platform::clips::Clip> menuLayer();

void setTimers(platform::Timers* timers);
/// A timer that calls `function` `count` times, `millis` apart; none without timers.
std::shared_ptr<platform::Timer> startTimer(double millis, int count, std::function<void()> function);

using NextFrame = std::function<void(std::function<void()> function, int numFramesToWait)>;
/// The tick's deferred call; the toolbox's `onNextFrame` on the input hub unless another is handed in.
void setNextFrame(NextFrame nextFrame);
void onNextFrame(std::function<void()> function, int numFramesToWait = 1);

/// The input hub, whose "keyDown" events (the display tree's key events, once per press) reach the screens, and
/// its test of held keys; the registered hub of `InputContainer` unless another is handed in.
void setInputHub(const std::shared_ptr<platform::EventDispatcher>& hub);
std::shared_ptr<platform::EventDispatcher> inputHub();
void setKeyHeld(std::function<bool(int keyCode)> isHeld);
bool isKeyHeld(int keyCode);

/// The screen manager's notice channel, which the widgets below it use for the generic failure notice.
void setNoticeHandler(std::function<void(const std::string& message)> handler);
void showNotice(const std::string& message);

/// Forgets everything, so that a test can start again.
void reset();

} // namespace UiServices
