#pragma once

// The condition behaviour base lives in battle/core, beside the condition manager that creates and runs the
// behaviours; the units' behaviour classes may include it from here.
#include "game/battle/core/IdBehaviourBase.h"
