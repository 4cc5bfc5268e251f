#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/widgets/ConditionDisplay.h"

namespace game {

// The parts of the member condition pop-up: the shared condition display.
class MemberConditionPopupView : public eng::MonoBehaviour {
public:
    eng::Ref<ConditionDisplay> conditionDisplay;

    ConditionDisplay* GetConditionDisplay() const { return conditionDisplay.get(); }
    void Clear() {
        if (conditionDisplay)
            conditionDisplay->Hide();
    }
};

}  // namespace game
