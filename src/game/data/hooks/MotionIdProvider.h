#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class BattleUnit;

// Provider base of MotionIdHook (hub slot BattleHookF).
class MotionIdProvider : public SlotProvider<HubSlot::BattleHookF> {
public:
    virtual std::int32_t MotionA(const BattleUnit* /*unit*/) const { return 12; }
    virtual std::int32_t MotionB(const BattleUnit* /*unit*/) const { return 14; }
    virtual std::int32_t MotionC(const BattleUnit* /*unit*/) const { return 13; }
    virtual std::int32_t MotionD(const BattleUnit* /*unit*/) const { return 15; }
};

}  // namespace game
