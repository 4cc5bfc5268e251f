#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of AchievementDataHook, a hook beside the hub's slots: the id lists the achievement checks
// read; every list empty by default.
class AchievementDataProvider : public virtual RuleProvider {
public:
    // Indexed by the mark table's int 6: true leaves that mark out of the kind-5 check.
    virtual std::vector<bool> ExcludedMarks() const { return {}; }
    // Flag ids every one of which must be flagged (kind 12).
    virtual std::vector<std::int32_t> IdsKind12() const { return {}; }
    // Ability ids every one of which must be known (kinds 15 and 16).
    virtual std::vector<std::int32_t> IdsKind15() const { return {}; }
    virtual std::vector<std::int32_t> IdsKind16() const { return {}; }
    // Script flag indices: all set (kind 21), how many are set (kind 26).
    virtual std::vector<std::int32_t> FlagIndicesKind21() const { return {}; }
    // Item master ids every one of which the party must own (kind 22).
    virtual std::vector<std::int32_t> ItemIdsKind22() const { return {}; }
    // The ability ids counted for a character (kind 24).
    virtual std::vector<std::int32_t> IdsForCharacter(std::int32_t /*characterId*/) const { return {}; }
    // The monster ids a won battle's foes are checked against (kind 27).
    virtual std::vector<std::int32_t> IdsKind27() const { return {}; }
    // Script flag indices any one of which is enough (kind 28).
    virtual std::vector<std::int32_t> IdsKind28() const { return {}; }
};

}  // namespace game
