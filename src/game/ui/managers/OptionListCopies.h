#pragma once

namespace game {

// The copiers of the option list's prefab components (OptionListPanel and its OptionRow rows), so that
// eng::Instantiate copies a list or a row from the loaded prefab as it is now. Once per process;
// registering again does nothing. The list calls it before it copies a row; start-up calls it beside the
// prefab recipes.
void RegisterOptionListCopiers();

}  // namespace game
