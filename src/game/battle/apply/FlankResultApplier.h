#pragma once

#include <cstdint>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

class BattleUnit;

// A standard applier whose calculation inputs carry the flank flag (a blow from behind) exactly when
// parameter A is 2, wherever the target stands.
class FlankResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 44;
    static constexpr std::int32_t kFlankValue = 2;

    CalcInfo BuildCalcInfo(BattleUnit* target) override;
};

}  // namespace game
