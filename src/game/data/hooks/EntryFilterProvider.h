#pragma once

#include <memory>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class IdPairRecord;

// Provider base of EntryFilterHook, a hook beside the hub's slots: which of a list's learned entries the
// data queries keep. By default every one, in its order.
class EntryFilterProvider : public virtual RuleProvider {
public:
    using Entries = std::vector<std::shared_ptr<IdPairRecord>>;
    virtual Entries Filter(const Entries& entries) const { return entries; }
};

}  // namespace game
