#pragma once

namespace game::lists {

// The copier of the battle menu's root, so that eng::Instantiate copies the battle menu from the loaded
// prefab as it is now: its parents and parts point into the copy and it keeps the recipe's makers (the
// command menu, caption and marker strip are made under the copy when the menu is set up). Once per
// process; the battle scene calls it beside its recipes.
void RegisterBattleMenuRootCopier();

}  // namespace game::lists
