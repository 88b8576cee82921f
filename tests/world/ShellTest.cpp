#include "ArenaRun.h"

#include <gtest/gtest.h>

using namespace worldtest;
