/*
 * Decides which targets the result step skips, adding three tests ahead of the base task's own.
 * Each test can only answer "skip", so the base is asked when none of them applies.
 */
#include "game/battle/tasks/ReactionTestTask.h"

#include <memory>
#include <typeinfo>

#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/ActionResultHandler.h"
#include "game/battle/core/ActionTaskFactory.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ConditionRules.h"

namespace game {

// Makes a throwaway entry per kind through the current factory and compares exact dynamic types,
// so a class derived from one of them does not match. Without a player, a first entry or a factory
// the answer is false.
bool ReactionTestTask::FirstEntryIsSkippingKind() const {
    if (effectPlayer == nullptr || effectPlayer->Entries().empty() ||
        effectPlayer->Entries().front() == nullptr)
        return false;
    const ActionResultHandler& first = *effectPlayer->Entries().front();
    // The classes the battle's task factory gives those kinds.
    ActionTaskFactory* factory = ActionTaskFactoryRegistry::Instance().Current();
    if (factory == nullptr)
        return false;
    for (const std::int32_t kind : {11, 12, 16}) {
        const std::unique_ptr<ActionResultHandler> entry = factory->CreateEffectEntry(kind);
        const ActionResultHandler* made = entry.get();
        if (made != nullptr && typeid(*made) == typeid(first))
            return true;
    }
    return false;
}

bool ReactionTestTask::ShouldSkipTarget(BattleUnit& unit) {
    if (unit.GetParameters() != nullptr && ConditionRules::IsDisabled(*unit.GetParameters()))
        return true;
    if (FirstEntryIsSkippingKind())
        return true;
    const MasterRecord* command = RequireAction("ReactionTestTask::ShouldSkipTarget").GetFirstCommand();
    // A missing command counts as reaction 0, which leaves the answer to the base.
    const std::int32_t reaction = command == nullptr ? 0 : command->GetInt(kReactionColumn);
    if (reaction == 1 || reaction == 2)
        return true;
    return BattleActionTask::ShouldSkipTarget(unit);
}

}  // namespace game
