#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of MemberCardRule, a hook beside the hub's slots: the equipment detail's member cards per
// page (4), whether a character record's id gets a card (yes), and whether a party member (by its rule key)
// may lend a card its name (yes).
class MemberCardRuleProvider : public virtual RuleProvider {
public:
    virtual std::int32_t CardsPerPage() const { return 4; }
    virtual bool ShowsCharacter(std::int32_t /*characterId*/) const { return true; }
    virtual bool JoinsCharacter(std::int32_t /*ruleKey*/) const { return true; }
    // The key-driven item detail's member entries: entries per page (12) and whether a member (by its job
    // record's id) is listed (yes); its character test is JoinsCharacter.
    virtual std::int32_t EntriesPerPage() const { return 12; }
    virtual bool ListsMember(std::int32_t /*memberId*/) const { return true; }
};

}  // namespace game
