#pragma once

#include <cstdint>
#include <memory>

#include "game/system/tasks/ITask.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class FieldActor;
class FieldEventHost;
class FieldObjectData;

// The mover action of a map object whose trigger kind is "mover": the object's actor is the action's source,
// the map object its record's valueC names its target (0: none), the one its valueD names its linked object
// (0: none), and its object list is one entry, the object itself (the record's seconds as the delay, its
// type as the kind). Confirming in front of it plays the delayed event (`MapObjectActionRoutines::
// DelayedEvent` on entry 0): the field's input held for the delay, then a due event of the linked object
// (shown, event B due) runs in place of the object's own; else the object's script event starts, and the
// target is shown where the source stands, facing like it. An event the field event records or the map do
// not have is one error line naming it; a routine that fails is one error line and the field walks again.
// Main thread only.
//
// A mover of the group-move kind (its record's valueA 1) is pushed instead: one tile on the way the player
// faces (`MapObjectActionRoutines::GroupMove` with the object's type as the kind, no event), the field's
// input held until its step ends; against a wall (or without a player) it stays, with a line saying so.
//
// A mover of the jump-move kind (valueA 2) plays the jump move on entry 0 (`MapObjectActionRoutines::
// JumpMove`), its entry's kind the record's valueB (the object's type when 0): for a jump kind the source
// hides while the target, shown, runs the source's last step to its place, then the target hides and the
// source shows again; then the object's event starts and the move waits for its delay and its end.
class MapMoverAction {
public:
    static constexpr std::int32_t kDelayedEvent = 0;
    static constexpr std::int32_t kGroupMove = 1;
    static constexpr std::int32_t kJumpMove = 2;

    // `entryKind` 0: the object's type is its entry's kind.
    static TaskPtr CreateTask(FieldEventHost& host, FieldActor* source,
                              std::shared_ptr<const FieldObjectData> data, FieldActor* target,
                              eng::GameObject* linked, std::int32_t kind = kDelayedEvent,
                              std::int32_t entryKind = 0);
};

}  // namespace game
