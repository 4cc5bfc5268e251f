#include "game/event/manager/ScriptContextSnapshot.h"

#include "engine/core/Errors.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

ScriptContextSnapshot ScriptContextSnapshot::Capture(const EventManager& manager,
                                                     const ScriptVariables& variables) {
    // The manager's main context is read only; the cast spares a const overload nobody else needs.
    const EventScriptContext& main = const_cast<EventManager&>(manager).GetMainContext();
    if (!main.Cursor.Range || !manager.GetCurrentProgram())
        throw eng::InvalidOperationException("No event is loaded in the main context to come back to");
    ScriptContextSnapshot snapshot;
    snapshot.ResumePc = main.GetPc() + 1;
    snapshot.Range = *main.Cursor.Range;
    snapshot.StepCount = manager.StepCount;
    snapshot.FrameCount = manager.FrameCount;
    snapshot.EventName = manager.GetCurrentEventName();
    snapshot.Program = manager.GetCurrentProgram();
    snapshot.LocalValues = variables.GetLocals();
    snapshot.LocalNames = variables.GetLocalNames();
    snapshot.Extra = manager.GetExtraHolder();
    return snapshot;
}

void ScriptContextSnapshot::Restore(EventManager& manager, ScriptVariables& variables) const {
    manager.SetCurrentEventName(EventName);
    EventScriptContext& main = manager.GetMainContext();
    // The called event leaves its last instruction current; without dropping it the caller would run that
    // instruction again instead of its own next one.
    main.Clear(false);
    main.Load(Program, ResumePc, Range.Min, Range.Max);
    manager.StepCount = StepCount;
    manager.FrameCount = FrameCount;
    main.Resume();
    manager.SetCurrentProgram(Program);
    variables.SetLocals(LocalValues, LocalNames);
    manager.SetExtraHolder(Extra);
}

}  // namespace game
