#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/hooks/CharacterPickerRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The character picker's rules the hub holds: the member types that restrict a picker opened without a
// table, and the candidates its view shows. Without a provider: no restriction, every candidate.
class CharacterPickerRule final : public SideHookOf<CharacterPickerRuleProvider> {
public:
    std::string Name() const override { return "CharacterPickerRule"; }
    std::vector<std::int32_t> GetMemberTypes() const {
        return Provider() != nullptr ? Provider()->GetMemberTypes() : std::vector<std::int32_t>{};
    }
    CharacterPickerRuleProvider::CharacterList FilterCandidates(
        CharacterPickerRuleProvider::CharacterList candidates) const {
        return Provider() != nullptr ? Provider()->FilterCandidates(std::move(candidates)) : candidates;
    }
};

}  // namespace game
