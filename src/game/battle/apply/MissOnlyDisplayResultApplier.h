#pragma once

#include <cstdint>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

class BattleUnit;

// Works and applies its results as the standard applier does but shows only the misses: a miss number
// (with the miss sound) over every unit whose result missed, nothing for the others; its show step arms no
// display timer, shows no secondary numbers and leaves the battle-wide effects alone.
class MissOnlyDisplayResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 10;

    void ShowAllResults() override;
    void ShowResult(BattleUnit* unit, bool flag) override;
};

}  // namespace game
