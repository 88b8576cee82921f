#pragma once

#include <cstddef>

namespace probes {

/// Counts from now on only the files below `folder` and those named relative to the working folder: the GL driver
/// keeps its own cache of compiled programs elsewhere and reads it when a new kind of draw first comes up.
void watchFolder(const char* folder);
/// How many watched files the process has opened since start-up, through the C library's open and fopen families.
std::size_t filesOpened();

} // namespace probes
