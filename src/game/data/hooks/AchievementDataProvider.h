#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of AchievementDataHook, a hook beside the hub's slots: the id lists the achievement checks
// read. So far the monster ids a won battle's foes are checked against (kind 27); empty by default.
class AchievementDataProvider : public virtual RuleProvider {
public:
    virtual std::vector<std::int32_t> IdsKind27() const { return {}; }
};

}  // namespace game
