#pragma once

#include <cstdint>
#include <string>

#include "game/battle/tasks/BattleActionTask.h"
#include "game/battle/tasks/PlainCommandTask.h"

namespace game {

// The task classes the task factory gives by command kind that have no stages of their own yet: each plays
// its action with the base behaviour. The classes with stages of their own have their own headers.
#define KESTREL_ACTION_TASK(Name, Base)             \
    class Name : public Base {                      \
    public:                                         \
        static constexpr const char* kName = #Name; \
    }

KESTREL_ACTION_TASK(AttackTask, BattleActionTask);
KESTREL_ACTION_TASK(StrikeCommandTask, BattleActionTask);
KESTREL_ACTION_TASK(RouletteTargetTask, BattleActionTask);
KESTREL_ACTION_TASK(GenericCommandTask, BattleActionTask);
KESTREL_ACTION_TASK(CommandTaskKind11, BattleActionTask);
KESTREL_ACTION_TASK(CommandTaskKind14, BattleActionTask);
KESTREL_ACTION_TASK(CommandTaskKind18, BattleActionTask);
KESTREL_ACTION_TASK(CommandTaskKind30, BattleActionTask);
KESTREL_ACTION_TASK(CommandTaskKind33, BattleActionTask);
KESTREL_ACTION_TASK(ItemCommandTask, BattleActionTask);
KESTREL_ACTION_TASK(NoTargetTask, BattleActionTask);
KESTREL_ACTION_TASK(EffectSequenceTask, BattleActionTask);
KESTREL_ACTION_TASK(PanelEffectSequenceTask, BattleActionTask);
KESTREL_ACTION_TASK(Command15Task, BattleActionTask);
KESTREL_ACTION_TASK(PartyGroupTask, BattleActionTask);
KESTREL_ACTION_TASK(Command28Task, BattleActionTask);
KESTREL_ACTION_TASK(Command29Task, BattleActionTask);
KESTREL_ACTION_TASK(Command34Task, BattleActionTask);
KESTREL_ACTION_TASK(Command608Task, BattleActionTask);
KESTREL_ACTION_TASK(Command611Task, BattleActionTask);
KESTREL_ACTION_TASK(ChainEnemyTask, BattleActionTask);
KESTREL_ACTION_TASK(ChainStrikeTask, BattleActionTask);
// The command tasks that share the plain command task's base.
KESTREL_ACTION_TASK(CommandTaskKind3, PlainCommandTask);
KESTREL_ACTION_TASK(CommandTaskKind620, PlainCommandTask);
KESTREL_ACTION_TASK(ComboCommandTask, PlainCommandTask);

#undef KESTREL_ACTION_TASK

// The task of the special command kinds: its close leaves the actor's closing motion alone in build
// variant 6.
class SpecialKindTask : public BattleActionTask {
public:
    static constexpr const char* kName = "SpecialKindTask";

protected:
    bool IsSpecialKindTask() const override { return true; }
};

// The task that shows a notice in place of an action that cannot run: the text key of the notice (the
// default one unless the factory names another). The queue treats it as its message task.
class NoticeTask : public BattleActionTask {
public:
    static constexpr const char* kName = "NoticeTask";
    // The text keys: the default notice, the refusal, the missing funds and kind 615's own.
    static constexpr const char* kDefaultText = "BattleNoticeCannotAct";
    static constexpr const char* kRefusalText = "BattleNoticeRefused";
    static constexpr const char* kNoFundsText = "BattleNoticeNoFunds";
    static constexpr const char* kKind615Text = "BattleNoticeNoPartner";

    explicit NoticeTask(std::string text = kDefaultText) : text_(std::move(text)) {}
    const std::string& GetText() const { return text_; }
    bool IsMessageTask() const override { return true; }

private:
    std::string text_;
};

}  // namespace game
