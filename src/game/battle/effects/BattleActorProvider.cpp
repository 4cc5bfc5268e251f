/*
 * Builds a new actor on each call and returns it as a shared pointer to the common base, so the
 * selector that reads the configured variant id never has to know the concrete actor classes.
 */
#include "game/battle/effects/BattleActorProvider.h"

#include "game/battle/effects/BattleUnitActor.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/effects/PartyUnitActor.h"
#include "game/system/config/ConfigManager.h"

namespace game {

std::int32_t BattleActorProvider::VariantId() const {
    return ConfigManager::GetVariantId();
}

std::shared_ptr<ActorStateMachineBase> BattleActorProvider::CreatePartyActor() {
    return std::make_shared<PartyUnitActor>();
}

std::shared_ptr<ActorStateMachineBase> BattleActorProvider::CreateVariant6PartyActor() {
    return std::make_shared<BattleUnitActor>();
}

std::shared_ptr<ActorStateMachineBase> BattleActorProvider::CreateEnemyActor() {
    return std::make_shared<EnemyAnimator>();
}

}  // namespace game
