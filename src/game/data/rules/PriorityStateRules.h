#pragma once

#include <cstdint>
#include <optional>

#include "game/data/rules/ShownState.h"

namespace game {

// The rule by which a displayed state gives way to another: a state of higher priority replaces one of lower
// priority, and one that loses to the current state clears it when it was the one shown. States are the
// status conditions, whose priority is int column 16 of their record. A concrete rule object says how the
// object it decorates answers its current state, clears it and takes a new one; the battle windows call the
// operations here.
class PriorityStateRules {
public:
    virtual ~PriorityStateRules() = default;

    // Decides between the old and the new state and acts on the target; equal priorities change nothing.
    void ReplaceState(void* target, std::int32_t oldId, std::int32_t oldSub, std::int32_t newId,
                      std::int32_t newSub);
    // The same decision, answering the clear's or the set's result (the set takes the argument's state);
    // equal priorities answer the old state's priority.
    std::int32_t ResolveState(void* target, std::int32_t oldId, std::int32_t oldSub, std::int32_t newId,
                              std::int32_t newSub, const ShownState& argument);
    std::int32_t SetState(void* target, const ShownState& argument) {
        return SetTargetState(target, argument.id, argument.sub);
    }
    void ApplyState(void* target, std::int32_t id, std::int32_t sub) { SetTargetState(target, id, sub); }

protected:
    virtual std::optional<ShownState> CurrentState(const void* target) const = 0;
    virtual std::int32_t ClearState(void* target) = 0;
    virtual std::int32_t SetTargetState(void* target, std::int32_t id, std::int32_t sub) = 0;
    // The state's priority; a state its table lacks is an error naming it.
    virtual std::int32_t PriorityOf(std::int32_t stateId) const;

private:
    enum class Outcome { Keep, Clear, Set };
    Outcome Decide(const void* target, std::int32_t oldId, std::int32_t oldSub, std::int32_t newId,
                   std::int32_t& oldPriority) const;
};

}  // namespace game
