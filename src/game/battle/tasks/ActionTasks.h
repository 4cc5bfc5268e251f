#pragma once

#include <cstdint>
#include <set>

#include "game/battle/tasks/BattleActionTask.h"
#include "game/battle/tasks/PlainCommandTask.h"
#include "game/battle/tasks/WeaponTaskBase.h"

namespace game {

// The task classes the task factory gives by command kind that have no steps of their own yet: each plays
// its action with its base's behaviour (Command608Task and ItemThrowTask the weapon task base's). The
// classes with their own steps have their own headers.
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
KESTREL_ACTION_TASK(Command608Task, WeaponTaskBase);
KESTREL_ACTION_TASK(JumpOutTask, BattleActionTask);
KESTREL_ACTION_TASK(PartnerLeapTask, BattleActionTask);
KESTREL_ACTION_TASK(VariantSixTask, BattleActionTask);
// The command tasks that share the plain command task's base.
KESTREL_ACTION_TASK(CommandTaskKind3, PlainCommandTask);
KESTREL_ACTION_TASK(CommandTaskKind620, PlainCommandTask);
KESTREL_ACTION_TASK(PartyFadeTask, PlainCommandTask);

#undef KESTREL_ACTION_TASK

// The task of the special command kinds: its close leaves the actor's closing motion alone in build
// variant 6.
class SpecialKindTask : public BattleActionTask {
public:
    static constexpr const char* kName = "SpecialKindTask";

protected:
    bool IsSpecialKindTask() const override { return true; }
};

// The task of a thrown object. The command values (int 25 of a command) that throw an object are its own.
class ItemThrowTask : public WeaponTaskBase {
public:
    static constexpr const char* kName = "ItemThrowTask";
    static const std::set<std::int32_t>& ThrownObjectValues();
};

}  // namespace game
