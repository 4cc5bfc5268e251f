#pragma once

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// A copy of an entry row prefab (EntryRow, SlotEntryRow) under the parent, made by the engine from the
// prefab as it is now: a change made to a loaded prefab reaches the rows made after it. Registers the rows'
// copiers first (once per process).
eng::GameObject* CopyEntryRowPrefab(const eng::GameObject* prefab, eng::Transform* parent);

}  // namespace game
