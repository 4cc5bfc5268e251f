/*
 * Works out the new HP from the actor and writes it back there.
 */
#include "game/battle/apply/SetActorHpEffectHandler.h"

#include "game/state/owned/CharacterParameter.h"

namespace game {

void SetActorHpEffectHandler::Apply() {
    GetActor()->SetCurrentHp(ComputeNewHp(*GetActor()));
}

}  // namespace game
