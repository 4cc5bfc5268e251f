// The slot scripts' bookkeeping commands (the context's message key tables, the foe's own parameters, the
// host's signals) and the repeat effect's steps.
#include "game/battle/script/SlotBookkeepingCommands.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/ai/EnemyBehaviourBase.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/script/SlotCommandSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

using S = SlotCommandSupport;
using R = SlotRepeatOperations;

// Gathers handlers that mostly write state: the slot context's key lists, the bound foe's
// parameters and the bridge's signals. RunNamedCommand leads on to the SlotRepeatOperations steps,
// which have no table entry of their own and in turn use IsAfflicted and ContinueAt from here. The
// repeat loop remembers its progress between frames only in the slot context's RepeatCounter, so
// the counter has to be armed before the push step runs.
struct SlotBookkeeping {
    // The script values CountActionCommand counts in.
    static constexpr std::int32_t kHitCountValue = 2;
    // Has to differ from kHitCountValue, or both counts would run into one script value.
    static constexpr std::int32_t kMarkedHitCountValue = 3;

    // The instruction's texts replace the earlier keys instead of adding to them, so an
    // instruction without texts leaves none.
    static std::int32_t SetAfterActionKeys(ScriptContext& context) {
        S::Slot(context).AfterActionKeys = context.GetInstructionOperands().Texts;
        return 0;
    }
    static std::int32_t ClearReactionKeys(ScriptContext& context) {
        S::Slot(context).ReactionKeys.clear();
        return 0;
    }
    static std::int32_t AddToOwnParameter(ScriptContext& context) {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t recordId = operands.Int(0);
        const std::int32_t amount = operands.Int(1);
        BattleUtility::AddToParameterByRecord(&S::RequireBoundObject(context, "AddToOwnParameter"), recordId,
                                              amount);
        return 0;
    }
    // The reaction messages of the command being executed: before the action while it has started, after it
    // once it has finished.
    static std::int32_t ShowPendingReactionMessages(ScriptContext& context) {
        EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
        // The started flag is tested first, so with both flags set the messages before the action
        // are shown. With neither set nothing is shown.
        if (behaviour.HasActionStarted())
            return S::ShowReactionMessages(context, false);
        if (behaviour.HasActionFinished())
            return S::ShowReactionMessages(context, true);
        return 0;
    }
    // Texts 0 selects one of the repeat effect's steps or the hit count; another text does nothing. The
    // push step's wait (1) is passed on, so that the loop runs once a frame.
    static std::int32_t RunNamedCommand(ScriptContext& context) {
        const std::string& selector = context.GetInstructionOperands().Text(0);
        // The answers of the other two steps can be dropped because they are always 0; only the
        // push step asks for a wait.
        if (selector == R::kRepeatIfAfflicted)
            R::RepeatIfAfflicted(context);
        else if (selector == R::kPushAfflictedAway)
            return R::PushAfflictedAway(context);
        else if (selector == R::kCountActionCommand)
            R::CountActionCommand(context);
        return 0;
    }
    static std::int32_t HostSignalA(ScriptContext& /*context*/) {
        S::Bridge().SignalA();
        return 0;
    }
    static std::int32_t HostSignalB(ScriptContext& /*context*/) {
        S::Bridge().SignalB();
        return 0;
    }

    // Whether the member's own conditions hold the afflicting one and none that puts it out of the fight.
    static bool IsAfflicted(const BattleUnit& unit) {
        const BattleUnitStatus* status = unit.GetParameters();
        if (status == nullptr)
            return false;
        // A member holding 3 alone is afflicted; one holding 3 and 5, or 3 and 11, is not. Once
        // the knock-out shows up among these ids, the push step leaves the member where it is.
        const std::vector<std::int32_t> ids = BattleUtility::GetHolderConditionIds(*status);
        auto holds = [&ids](std::int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
        return holds(R::kAfflictedCondition) && !holds(R::kKnockedOutCondition) && !holds(R::kStoneCondition);
    }
    // Puts the cursor before the instruction, so that it runs next.
    static void ContinueAt(ScriptContext& context, std::int32_t instruction) {
        // After an answer of 0 the cursor steps on by one, so running instruction 12 next means
        // setting it to 11. The branch commands' JumpTo works differently: there the instruction
        // after the target runs.
        context.Cursor.Jump(instruction - 1);
    }
};

}  // namespace

