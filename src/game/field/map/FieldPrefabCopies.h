#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// A copy of one of the field's prefabs (the map root, the player, actors, actor views, map objects, markers)
// under the parent, made by the engine from the prefab as it is now: a change made to a loaded prefab reaches
// the copies made after it, and a copy takes the prefab's own active flag. Registers the copiers of the
// field's prefab components first (once per process).
eng::GameObject* CopyFieldPrefab(const eng::GameObject* prefab, eng::Transform* parent);

}  // namespace game
