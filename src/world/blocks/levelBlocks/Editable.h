#pragma once

// See Movable.h: one `Editable` for the world, the editors and their skins.
#include "core/skins/Editable.h"
