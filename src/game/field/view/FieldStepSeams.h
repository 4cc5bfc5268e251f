#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"

namespace game {

// The step pipeline's calls to the battle entry (the field effect director keeps the prepared battle's
// objects; tests may replace them) and to the field rule the service hub has no hook for yet (the floor
// effect). Each member starts as the least its caller needs; the owner fills it when it starts. Main thread
// only.
struct FieldStepSeams : Seam<FieldStepSeams> {
    static void PrepareWithDirector(std::int32_t formationId, std::int32_t background);
    static void ClearWithDirector();

    // Starts loading the battle of the formation on the background while the step runs: the field effect
    // director's encounter load (nothing without a director).
    std::function<void(std::int32_t formationId, std::int32_t background)> prepareEncounter =
        &PrepareWithDirector;
    // Replaces the start of the battle the step committed (the formation id and background); unset, the
    // field event host starts it (FieldEventHost::StartEncounterBattle).
    std::function<void(std::int32_t formationId, std::int32_t background)> startEncounterBattle;
    // Drops a prepared battle: the director's prepared battle objects.
    std::function<void()> clearPrepared = &ClearWithDirector;
    // The field rules' floor effect after a kind-0 step handler fired; unset, none.
    std::function<bool()> floorEffect;
};

}  // namespace game