std::int32_t SlotRepeatOperations::RepeatIfAfflicted(ScriptContext& context) {
    SlotScriptContext& slot = S::Slot(context);
    const ScriptOperands& operands = context.GetInstructionOperands();
    bool any = false;
    for (const BattleUnit* unit : S::Bridge().GetPartyUnits()) {
        if (unit == nullptr || !SlotBookkeeping::IsAfflicted(*unit))
            continue;
        // Two afflicted members set the same count and do not double it. Looping back to this step
        // instead of the push step would refill the counter for as long as someone is afflicted.
        slot.RepeatCounter = operands.Int(0);
        any = true;
    }
    // The counter keeps its old value on this path, so the exit has to lead past the push step,
    // which would otherwise use up what is left.
    if (!any)
        SlotBookkeeping::ContinueAt(context, operands.Int(1));
    return 0;
}

std::int32_t SlotRepeatOperations::PushAfflictedAway(ScriptContext& context) {
    SlotScriptContext& slot = S::Slot(context);
    const ScriptOperands& operands = context.GetInstructionOperands();
    eng::Debug::Log(fmt::format("PushAfflictedAway: slot script {} repeat counter {}", context.Index,
                                slot.RepeatCounter));
    // A count of 3 gives three moves: the counter drops to 2 and then 1 with a wait each time, and
    // the third move brings it to 0 and takes the exit. It runs down even if nobody is afflicted
    // any more.
    if (slot.RepeatCounter > 0) {
        const float step = static_cast<float>(operands.Int(0));
        for (BattleUnit* unit : S::Bridge().GetPartyUnits()) {
            if (unit == nullptr || !SlotBookkeeping::IsAfflicted(*unit))
                continue;
            auto* view = dynamic_cast<eng::GameObject*>(unit->GetView().get());
            if (view == nullptr)
                continue;
            eng::Vector3 position = view->transform()->localPosition();
            position.x -= step;
            view->transform()->set_localPosition(position);
            // The limit is exclusive. With a step of 40, a member starting at x = 0 reaches -40,
            // -80 and then -120, where the record is added; at exactly -100 it would not be.
            if (position.x < kPushLimit && unit->GetParameters() != nullptr)
                if (const ConditionRecord* record = BattleUtility::FindConditionByKey(kKnockedOutCondition))
                    unit->GetParameters()->Conditions().push_back(record);
        }
        --slot.RepeatCounter;
        // With Ints 2 = 8 the cursor is put on 7, and the answer 1 keeps it there until the next
        // frame.
        if (slot.RepeatCounter > 0) {
            SlotBookkeeping::ContinueAt(context, operands.Int(2));
            return 1;
        }
    }
    SlotBookkeeping::ContinueAt(context, operands.Int(1));
    return 0;
}

std::int32_t SlotRepeatOperations::CountActionCommand(ScriptContext& context) {
    EnemyBehaviourBase& behaviour = S::GetBoundBehaviour(context);
    if (!behaviour.IsCounterPending() || !S::HasHp(context))
        return 0;
    BattleUnitStatus& status = S::RequireBoundObject(context, "CountActionCommand");
    const AbilityRecord& command = S::RequireCommand(behaviour.GetReactionValueA());
    status.SetScriptValue(SlotBookkeeping::kHitCountValue,
                          status.GetScriptValue(SlotBookkeeping::kHitCountValue) + 1);
    // Value 3 counts a part of what value 2 counts: after four hits, one of them marked, they have
    // grown by 4 and 1. The request is not cleared here, so a second run during the same request
    // counts again.
    if (command.GetInt(3) == 1)
        status.SetScriptValue(SlotBookkeeping::kMarkedHitCountValue,
                              status.GetScriptValue(SlotBookkeeping::kMarkedHitCountValue) + 1);
    return 0;
}

void AddSlotBookkeepingCommands(EventScriptCommands::CommandTable& table) {
    using K = SlotBookkeeping;
    AddSlotCommand(table, "SetAfterActionKeys", &K::SetAfterActionKeys);
    AddSlotCommand(table, "ClearReactionKeys", &K::ClearReactionKeys);
    AddSlotCommand(table, "AddToOwnParameter", &K::AddToOwnParameter);
    AddSlotCommand(table, "ShowPendingReactionMessages", &K::ShowPendingReactionMessages);
    AddSlotCommand(table, "RunNamedCommand", &K::RunNamedCommand);
    AddSlotCommand(table, "HostSignalA", &K::HostSignalA);
    AddSlotCommand(table, "HostSignalB", &K::HostSignalB);
}

}  // namespace game
