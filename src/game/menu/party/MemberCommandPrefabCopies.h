#pragma once

namespace game {

// The copiers of the member command page's prefab components (the screen, its command menu with its window
// and rows, the status block, the entry list and the compact list with their views, the target picker's
// rows, the sort popup's rows, the member keys' guide pair, the option list and the option page), with those
// of the widgets and member panels they are built of, so that eng::Instantiate copies the page from the
// loaded prefab as it is now. What each part makes when it is set up (cursors, entry rows, callbacks) is
// not copied. Once per process; start-up calls it beside the recipes.
void RegisterMemberCommandPrefabCopiers();

}  // namespace game
