#pragma once

#include <cstdint>
#include <map>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of IconIndexHook: the running variant's table from icon id to sprite index of the icon sets
// (ids 0 to 4 never reach it). The base's table is empty.
class IconIndexProvider : public virtual RuleProvider {
public:
    virtual std::map<std::int32_t, std::int32_t> GetIndexTable() const { return {}; }
};

}  // namespace game
