#pragma once

#include "game/ui/debug/IDebugLogHook.h"

namespace game {

class BattleManager;

// Hands a battle to the debug overlay's log view at the battle's set-up: while an overlay exists its view
// shows the battle's log lines from then on; without one (the developer tools off) nothing is handed and the
// battle keeps its own log only. The battle set-up installs it unless another owner is installed. Main
// thread only.
class BattleDebugLog : public IDebugLogHook {
public:
    explicit BattleDebugLog(BattleManager& battle) : battle_(battle) {}

    static void InstallIfUnset();
    // The overlay's view takes the battle's lines while it lives.
    void AttachLog(LogListView& view) override;

private:
    BattleManager& battle_;
};

}  // namespace game
