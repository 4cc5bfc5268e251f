#pragma once

#include <cstdint>

#include "game/battle/units/CountdownConditionBehaviour.h"

namespace game {

// Condition 671: a countdown from 19 that gives its unit trait 34 unless the guard prevents it. At zero a
// guarded unit revives, any other one takes condition 34; either way the record leaves the unit, which ends
// the behaviour.
class ConditionBehaviour671 : public CountdownConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 671;
    static constexpr std::int32_t kStart = 19;
    static constexpr std::int32_t kTrait = 34;
    static constexpr std::int32_t kKnockOutCondition = 34;
    ConditionBehaviour671() { SetConditionId(kConditionId); }

    // False while the unit's items hold the condition record's own id; else the unit's revival test.
    bool GuardPrevents() const;

protected:
    std::int32_t StartValue() override { return kStart; }
    bool LoadsInEveryVariant() const override { return true; }
    bool UsesDoneFlag() const override { return false; }
    void OnCountdownStart() override;
    void Resolve() override;
};

}  // namespace game
