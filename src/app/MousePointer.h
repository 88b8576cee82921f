#pragma once

#include "platform/runtime/Cursors.h"

#include <filesystem>
#include <string>

/// The desktop mouse cursors: a handle for each use, shown by the widgets and the editors. Each handle has the
/// picture of its pointer, registered with the window system once at start, its hot spot at the top-left corner.
namespace MousePointer {

/// Registers every cursor from the game's pictures, then shows the current one again, so that a handle already
/// shown takes its new picture.
void init(platform::Cursors& cursors, const std::filesystem::path& gameFolder);

void setDefault();
void setButton();
void setWouldBuild();
void setWouldMove();
void setMoving();
void setBuilding();
void setEditMuscles();
void setDeleting();
void setCursor(const std::string& handle);

} // namespace MousePointer
