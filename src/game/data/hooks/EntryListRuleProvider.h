#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class IdPairRecord;
class MasterRecord;

// Provider base of EntryListRule, a hook beside the hub's slots: whether a character's entry lists come
// from the variant's own lists instead of the master tables, and those lists by category.
class EntryListRuleProvider : public virtual RuleProvider {
public:
    using EntryList = std::vector<std::shared_ptr<IdPairRecord>>;
    virtual bool HasOwnList(std::int32_t /*characterId*/) const { return false; }
    // None leaves the hook's answer empty.
    virtual std::optional<EntryList> GetOwnList(const MasterRecord* /*category*/) const {
        return std::nullopt;
    }
};

}  // namespace game
