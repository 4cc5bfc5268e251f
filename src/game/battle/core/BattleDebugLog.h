#pragma once

#include "game/ui/debug/IDebugLogHook.h"

namespace game {

class BattleManager;

// Hands a battle to the debug overlay's log view at the battle's set-up: while an overlay exists its view
// shows the battle's log lines from then on; without one (the developer tools off) nothing is handed and the
// battle keeps its own log only. The boot installs it with the overlay, under the developer switch. Main
// thread only.
class BattleDebugLog : public IDebugLogHook {
public:
    explicit BattleDebugLog(BattleManager& battle) : battle_(battle) {}

    // The battle stage's log hand-over, to the overlay's view.
    static void Install();
    // The overlay's view takes the battle's lines while it lives.
    void AttachLog(LogListView& view) override;

private:
    BattleManager& battle_;
};

}  // namespace game
