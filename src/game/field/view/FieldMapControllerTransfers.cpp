// What the field map controller answers the party, map transfer and field object event commands: the party
// refresh, the stored locations and the field mode, the object whose event a script began, and the map
// transfers, which become the field event host's map change.

#include <memory>

#include <fmt/format.h>

#include "engine/math/Vector.h"
#include "game/data/master/LocationRecord.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

// The facing every transfer to a cell arrives with.
constexpr std::int32_t kCellArrivalFacing = 8;
// The area (transport) a transfer to a map record arrives in: on foot.
constexpr std::int32_t kArrivalArea = 1;

}  // namespace

void FieldMapController::RefreshParty(bool force) {
    ++partyRefreshCount_;
    RefreshGraphics(force);
}

CurrentFieldLocation FieldMapController::GetCurrentLocation() {
    CurrentFieldLocation location;
    if (loadRequest_ != nullptr) {
        location.mapId = loadRequest_->GetMapId();
        location.entrance = loadRequest_->GetEntrance();
    }
    return location;
}

void FieldMapController::BeginObjectEvent(eng::GameObject* object, bool /*flagA*/, bool /*flagB*/) {
    objectEventTarget_ = eng::Ref<eng::GameObject>(object);
}

void FieldMapController::RequestTransfer(const MapLoadRequest& request, bool flagA, bool /*flagB*/) {
    if (host_ == nullptr) {
        Log(fmt::format("The map transfer to map {} has no field event host to take it", request.GetMapId()));
        return;
    }
    host_->RequestMapChange(std::make_shared<MapLoadRequest>(request), flagA, 0);
}

void FieldMapController::RequestTransferToPosition(const LocationRecord& record, const eng::Vector2& cell,
                                                   bool flag) {
    auto request = std::make_shared<MapLoadRequest>();
    request->SetDestinationAt(record.GetId(), eng::Vector3{cell.x, cell.y, 0.0f}, kArrivalArea,
                              kCellArrivalFacing, 0);
    if (host_ == nullptr) {
        Log(fmt::format("The map transfer to map {} has no field event host to take it", record.GetId()));
        return;
    }
    host_->RequestMapChange(std::move(request), flag, 0);
}

void FieldMapController::RequestTransferToLocation(const LocationRecord& record, bool flagA,
                                                   std::int32_t value, std::int32_t extra, bool /*flagB*/) {
    auto request = std::make_shared<MapLoadRequest>();
    request->SetDestination(record.GetId(), value, 0);
    if (host_ == nullptr) {
        Log(fmt::format("The map transfer to map {} has no field event host to take it", record.GetId()));
        return;
    }
    host_->RequestMapChange(std::move(request), flagA, extra);
}

}  // namespace game
