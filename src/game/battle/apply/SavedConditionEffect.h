#pragma once

#include <cstdint>

#include "game/state/party/ItemEffectHandler.h"

namespace game {

class OwnedCharacter;

// An item's condition effect on a saved character outside battle, for the item screens: the curing kind (3)
// lifts every copy of the condition its first parameter names from a member who holds it and has not fallen;
// the reviving kind (4) raises a fallen member (HP 0) to its first parameter in percent of its maximum HP (at
// least 1) and lifts the knocked-out condition. Either changes nothing (outcome 2) on a member it does not
// fit. Main thread only.
class SavedConditionEffect : public ItemEffectHandler {
public:
    static constexpr std::int32_t kCuringKind = 3;
    static constexpr std::int32_t kRevivingKind = 4;
    // The condition record of the fallen.
    static constexpr std::int32_t kKnockedOutCondition = 1;

    SavedConditionEffect(std::int32_t kind, std::int32_t parameter);

    void Prepare(OwnedCharacter& character, const OwnedItem& item) override;
    void PrepareForAbility(OwnedCharacter& user, OwnedCharacter& target,
                           const MasterRecord& ability) override;
    void Finish() override;
    std::int32_t GetOutcome() const override { return outcome_; }

private:
    void PrepareOn(OwnedCharacter& character);

    std::int32_t kind_;
    std::int32_t parameter_;
    OwnedCharacter* prepared_ = nullptr;
    std::int32_t outcome_ = kNoChange;
};

}  // namespace game
