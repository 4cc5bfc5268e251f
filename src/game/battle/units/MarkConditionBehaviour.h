#pragma once

#include <cstdint>

#include "game/battle/units/ConditionMark.h"
#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// A condition behaviour under its own id (set as it is made) that shows the condition's mark on the unit
// view while it holds, without an effect.
template <std::int32_t Id>
class MarkConditionBehaviour : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = Id;
    MarkConditionBehaviour() { SetConditionId(kConditionId); }
    void OnStart() override { ConditionMark::Show(GetUnit(), kConditionId); }
    void OnEnd() override { ConditionMark::Show(GetUnit(), 0); }
};

}  // namespace game
