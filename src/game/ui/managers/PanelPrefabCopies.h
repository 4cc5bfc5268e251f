#pragma once

namespace game {

// The copiers of the interface managers' panel components that higher prefabs are built of (the caption
// label, the battle's guide panel, the record text widget, the caption overlay's banner panel with its canvas
// group and the banner host's panel), with the widgets' copiers, so that eng::Instantiate copies those
// prefabs from the loaded prefab as it is now. Once per process; start-up calls it beside the recipes.
void RegisterPanelPrefabCopiers();

}  // namespace game
