#pragma once

#include "game/battle/core/BattleSideBase.h"

namespace game {

// The plain battle-side object: its factor starts at 0.8, then the family's set-up runs.
class BattleSideObject : public BattleSideBase {
public:
    static constexpr float kDefaultFactor = 0.8F;

    BattleSideObject() { BattleSideObject::SetUpShared(); }

    float factor = kDefaultFactor;
};

}  // namespace game
