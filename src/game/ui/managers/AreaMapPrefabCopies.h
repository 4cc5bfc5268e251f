#pragma once

namespace game {

// Registers the copiers of the area map's and the mini-map's components (their parts and settings), so their
// prefabs copy with them. Idempotent.
void RegisterAreaMapPrefabCopiers();

}  // namespace game
