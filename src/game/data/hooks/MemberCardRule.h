#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/MemberCardRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The member-card rule: without a provider 4 cards a page, every character shown, every member joined, no
// member listed in the key-driven item detail. A provider's count below 1 counts as 1.
class MemberCardRule final : public SideHookOf<MemberCardRuleProvider> {
public:
    static constexpr std::int32_t kDefaultCardsPerPage = 4;

    std::string Name() const override { return "MemberCardRule"; }
    std::int32_t CardsPerPage() const {
        const std::int32_t count = Provider() != nullptr ? Provider()->CardsPerPage() : kDefaultCardsPerPage;
        return count > 0 ? count : 1;
    }
    bool ShowsCharacter(std::int32_t characterId) const {
        return Provider() == nullptr || Provider()->ShowsCharacter(characterId);
    }
    bool JoinsCharacter(std::int32_t ruleKey) const {
        return Provider() == nullptr || Provider()->JoinsCharacter(ruleKey);
    }
    // The key-driven item detail's entries per page (12 without a provider; below 1 counts as 1) and its
    // member test: the provider's list of member ids, which is empty without a provider, so no member is
    // listed then.
    static constexpr std::int32_t kDefaultEntriesPerPage = 12;
    std::int32_t EntriesPerPage() const {
        const std::int32_t count =
            Provider() != nullptr ? Provider()->EntriesPerPage() : kDefaultEntriesPerPage;
        return count > 0 ? count : 1;
    }
    bool ListsMember(std::int32_t memberId) const {
        return Provider() != nullptr && Provider()->ListsMember(memberId);
    }
};

}  // namespace game
