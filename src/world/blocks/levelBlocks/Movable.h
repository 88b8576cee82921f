#pragma once

// The editors' interfaces are the core's own: a level block must be the very `Movable` that the skins of the
// editors take, so a skin can show any object the editors place.
#include "core/skins/Movable.h"
