#pragma once

#include <cstdint>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

// The standard results with a bonus on top: once they exist, every result gains parameter B percent of its
// value (at most up to the damage cap), kept apart as the bonus, and the bonus comes off the unit's HP in
// the apply step after the standard effects. Only for a command (or, without one, an item) whose effect set
// has effect 3 as its second entry and whose int 5 parameter A's group list B does not name.
class BonusDamageResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kDamageEffect = 3;
    static constexpr int kBonusEntry = 1;
    static constexpr int kExclusionColumn = 5;

    void ComputeAllResults() override;
    void ApplyHandlerEffects() override;

    void AddBonus();
    // False when parameter A is not 0 and its group list B has an entry keyed by the value.
    bool IsBonusAllowed(std::int32_t value) const;
    void ApplyBonus();

    const ResultMap& GetBonusResults() const { return bonusResults_; }
    void SetBonusResults(ResultMap results) { bonusResults_ = std::move(results); }

private:
    ResultMap bonusResults_;
};

}  // namespace game
