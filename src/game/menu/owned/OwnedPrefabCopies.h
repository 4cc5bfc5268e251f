#pragma once

namespace game::owned {

// The copiers of the item and save pages' prefab components (the item page with its command bar, owned list
// and target picker, the save page's screen and slot rows), with those of the widgets they are built of, so
// that eng::Instantiate copies the pages from the loaded prefab as it is now. Once per process; start-up
// calls it beside the recipes.
void RegisterOwnedPrefabCopiers();

}  // namespace game::owned
