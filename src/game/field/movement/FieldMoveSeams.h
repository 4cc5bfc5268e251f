#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Find.h"
#include "engine/math/Vector.h"
#include "game/core/Seam.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/render/RouteData.h"

namespace game {

// What the movement behaviours ask of the field actors that the actor classes do not answer yet: the blocked
// report (the actor calls it when another actor stands in the way of its step, with that actor and where it
// stands itself), the release of a behaviour, the saved pose, the turn permission, the marking-time display
// and the walking motion in place, the party role (the player and the party's companions: their waiting
// flag, their step-time source and the re-timing of their step to the leader's), and the actors the
// occupancy test compares. The defaults: no report, nothing to release or restore, turns allowed, no
// marking time, no party actor, the active field actors of the loaded scenes, no event callback and no
// route anchors. Main thread only.
struct FieldMoveSeams : Seam<FieldMoveSeams> {
    using BlockedCallback = std::function<void(FieldActor& other, const eng::Vector3& position)>;
    using StepTimeSource = std::function<float(std::optional<std::int32_t> speedLevel)>;

    std::function<void(FieldActor&, BlockedCallback)> setBlockedCallback = [](FieldActor&, BlockedCallback) {
    };
    std::function<void(FieldActor&)> releaseBehaviour = [](FieldActor&) {};
    std::function<void(FieldActor&)> restorePose = [](FieldActor&) {};
    std::function<bool(const FieldActor&)> acceptsFacing = [](const FieldActor&) { return true; };
    std::function<void(FieldActor&, bool)> setIdleStepping = [](FieldActor&, bool) {};
    // Plays the actor's walking motion toward the direction at the speed level's pace.
    std::function<void(FieldActor&, const eng::Vector2&, std::int32_t)> playWalkMotion =
        [](FieldActor&, const eng::Vector2&, std::int32_t) {};
    std::function<bool(const FieldActor&)> isPartyActor = [](const FieldActor&) { return false; };
    std::function<void(FieldActor&, bool)> setWaiting = [](FieldActor&, bool) {};
    std::function<void(FieldActor&, StepTimeSource)> setStepTimeSource = [](FieldActor&, StepTimeSource) {};
    // The step's duration becomes the leader's step time at the actor's speed level, its fraction done kept,
    // and the leader's speed factor is copied.
    std::function<void(FieldActor&, const FieldActor&)> retimeStep = [](FieldActor&, const FieldActor&) {};
    // The speed level the actor walks its queued points at.
    std::function<void(FieldActor&, std::int32_t)> setSpeedLevel = [](FieldActor&, std::int32_t) {};
    std::function<std::vector<FieldActor*>()> registeredActors = [] {
        return eng::FindObjectsOfType<FieldActor>();
    };
    // The field's event callback that every driven actor keeps (the move manager hands it on).
    using EventCallback = std::function<void(FieldActor&)>;
    std::function<void(FieldActor&, EventCallback)> setEventCallback = [](FieldActor&, EventCallback) {};
    // The sound a flying-past actor plays during a pass, by its record's object id (the master row whose
    // int column 2 is the id, then the shared sound list's entry of that row); none by default.
    std::function<std::optional<std::int32_t>(std::int32_t)> flybySoundId = [](std::int32_t) {
        return std::optional<std::int32_t>();
    };
    // The id of the object a route is re-anchored at; 0 (none) by default.
    std::function<std::int32_t(const RouteData&)> routeAnchorId = [](const RouteData&) { return 0; };
    // Whether the map graphics' panel is shown (the talk confirmation sounds only then); not shown by
    // default.
    std::function<bool()> isMapPanelShown = [] { return false; };
};

}  // namespace game
