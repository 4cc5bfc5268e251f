#pragma once

namespace game {

// The copiers of the battle result window's prefab components (the window, its page with the points, gain
// rows and level-up detail, the obtained items and the result list), with those of the widgets they are
// built of, so that eng::Instantiate copies the window from the loaded prefab as it is now. Once per
// process; start-up calls it beside the recipes.
void RegisterResultPrefabCopiers();

}  // namespace game
