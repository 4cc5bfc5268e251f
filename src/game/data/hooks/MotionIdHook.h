#pragma once

#include <cstdint>

#include "game/data/hooks/MotionIdProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot BattleHookF: the motion ids the battle units and the battle time system play (the
// motion consumer stops at id 72).
class MotionIdHook final : public HookOf<MotionIdProvider> {
public:
    std::int32_t MotionA(const BattleUnit* unit) const {
        return Provider() != nullptr ? Provider()->MotionA(unit) : 12;
    }
    std::int32_t MotionB(const BattleUnit* unit) const {
        return Provider() != nullptr ? Provider()->MotionB(unit) : 14;
    }
    std::int32_t MotionC(const BattleUnit* unit) const {
        return Provider() != nullptr ? Provider()->MotionC(unit) : 13;
    }
    std::int32_t MotionD(const BattleUnit* unit) const {
        return Provider() != nullptr ? Provider()->MotionD(unit) : 15;
    }
};

}  // namespace game
