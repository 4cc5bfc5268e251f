// The field map view's answers to the scripts' map object actions: each goes to the event host's move
// sequencer, and the field is held until it ends.
#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"

namespace game {

bool FieldMapController::StartScriptedObjectAction(const std::function<void(FieldEventHost&)>& start) {
    if (host_ == nullptr || host_->GetMoveSequencer() == nullptr || host_->IsMoveBusy())
        return false;
    start(*host_);
    if (!host_->IsMoveBusy())
        return false;
    scriptedObjectAction_ = true;
    return true;
}

bool FieldMapController::PlayMapAction(std::int32_t kind) {
    return StartScriptedObjectAction([kind](FieldEventHost& host) { host.StartMove(kind); });
}

bool FieldMapController::ApproachActor(std::int32_t kind, std::int32_t actorId, std::int32_t tileX,
                                       std::int32_t tileY) {
    // The player's id brings the player who walks the map (the party's actors stand in for it elsewhere).
    FieldActor* actor = actorId == kPlayerScriptId ? GetPlayer() : FindActor(actorId);
    if (actor == nullptr)
        throw eng::ArgumentException(fmt::format("no actor has the script id {}", actorId));
    eng::Vector3 place = TileToWorld({static_cast<float>(tileX), static_cast<float>(tileY), 0.0f});
    place.z = actor->transform()->position().z;
    return StartScriptedObjectAction(
        [kind, actor, place](FieldEventHost& host) { host.MoveActor(kind, actor, place); });
}

bool FieldMapController::ActOnActor(std::int32_t objectId, std::int32_t value) {
    FieldActor* object = FindActor(objectId);
    if (object == nullptr)
        throw eng::ArgumentException(fmt::format("no object has the script id {}", objectId));
    return StartScriptedObjectAction(
        [object, value](FieldEventHost& host) { host.MoveWithObject(object, value); });
}

bool FieldMapController::IsMapObjectActionRunning() const {
    return host_ != nullptr && host_->IsMoveBusy();
}

}  // namespace game
