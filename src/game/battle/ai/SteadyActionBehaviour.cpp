/*
 * Repeats one stored ability on one stored unit at each turn. The two derived forms just fill that
 * pair through SetAction, from a pattern row or from a fixed id, and Act reads it.
 */
#include "game/battle/ai/SteadyActionBehaviour.h"

#include <memory>
#include <utility>

#include "game/battle/ai/AiRecords.h"
#include "game/battle/ai/PatternChoice.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

constexpr int kEntryAbilityColumn = 2;

}  // namespace

void SteadyActionBehaviour::Act() {
    BattleUnit& owner = RequireOwner("SteadyActionBehaviour::Act");
    if (ability_ == nullptr || target_ == nullptr)
        return;
    if (auto action = PatternChoice::Build(owner, {target_}, *ability_, 0))
        SubmitAction(std::move(action));
}

void SteadyActionBehaviour::SetAction(const AbilityRecord* ability, BattleUnit* target) {
    // Both are plain pointers that are not owned here, so the record and the unit must outlive
    // their use in Act.
    ability_ = ability;
    target_ = target;
}

void PatternAiBehaviour::Configure(const MasterRecord* entry, BattleUnit* target) {
    entry_ = entry;
    // A null row also clears an ability set earlier, so Act then submits nothing.
    SetAction(entry != nullptr ? AiRecords::Ability(entry->GetInt(kEntryAbilityColumn)) : nullptr, target);
}

void Condition685AiBehaviour::Init(BattleUnit* owner, BattleUnitRoster* roster) {
    SteadyActionBehaviour::Init(owner, roster);
    SetAction(AiRecords::Ability(kCommandValue), owner);
}

}  // namespace game
