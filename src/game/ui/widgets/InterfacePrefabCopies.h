#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// A copy of one of the interface's widget prefabs (the menu cursors, the button and choice popups) under the
// parent, made by the engine from the prefab as it is now: a change made to a loaded prefab reaches the
// copies made after it, and a copy takes the prefab's own active flag. Registers the copiers of the widgets'
// prefab components first (once per process).
// The copiers of the widgets' prefab components (the cursors, popups, list views, guide entries and value
// list entries), registered once per process; for the prefabs of higher areas built of these widgets.
void RegisterInterfacePrefabCopiers();

eng::GameObject* CopyInterfacePrefab(const eng::GameObject* prefab, eng::Transform* parent);

}  // namespace game
