#pragma once

// The calculation record lives with the battle helpers that fill it.
#include "game/state/owned/CalcInfo.h"
