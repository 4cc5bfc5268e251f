#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/BattleMessageProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The battle message service the hub holds: the action queue's item-use and equipment messages. Each starts
// empty and the provider composes it; without a provider both stay empty (no message is shown).
class BattleMessageService final : public SideHookOf<BattleMessageProvider> {
public:
    std::string Name() const override { return "BattleMessageService"; }
    std::string ItemMessage(const OwnedCharacter* character, const OwnedItem* item) const {
        std::string text;
        if (Provider() != nullptr)
            Provider()->ComposeItemMessage(character, item, text);
        return text;
    }
    std::string EquipmentMessage(const OwnedCharacter* character, std::int32_t slot,
                                 const OwnedItem* item) const {
        std::string text;
        if (Provider() != nullptr)
            Provider()->ComposeEquipmentMessage(character, slot, item, text);
        return text;
    }
};

}  // namespace game
