#pragma once

namespace game {

// The copiers of the grouped title menu's parts (the menu, its view and command list, the settings panel with
// its two pages and their rows, the two-choice panel and the notice popup), so that the title scene's copy of
// the menu's prefab takes the loaded prefab's parts instead of building them again. Registering twice adds
// nothing.
void RegisterGroupedTitlePrefabCopiers();

}  // namespace game
