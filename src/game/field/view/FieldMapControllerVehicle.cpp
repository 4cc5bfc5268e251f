// The field map controller's vehicle: boarding it (the parked vehicle joins the map objects, the riding one
// shows), leaving it, the riding vehicle's motion and the parked vehicle while the party rides.

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/field/FieldLocationState.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {

void SetShown(FieldActor* actor, bool shown) {
    if (actor != nullptr)
        actor->gameObject()->SetActive(shown);
}

}  // namespace

// Starts a ride: the vehicle object joins the map objects, the object groups and the move
// controller, takes the leader's placement, and is then hidden while the riding object shows. It
// may be called again during a ride, since each of the three lists is checked before adding.
void FieldMapController::BoardVehicle(std::int32_t id, std::int32_t value) {
    // Recorded before anything else because GetParkedVehicle and PlayVehicleMotion decide by this
    // state.
    FieldLocationState::Instance().SetRide(id, value);
    FieldActor* vehicle = vehicle_.get();
    // Boarding again does not list the vehicle twice, so that leaving it takes it out of the map objects.
    const bool listed =
        std::any_of(mapObjects_.begin(), mapObjects_.end(),
                    [vehicle](const eng::Ref<eng::Component>& o) { return o.get() == vehicle; });
    if (vehicle != nullptr && !listed)
        mapObjects_.emplace_back(vehicle);
    ShowParkedVehicle();
    if (vehicle != nullptr) {
        if (auto* member = vehicle->gameObject()->GetComponent<GroupMember>();
            member != nullptr && !ObjectGroupRegistry::Instance().IsRegistered(member))
            ObjectGroupRegistry::Instance().Register(member);
        const std::int32_t slot = GetLeaderSlot();
        // The slot is checked at both ends, so a negative slot or one past the party yields no
        // leader and both vehicles keep their placement.
        const FieldActor* leader = slot >= 0 && slot < static_cast<std::int32_t>(partyActors_.size())
                                       ? partyActors_[static_cast<std::size_t>(slot)].get()
                                       : nullptr;
        if (leader != nullptr) {
            vehicle->CopyPlacementFrom(*leader);
            if (FieldActor* riding = ridingVehicle_.get())
                riding->CopyPlacementFrom(*leader);
        }
        if (moveController_ != nullptr && !moveController_->HasBehaviour(vehicle))
            moveController_->Add(vehicle, nullptr);
    }
    RebuildViewObjects();
    // Visibility is set after the rebuild, so these two calls have the last word on which vehicle
    // object is active.
    SetShown(vehicle, false);
    SetShown(ridingVehicle_.get(), true);
}

// Undoes BoardVehicle. The ride state, the lists and the registry are touched just when the
// vehicle is among the map objects, so a second call has nothing left to undo there.
void FieldMapController::RemoveVehicle() {
    FieldActor* vehicle = vehicle_.get();
    const auto listed =
        std::find_if(mapObjects_.begin(), mapObjects_.end(),
                     [vehicle](const eng::Ref<eng::Component>& o) { return o.get() == vehicle; });
    if (vehicle != nullptr && listed != mapObjects_.end()) {
        FieldLocationState::Instance().ClearRide();
        mapObjects_.erase(listed);
        if (moveController_ != nullptr)
            moveController_->Remove(vehicle);
        for (GroupMember* member : vehicle->gameObject()->GetComponents<GroupMember>())
            ObjectGroupRegistry::Instance().Unregister(member);
    }
    ShowParkedVehicle();
    RebuildViewObjects();
    // Outside the condition on purpose of order: the riding object is hidden even when no vehicle
    // was listed.
    SetShown(ridingVehicle_.get(), false);
}

// Restarts the riding object's animation, with the vehicle's own graphic or the one from the
// ride's table row. False means no ride or no riding object; a missing row throws, and does so
// before the riding object is looked at.
bool FieldMapController::PlayVehicleMotion(bool useOwn) {
    const auto& ride = FieldLocationState::Instance().ride;
    FieldActor* riding = ridingVehicle_.get();
    if (!ride.has_value())
        return false;
    std::shared_ptr<const FieldGraphic> motion;
    if (useOwn) {
        motion = vehicle_ ? vehicle_->GetGraphic() : nullptr;
    } else {
        const Table50Record* row =
            MasterData::HasInstance() ? MasterData::Instance()->Get<Table50Record>(ride->rideId) : nullptr;
        if (row == nullptr)
            throw eng::KeyNotFoundException(
                fmt::format("FieldMapController: the vehicle {} has no transport row", ride->rideId));
        motion = GetGraphicOf(*row);
    }
    if (riding == nullptr)
        return false;
    riding->ResetMotion();
    riding->PlayGraphic(motion);
    return true;
}

FieldActor* FieldMapController::GetParkedVehicle() const {
    const auto& ride = FieldLocationState::Instance().ride;
    // A ride recorded with id 0 or below counts as no parked vehicle.
    return ride.has_value() && ride->rideId > 0 ? vehicle_.get() : nullptr;
}

}  // namespace game
