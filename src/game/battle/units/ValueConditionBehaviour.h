#pragma once

#include <cstdint>

#include "game/battle/units/EffectConditionBehaviour.h"

namespace game {

// A condition that shows its effect on a party unit and holds one value for the rules: its record's int 10,
// negated for a lowering condition, taken at its start.
template <std::int32_t Id, bool Negated>
class ValueConditionBehaviour : public EffectConditionBehaviour<Id> {
public:
    static constexpr int kValueColumn = 10;

    void OnStart() override {
        EffectConditionBehaviour<Id>::OnStart();
        const std::int32_t value = this->RecordInt(kValueColumn);
        modifierValue_ = Negated ? -value : value;
    }
    std::int32_t GetModifierValue() const { return modifierValue_; }

private:
    std::int32_t modifierValue_ = 0;
};

}  // namespace game
