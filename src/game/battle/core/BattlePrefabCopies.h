#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// A copy of one of the battle's prefabs (markers, backgrounds, unit views) under the parent, made by the
// engine from the prefab as it is now: a change made to a loaded prefab reaches the copies made after it,
// and a copy takes the prefab's own active flag. Registers the marker's copier first (once per process); the
// unit views' copiers are registered by their spawner (RegisterBattleUnitViewCopiers).
eng::GameObject* CopyBattlePrefab(const eng::GameObject* prefab, eng::Transform* parent);

}  // namespace game
