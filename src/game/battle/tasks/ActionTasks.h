#pragma once

#include "game/battle/tasks/BattleActionTask.h"
#include "game/battle/tasks/PlainCommandTask.h"
#include "game/battle/tasks/WeaponTaskBase.h"

namespace game {

// The task classes the task factory gives by command kind that carry no steps of their own: each plays its
// action with its base's behaviour, the plain task's three phases. The classes with their own steps have
// their own headers.
#define KESTREL_ACTION_TASK(Name, Base)             \
    class Name : public Base {                      \
    public:                                         \
        static constexpr const char* kName = #Name; \
    }

KESTREL_ACTION_TASK(StrikeCommandTask, BattleActionTask);
KESTREL_ACTION_TASK(GenericCommandTask, BattleActionTask);
KESTREL_ACTION_TASK(CommandTaskKind11, BattleActionTask);
KESTREL_ACTION_TASK(CommandTaskKind14, BattleActionTask);
KESTREL_ACTION_TASK(CommandTaskKind18, BattleActionTask);
KESTREL_ACTION_TASK(CommandTaskKind30, BattleActionTask);
KESTREL_ACTION_TASK(CommandTaskKind33, BattleActionTask);
KESTREL_ACTION_TASK(ItemCommandTask, BattleActionTask);
KESTREL_ACTION_TASK(NoTargetTask, BattleActionTask);
// The command tasks that share the plain command task's base.
KESTREL_ACTION_TASK(CommandTaskKind3, PlainCommandTask);
KESTREL_ACTION_TASK(CommandTaskKind620, PlainCommandTask);

#undef KESTREL_ACTION_TASK

// The task of the special command kinds: its close leaves the actor's closing motion alone in build
// variant 6.
class SpecialKindTask : public BattleActionTask {
public:
    static constexpr const char* kName = "SpecialKindTask";

protected:
    bool IsSpecialKindTask() const override { return true; }
};

}  // namespace game
