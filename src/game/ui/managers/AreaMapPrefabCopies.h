#pragma once

namespace game {

// Registers the copiers of the area map's and the mini-map's components (the sprite widget, the icon set, the
// overlay and its background view, the mini-map view: their parts and settings), so their
// prefabs copy with them. Idempotent.
void RegisterAreaMapPrefabCopiers();

}  // namespace game
