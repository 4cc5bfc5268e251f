#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/battle/core/BattleSystemBase.h"

namespace game {

// The gauge-based battle system: every unit's time gauge (0 to 100, full at 100), and the gauges no one may
// change. So far the gauges and the hook a counter action passes before it is submitted; the tick, the
// ready-unit queue and the waiting list come with the time system.
class BattleTimeSystem : public BattleSystemBase {
public:
    // The unit's gauge; 0 for a unit without one.
    float GetGauge(const BattleUnit& unit) const;
    // Stores the value (not clamped) unless the unit has no gauge or its gauge is frozen.
    void SetGauge(const BattleUnit& unit, float value);
    // Gives the unit its gauge (0) when it has none.
    void AddGauge(const BattleUnit& unit);
    bool HasGauge(const BattleUnit& unit) const { return gauges_.contains(&unit); }
    // Adds the unit to the frozen list (again, when it is there); the first occurrence leaves it.
    void FreezeGauge(const BattleUnit& unit) { frozenUnits_.push_back(&unit); }
    void UnfreezeGauge(const BattleUnit& unit);

    // Called with an action before it is scheduled (counters pass it before they are submitted). Nothing
    // here; a time system that rewrites actions overrides it.
    virtual void BeforeSchedule(BattleAction& /*action*/) {}

private:
    std::vector<const BattleUnit*> frozenUnits_;
    std::map<const BattleUnit*, float> gauges_;
};

}  // namespace game
