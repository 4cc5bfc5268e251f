#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/core/VariantSelectorD.h"

namespace game {

// The game's source of the units' actors for the battle-side variant selector, in whichever build variant
// runs: build variant 6's party units get a BattleUnitActor, the other variants' a PartyUnitActor, the foes
// an EnemyAnimator.
class BattleActorProvider final : public BattleObjectProvider,
                                  public PartyActorSource,
                                  public Variant6PartyActorSource,
                                  public EnemyActorSource {
public:
    std::int32_t VariantId() const override;
    std::shared_ptr<ActorStateMachineBase> CreatePartyActor() override;
    std::shared_ptr<ActorStateMachineBase> CreateVariant6PartyActor() override;
    std::shared_ptr<ActorStateMachineBase> CreateEnemyActor() override;
};

}  // namespace game
