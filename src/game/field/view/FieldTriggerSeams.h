#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/math/Vector.h"
#include "game/core/Seam.h"

namespace eng {
class Component;
}

namespace game {

class FieldActor;
class FieldMapController;
class FieldStepController;

// The map controller's step triggers, occupancy queries and extra actors call these owners the field has no
// hook for yet: the area rules of the current area, the layer rules and materials of a height layer, the
// area panel, the scene host's step event and area events, the actors' own contact and area-object looks,
// the steering provider and the field option of the extra actors. Each member starts as the least its caller
// needs (unset: nothing happens, or the answer given below); the owner fills it when it starts. Main thread
// only.
struct FieldTriggerSeams : Seam<FieldTriggerSeams> {
    // The area event a step onto the target starts (the zone values of the target tile and of the actor's
    // own), for the map; 0 for none. Unset: none.
    std::function<std::int32_t(FieldActor& actor, const eng::Vector3& target, std::int32_t zoneAhead,
                               std::int32_t zoneHere, std::int32_t mapId)>
        findAreaEvent;
    // Starts the area event found for a step (its id, the actor, the step's target). Unset: the controller
    // runs the event's script as an area action does.
    std::function<void(std::int32_t eventId, FieldActor& actor, const eng::Vector3& target)> startAreaEvent;

    // The area rules told about a step test, a step's destination zone and a step lock (area id, zone).
    std::function<void(std::int32_t areaId)> onStepTest;
    std::function<void(std::int32_t areaId, std::int32_t zone)> onDestination;
    std::function<void(std::int32_t areaId, std::int32_t zone)> onStepLocked;
    // Whether an actor in an area of the kind on the zone shows the reduced tone. Unset: never.
    std::function<bool(std::int32_t areaKind, std::int32_t zone)> isShadedZone;

    // The layer rules told that the object moved to the layer index (layer - 9).
    std::function<void(std::int32_t layerIndex, eng::Component& object, FieldMapController& controller)>
        onLayerChanged;
    // The flat map view's layer materials applied to the object.
    std::function<void(eng::Component& object)> applyLayerMaterials;
    // The area panel refreshed after a step lock ends.
    std::function<void(FieldMapController& controller)> refreshAreaHud;

    // The scene host's step event: runs the step controller's event with the flag, and calls `done` with the
    // event's answer when it ends. Unset: the event ends at once with the flag.
    std::function<void(FieldStepController* steps, bool flag, std::function<void(bool)> done)> startStepEvent;

    // The actor touches the player (a contact while it moves diagonally past it).
    std::function<void(FieldActor& actor, FieldActor& player)> contactPlayer;
    // The actor's look while its step ends on an area object (true) or not.
    std::function<void(FieldActor& actor, bool onAreaObject)> setOnAreaObject;

    // The steering provider chooses the control handler of the tilted view (the area id is 1 without an
    // area). Unset: the handlers stay as they are.
    std::function<void(FieldMapController& controller, std::int32_t areaId)> chooseSteering;
    // The field option of the extra actors; none while no option is given (every extra actor hidden).
    std::function<std::optional<bool>()> extraActorsEnabled;
    // The field rule hook's contact option: extra actors and registered objects touch contact trackers too.
    // Unset or none: off.
    std::function<std::optional<bool>()> contactOption;
    // The field option that keeps the map objects' state (placed objects' places, done object ids) across a
    // save. Unset or none: off.
    std::function<std::optional<bool>()> objectStateKept;
};

}  // namespace game
