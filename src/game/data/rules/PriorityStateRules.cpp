/*
 * Weighs an old state against a new one by the priority in their condition records and turns the
 * result into at most one act on the target. ReplaceState and ResolveState both go through Decide,
 * which changes nothing on the target itself; reading, clearing and setting the shown state are
 * left to the derived class.
 */
#include "game/data/rules/PriorityStateRules.h"

#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"

namespace game {

std::int32_t PriorityStateRules::PriorityOf(std::int32_t stateId) const {
    return MasterData::GetRequired<ConditionRecord>(stateId).GetInt16();
}

PriorityStateRules::Outcome PriorityStateRules::Decide(const void* target, std::int32_t oldId,
                                                       std::int32_t oldSub, std::int32_t newId,
                                                       std::int32_t& oldPriority) const {
    // Written before any return, because ResolveState answers this number when the outcome is
    // Keep. Both priorities are looked up even when no state is shown.
    oldPriority = PriorityOf(oldId);
    const std::int32_t newPriority = PriorityOf(newId);
    const std::optional<ShownState> current = CurrentState(target);
    // Id and sub must both match: with (5, 1) shown, an old state of (5, 2) does not count as
    // shown.
    const bool oldIsShown = current.has_value() && *current == ShownState{oldId, oldSub};
    if (newPriority == oldPriority)
        return Outcome::Keep;
    if (newPriority > oldPriority)
        return !current.has_value() || oldIsShown ? Outcome::Clear : Outcome::Set;
    return oldIsShown ? Outcome::Clear : Outcome::Set;
}

void PriorityStateRules::ReplaceState(void* target, std::int32_t oldId, std::int32_t oldSub,
                                      std::int32_t newId, std::int32_t newSub) {
    std::int32_t oldPriority = 0;
    switch (Decide(target, oldId, oldSub, newId, oldPriority)) {
        case Outcome::Keep:
            break;
        case Outcome::Clear:
            ClearState(target);
            break;
        case Outcome::Set:
            SetTargetState(target, newId, newSub);
            break;
    }
}

std::int32_t PriorityStateRules::ResolveState(void* target, std::int32_t oldId, std::int32_t oldSub,
                                              std::int32_t newId, std::int32_t /*newSub*/,
                                              const ShownState& argument) {
    std::int32_t oldPriority = 0;
    switch (Decide(target, oldId, oldSub, newId, oldPriority)) {
        case Outcome::Keep:
            return oldPriority;
        case Outcome::Clear:
            return ClearState(target);
        case Outcome::Set:
            break;
    }
    // The state set is the argument's; newId served only for the priority comparison.
    return SetState(target, argument);
}

}  // namespace game
