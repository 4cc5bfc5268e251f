#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of LevelDisplayRule, a hook beside the hub's slots: whether a saved leader's level is shown
// on a save slot row, asked with the leader's character number. Yes by default.
class LevelDisplayRuleProvider : public virtual RuleProvider {
public:
    virtual bool ShowsLevel(std::int32_t /*characterId*/) const { return true; }
};

}  // namespace game
