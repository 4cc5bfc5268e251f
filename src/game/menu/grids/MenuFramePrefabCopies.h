#pragma once

namespace game {

// The copiers of the field menu's prefab components: the frame (GuideHost with its layout), its top panel,
// status panel and the item, save, options and equipment pages, so that eng::Instantiate
// copies each of them from the loaded prefab as it is now. Once per process; start-up calls it beside the
// recipes.
void RegisterMenuFramePrefabCopiers();

}  // namespace game
