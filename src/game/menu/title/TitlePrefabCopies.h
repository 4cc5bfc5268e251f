#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// The copiers of the title's prefab components (the title menu with its parts, command list and rows, the
// load panel with its caption, key guide, slot list and popup, the new-game, settings and text panels), so
// that eng::Instantiate copies the title's prefabs from the loaded prefab as it is now. Once per process;
// registering again does nothing. The start-up that registers the title's prefab recipes calls it.
void RegisterTitlePrefabCopiers();

// A copy of one of the title's prefabs under the parent, its copiers registered first.
eng::GameObject* CopyTitlePrefab(const eng::GameObject* prefab, eng::Transform* parent);

}  // namespace game
