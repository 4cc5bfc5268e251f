#pragma once

#include <cstdint>

namespace game {

// What a battle script can bind to one of the battle's script slots: an object with a command entry that a
// story command hands a value. The battle's script bridge keeps the bindings (BattleScriptBridge::
// BindSlotObject); the objects belong to whoever bound them.
class BattleSlotObject {
public:
    virtual ~BattleSlotObject() = default;
    virtual void RunCommand(std::int32_t value, bool flag) = 0;
};

}  // namespace game
