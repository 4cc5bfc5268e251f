#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"

namespace game {

// The step pipeline's calls to the battle start (tests may replace it) and to the field rule the service
// hub has no hook for yet (the floor effect). Each member starts as the least its caller needs; the owner
// fills it when it starts. Main thread only.
struct FieldStepSeams : Seam<FieldStepSeams> {
    // Replaces the start of the battle the step committed (the formation id and background); unset, the
    // field event host starts it (FieldEventHost::StartEncounterBattle).
    std::function<void(std::int32_t formationId, std::int32_t background)> startEncounterBattle;
    // The field rules' floor effect after a kind-0 step handler fired; unset, none.
    std::function<bool()> floorEffect;
};

}  // namespace game
