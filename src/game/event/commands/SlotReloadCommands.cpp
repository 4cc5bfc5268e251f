/*
 * Reloads the battle's slot scripts and starts them again, and tells a script through local 0
 * whether they are idle. Both commands reach the scripts through the current ScriptRunSeams and
 * return 0.
 */
#include "game/event/commands/SlotReloadCommands.h"

#include "engine/core/Debug.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/event/interpreter/ScriptRunSeams.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

std::int32_t SlotReloadCommands::ReloadSlotScripts(ScriptContext& context) {
    const ScriptRunSeams& runs = ScriptRunSeams::Current();
    if (!runs.HasSlotScriptAssets()) {
        eng::Debug::LogWarning("ReloadSlotScripts: no battle has slot scripts to reload");
        return 0;
    }
    GuardScriptCommand(context, "ReloadSlotScripts", [&] { runs.LoadSlotScripts(); });
    // Starting comes after loading, since it runs what was just loaded. Only a
    // ScriptWarningException is reduced to a log line; other exceptions leave the command.
    try {
        runs.StartLoadedSlotScripts();
    } catch (const ScriptWarningException& warning) {
        eng::Debug::LogWarning(warning.what());
    }
    return 0;
}

std::int32_t SlotReloadCommands::StoreSlotScriptsIdle(ScriptContext& /*context*/) {
    const bool busy = ScriptRunSeams::Current().AreSlotScriptsBusy();
    ScriptVariables::Instance().Set(ScriptVariableKind::VLocal, 0, busy ? 0 : 1);
    return 0;
}

}  // namespace game
