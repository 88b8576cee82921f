#pragma once

#include "app/Application.h"
#include "app/MarrowickSplash.h"

#include <memory>

/// Which of the two programs is starting: the desktop game, or the phone and tablet one in a window.
enum class BuildKind { Desktop, Mobile };

/// Starts the game on a running application: the build's flags, then its document class, which puts the splash
/// up and makes the rest. The game driver starts the game the same way.
std::shared_ptr<MarrowickSplash> launch(Application& application, BuildKind kind);
