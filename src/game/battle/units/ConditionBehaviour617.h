#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 617 dooms its unit's next action: its start shows the condition's warning in the battle menu's
// message panel and starts the removal hold. It waits while other units act; when its own unit acts with at
// least the action's cost in MP, the unit falls (a foe plays its defeat reactions). The condition ends at
// that action either way.
class ConditionBehaviour617 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 617;
    // The warning the panel shows.
    static constexpr const char* kWarningText = "Whoever acts with the magic to pay for it will fall.";

    void OnStart() override;
    void OnUpdate() override;

private:
    // Set once the unit's action ended the condition, so that the frames until the condition leaves the unit
    // do not fell it again.
    bool spent_ = false;
};

}  // namespace game
