#pragma once

namespace game {

// The copiers of the battle's unit view prefab components (PartyUnitView, EnemyUnitView and their
// BattleSpriteRenderer body and shadow), so that eng::Instantiate copies a unit view from the loaded prefab
// as it is now. Once per process; registering again does nothing.
void RegisterBattleUnitViewCopiers();

}  // namespace game
