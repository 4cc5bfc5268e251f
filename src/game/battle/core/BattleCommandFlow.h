#pragma once

namespace game {

// The running battle's loop body. So far its input switch: whether the battle takes commands from the
// party at all (the command window and the automatic modes ask it first). On unless the battle turns it off;
// per engine.
class BattleCommandFlow {
public:
    BattleCommandFlow() = delete;

    static bool IsInputEnabled();
    static void SetInputEnabled(bool enabled);
};

}  // namespace game
