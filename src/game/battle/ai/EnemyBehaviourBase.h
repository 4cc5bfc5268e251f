#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// The base of the default enemy behaviour: one 32-bit property and the foe's slot-script interface, the
// operations an enemy's battle script calls on its behaviour (the pending flags of its turn, counter and
// trigger choices; queueing a command on targets; the default and second targets; the reaction values the
// enemy controller keeps). The battle script issue gives them their meaning; EnemyBehaviour answers them as
// a foe without a script.
class EnemyBehaviourBase : public AiBehaviourBase {
public:
    std::int32_t GetScriptValue() const { return scriptValue_; }
    void SetScriptValue(std::int32_t value) { scriptValue_ = value; }

    // True while the behaviour waits for a choice of that kind.
    virtual bool IsTurnPending() = 0;
    virtual bool IsCounterPending() = 0;
    virtual bool IsTriggerPending() = 0;
    // Queue a command (by id; 0 or less is ignored) on the targets (null: the behaviour's choice).
    virtual void UseCommandOn(std::int32_t commandId, const UnitList* targets,
                              const std::vector<std::int32_t>* extra) = 0;
    virtual void ChooseCommand(std::int32_t commandId, const UnitList* targets) = 0;
    virtual void ChooseTriggerCommand(std::int32_t commandId, const UnitList* targets) = 0;
    virtual void StartCommands(std::int32_t count, BattleUnit* unit) = 0;
    // The units a response aims at; null for none.
    virtual BattleUnit* GetDefaultTarget() = 0;
    virtual BattleUnit* GetSecondTarget() = 0;
    // The reaction values of what hit the foe most recently.
    virtual std::int32_t GetReactionValueA() = 0;
    virtual std::int32_t GetReactionValueB() = 0;
    virtual std::int32_t GetReactionValueC() = 0;
    virtual std::int32_t GetReactionCode() = 0;
    virtual std::vector<std::int32_t> GetReactionIdList() = 0;

private:
    std::int32_t scriptValue_ = 0;
};

}  // namespace game
