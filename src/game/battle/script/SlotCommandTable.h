#pragma once

namespace game {

// The battle slot contexts' command table (SlotScriptCommands::Table), filled once, family by family in a
// fixed order; the boot controller registers it with the battle's other script commands.
class SlotCommandTable {
public:
    // Fills the table unless it is filled already.
    static void Register();
};

}  // namespace game
