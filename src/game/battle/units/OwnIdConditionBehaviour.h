#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// A condition behaviour that works under its own id, set as it starts; the marker conditions are this and no
// more (the rules that test for their id give them their meaning).
template <std::int32_t Id>
class OwnIdConditionBehaviour : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = Id;
    void OnStart() override { SetConditionId(kConditionId); }
};

}  // namespace game
