#pragma once

#include <cstdint>

#include "game/battle/core/EffectHandler.h"

namespace game {

// An item's revival in battle, as outside it (the items' reviving kind 4, Smelling Salts): a fallen target
// (HP 0) comes back with A percent of its maximum HP (at least 1, at most the maximum), shown as a recovery,
// and the knocked-out condition leaves its list through the condition system, so the knock-out's own end
// (its busy count, its collapsed state, its view) runs at the condition manager's next pass and keeps those
// HP. A standing target, or an A of 0 or less, misses. Never evaded.
class ReviveEffectHandler : public EffectHandler {
public:
    static constexpr std::int32_t kKind = 4;
    // The condition record of the fallen.
    static constexpr std::int32_t kKnockedOutRecord = 1;

    void Apply() override;
    bool IgnoresEvasion() const override { return true; }
    // The HP the target comes back with: A percent of its maximum, at least 1.
    static std::int32_t RevivedHp(const CharacterParameter& target, std::int32_t percent);

protected:
    void Calculate(CharacterParameter* actor, CharacterParameter* target, const MasterRecord* command,
                   const OwnedItem* extra) override;
};

}  // namespace game
