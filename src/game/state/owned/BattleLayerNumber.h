#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The drawing layer (1 to 4) a battle scene object belongs to, where its name does not say it
// (BattleUtility::GetLayerNumber reads this first).
class BattleLayerNumber final : public eng::Component {
public:
    std::int32_t number = 0;
};

}  // namespace game
