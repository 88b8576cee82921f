#pragma once

#include "app/Application.h"
#include "app/MarrowickRoot.h"

/// Plugs the layers of the game into one another for a run: what the texture layer needs of the configuration and
/// the frame loop, and what start-up loads. Returns the loads that the GPU root starts.
MarrowickRoot::Loads connectServices(Application& application);
