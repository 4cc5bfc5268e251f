/*
 * Forwards each bonus question to the installed provider and answers it itself while there is
 * none. Those answers repeat the provider base's defaults, so a change to one belongs in the other
 * as well.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/SideHook.h"
#include "game/data/hooks/StatusBonusProvider.h"

namespace game {

// The learned-entry and worn-thing bonuses the hub holds; without a provider none.
class StatusBonusHook final : public SideHookOf<StatusBonusProvider> {
public:
    std::string Name() const override { return "StatusBonusHook"; }
    std::int32_t GetBonus(const OwnedCharacter* character, std::int32_t type) const {
        return Provider() != nullptr ? Provider()->GetBonus(character, type) : 0;
    }
    std::int32_t GetLinkedValue(std::int32_t abilityId) const {
        return Provider() != nullptr ? Provider()->GetLinkedValue(abilityId) : 0;
    }
    std::int32_t ApplyThingBonus(const OwnedCharacter* character, std::int32_t value) const {
        // The fallback is the value, not 0, because the result replaces the value: 50 stays 50
        // without a provider.
        return Provider() != nullptr ? Provider()->ApplyThingBonus(character, value) : value;
    }
};

}  // namespace game
