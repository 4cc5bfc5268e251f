#pragma once

#include <cstdint>
#include <memory>

#include "game/state/party/ItemEffectHandler.h"

namespace game {

class PartyMemberStatus;

// An item's effect applied to a saved character outside battle, for the item screens. The battle's result
// handlers cannot run there (their formulas read the running battle and the party rules provider), so the
// effects an item used on the field has are worked out here with the battle's parameter step: the restoring
// kind (1) adds its first parameter to the HP, or to the MP when its second parameter names MP (3). A
// restoring effect changes nothing (outcome 2) on a character without a status, at HP 0 (fallen: a restoring
// item does not raise the fallen) or with the value already at its maximum. Main thread only.
class SavedCharacterEffect : public ItemEffectHandler {
public:
    static constexpr std::int32_t kRestoringKind = 1;
    // The kind that restores MP by its first parameter.
    static constexpr std::int32_t kMpRestoringKind = 2;

    SavedCharacterEffect(std::int32_t amount, std::int32_t parameter);

    void Prepare(OwnedCharacter& character, const OwnedItem& item) override;
    // An ability restores as an item does: by the effect's own amount, whoever uses it.
    void PrepareForAbility(OwnedCharacter& user, OwnedCharacter& target,
                           const MasterRecord& ability) override;
    void Finish() override;
    std::int32_t GetOutcome() const override { return outcome_; }

    // Fills the party rules' handler seam: a restoring kind gives this effect with the effect's first two
    // parameters, kind 2 this effect on the MP, the curing and reviving kinds a SavedConditionEffect; every
    // other kind gives none, so items made only of such effects are not offered on the field.
    static void Install();

private:
    void PrepareOn(OwnedCharacter& character);

    std::int32_t amount_;
    std::int32_t parameterKind_;
    PartyMemberStatus* prepared_ = nullptr;
    std::int32_t outcome_ = kNoChange;
};

}  // namespace game
