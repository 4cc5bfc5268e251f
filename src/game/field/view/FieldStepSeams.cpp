/*
 * Passes an encounter's load and the clearing of what was prepared on to the effect director;
 * while no director exists, both calls do nothing.
 */
#include "game/field/view/FieldStepSeams.h"

#include "game/field/actors/FieldEffectDirector.h"

namespace game {

void FieldStepSeams::PrepareWithDirector(std::int32_t formationId, std::int32_t background) {
    if (FieldEffectDirector::HasInstance())
        FieldEffectDirector::Instance()->StartEncounterLoad(formationId, background);
}

void FieldStepSeams::ClearWithDirector() {
    if (FieldEffectDirector::HasInstance())
        FieldEffectDirector::Instance()->ClearPrepared();
}

}  // namespace game
