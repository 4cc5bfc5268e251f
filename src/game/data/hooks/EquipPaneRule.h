/*
 * Relays the equipment pane's questions to the installed provider and gives 0 or false when there
 * is none. No answer is stored, so a repeated question reaches the provider again.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/EquipPaneRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The equipment parameter pane's rules: without a provider no linked record and no property applies.
class EquipPaneRule final : public SideHookOf<EquipPaneRuleProvider> {
public:
    std::string Name() const override { return "EquipPaneRule"; }
    std::int32_t LinkedRecord(std::int32_t itemId) const {
        return Provider() != nullptr ? Provider()->LinkedRecord(itemId) : 0;
    }
    // Without a provider the given value is dropped, not handed back: LinkedValue(7, 30) gives 0,
    // not 30.
    std::int32_t LinkedValue(std::int32_t itemId, std::int32_t value) const {
        return Provider() != nullptr ? Provider()->LinkedValue(itemId, value) : 0;
    }
    bool FlagA(std::int32_t itemId) const { return Provider() != nullptr && Provider()->FlagA(itemId); }
    bool FlagB(std::int32_t itemId) const { return Provider() != nullptr && Provider()->FlagB(itemId); }
    // Unlike FlagA and FlagB this returns a number, so the provider's answer is not reduced to yes
    // or no.
    std::int32_t FlagC(std::int32_t itemId) const {
        return Provider() != nullptr ? Provider()->FlagC(itemId) : 0;
    }
    std::int32_t SpecialParameter(std::int32_t code) const {
        return Provider() != nullptr ? Provider()->SpecialParameter(code) : 0;
    }
};

}  // namespace game
