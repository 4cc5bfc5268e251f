/*
 * Connects a battle's log lines to the debug overlay's list view through the stage's hand-over
 * seam.
 */
#include "game/battle/core/BattleDebugLog.h"

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/ui/debug/DebugOverlay.h"

namespace game {

void BattleDebugLog::Install() {
    BattleStageSeams::Current().handToLogPanel = [](BattleManager& battle) {
        if (!DebugOverlay::HasInstance())
            return;
        BattleDebugLog hook(battle);
        DebugOverlay::Instance()->AttachBattleLog(hook);
    };
}

void BattleDebugLog::AttachLog(LogListView& view) {
    eng::Ref<LogListView> held(&view);
    // The callback captures the view reference and not the hook, which is a local that ends with
    // the hand-over.
    battle_.SetLogView([held](std::string_view line) {
        if (held)
            held->AddLine(line);
    });
}

}  // namespace game
