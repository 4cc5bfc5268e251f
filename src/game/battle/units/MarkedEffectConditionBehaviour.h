#pragma once

#include <cstdint>

#include "game/battle/units/ConditionMark.h"
#include "game/battle/units/EffectConditionBehaviour.h"

namespace game {

// A condition behaviour under its own id that shows the condition's effect and its mark on the unit view
// while it holds; its end clears the mark.
template <std::int32_t Id>
class MarkedEffectConditionBehaviour : public EffectConditionBehaviour<Id> {
public:
    void OnStart() override {
        EffectConditionBehaviour<Id>::OnStart();
        ConditionMark::Show(this->GetUnit(), Id);
    }
    void OnEnd() override {
        EffectConditionBehaviour<Id>::OnEnd();
        ConditionMark::Show(this->GetUnit(), 0);
    }
};

}  // namespace game
