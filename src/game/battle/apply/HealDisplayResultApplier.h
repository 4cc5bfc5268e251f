#pragma once

#include <cstdint>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

class BattleUnit;

// Works, applies and waits as the standard applier does, but every main number is shown as a recovery: a
// positive value heals, a negative one shows as damage.
class HealDisplayResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 31;

    void ShowResult(BattleUnit* unit, bool flag) override;
};

}  // namespace game
