#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class IdPairRecord;

// Provider base of ResultFilterHook (hub slot QueryHook): what the data query's results become.
class ResultFilterProvider : public SlotProvider<HubSlot::QueryHook> {
public:
    using EntryList = std::vector<std::shared_ptr<IdPairRecord>>;

    // The list that replaces the query's result; none keeps the result as it is.
    virtual std::optional<EntryList> Filter(const EntryList& /*entries*/) const { return std::nullopt; }
    // An id test of the rules.
    virtual bool TestId(std::int32_t /*id*/) const { return false; }
};

}  // namespace game
