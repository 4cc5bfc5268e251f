#pragma once

namespace game::options {

// The copiers of the options and equipment pages' prefab components, the menu frame's layout and its status
// panel, with those of the widgets they are built of, so that eng::Instantiate copies these prefabs from the
// loaded prefab as it is now. Once per process; start-up calls it beside the recipes.
void RegisterOptionsPrefabCopiers();

}  // namespace game::options
