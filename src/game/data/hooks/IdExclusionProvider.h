#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of IdExclusionHook, a hook beside the hub's slots: the ids a list may not hold; by default
// the list as it is.
class IdExclusionProvider : public virtual RuleProvider {
public:
    virtual std::vector<std::int32_t> Filter(const std::vector<std::int32_t>& ids) const { return ids; }
};

}  // namespace game
