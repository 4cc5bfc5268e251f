#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/system/tasks/ITask.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class FieldEventHost;
class MapLinkData;

// The action a map link plays before its map change: a door opens and the screen fades to black
// (`MapObjectActionRoutines::DoorEnter`), stairs climb and fade over a second (`Stairs`), a warp fades to
// black and changes the map at full black (`FadeWarp`'s completion). Door and stairs change the map when
// their routine ends; from the change on the map load holds the cover (it finds the screen black already)
// and reveals the new map with its own fade. Each action has its own transition, updated before each step
// of its routine, and no actor (nobody turns or plays a motion). The field host is busy while the routine
// runs, so the player's input waits. Without the UI fader, or when the host skips fades, the map changes
// at once; a routine that fails is one error line and the map still changes, so the player is never left
// on a covered screen. Main thread only.
class MapLinkAction {
public:
    static constexpr const char* kDoor = "door";
    static constexpr const char* kStairs = "stairs";
    static constexpr const char* kWarp = "warp";
    // A move on the same map behind a black fade (`MapObjectActionRoutines::FadeOutIn`): the field's input
    // held, the screen faded out, the player put on the link's tile at full black (the completion with 0),
    // faded in again; no map change.
    static constexpr const char* kFade = "fade";

    static bool IsKnown(const std::string& action);
    // The link's task: its action's routine, then the map change. An unknown action is one warning and
    // the map changes at once. A door whose linked object (the map object its record links, shown) has a
    // due event is held shut: its leave routine (`MapObjectActionRoutines::DoorLeave`) plays instead of
    // the entry, and the object's event (the field event record of its event id, fired on the host) runs
    // in place of the map change; a record that is missing is one error line and nothing changes.
    static TaskPtr CreateTask(FieldEventHost& host, std::shared_ptr<const MapLinkData> link,
                              eng::GameObject* linked = nullptr);

    // Whether the map entered through a link of this action has an arriving side: the door's.
    static bool HasArrival(const std::string& action);
    // The arriving side on the entered map, in place of the load's own fade-in: the door's exit
    // (`MapObjectActionRoutines::DoorExit`) over a transition of its own and the link's trigger, which
    // uncovers the screen once the transition is a fifth through and ends with the transition. Without the
    // fader or with fades skipped it ends at once; a routine that fails is one error line and the screen
    // is uncovered all the same.
    static TaskPtr CreateArrivalTask(const std::string& action, std::int32_t mapId, bool fadesSkipped);
};

}  // namespace game
