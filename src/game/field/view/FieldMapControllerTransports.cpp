/*
 * Owns the lifetime of the transport table for the map controller and publishes the transport in
 * use as a map state record. SwitchArea hands the table the view adapter, the map key and the
 * player, and RefreshMapStateRecord then copies the resulting current entry into a new record.
 * InitializeAreaState has to run first: without a table, before it or after ReleaseAreaState, a
 * switch returns 0 and leaves the record alone.
 */
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

// The controller's map terms for the transports: its cells; no terrain attribute until the map has cells.
class ControllerTransportView : public TransportMapView {
public:
    explicit ControllerTransportView(const FieldMapController& controller) : controller_(controller) {}

    eng::Vector2 ToMapPosition(const eng::Vector3& world) const override {
        return controller_.WorldToCell(world);
    }
    eng::Vector3 ToWorldPosition(const eng::Vector3& map) const override {
        return controller_.CellToWorld({map.x, map.y});
    }
    std::int32_t GetTerrainAttribute(const eng::Vector2& /*mapPosition*/) const override { return 0; }

private:
    const FieldMapController& controller_;
};

}  // namespace

void FieldMapController::InitializeAreaState() {
    // The adapter keeps a reference to this controller, so it must not be used after the
    // controller is gone.
    transportView_ = std::make_unique<ControllerTransportView>(*this);
    areaState_ = std::make_unique<TransportManager>();
    // A caught load error leaves areaState_ set, so later calls still reach the table, just
    // without loaded transports.
    try {
        areaState_->Initialize();
    } catch (const eng::Exception& error) {
        // The field goes on without transports; the table keeps nothing of a load that failed.
        eng::Debug::LogError(std::string("The transports did not load: ") + error.what());
    }
}

void FieldMapController::ReleaseAreaState() {
    if (areaState_ != nullptr) {
        areaState_->ReleaseViews();
        areaState_->Dispose();
    }
    areaState_ = nullptr;
}

std::int32_t FieldMapController::SwitchArea(std::int32_t id) {
    if (areaState_ == nullptr)
        return 0;
    const std::int32_t kind = areaState_->Switch(transportView_.get(), id, currentMapKey_, player_.get());
    RefreshMapStateRecord();
    return kind;
}

void FieldMapController::RefreshMapStateRecord() {
    const TransportEntry* entry = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    if (entry == nullptr)
        return;
    // The old record is copied, not changed in place: whoever still holds it keeps consistent
    // values, and fields not set below carry over.
    auto record = mapState_ != nullptr ? std::make_shared<MapStateRecord>(*mapState_)
                                       : std::make_shared<MapStateRecord>();
    record->id = entry->id;
    record->kind = entry->kind;
    record->mapKey = entry->mapId;
    record->areaMusicId = entry->column5Value;
    record->areaSoundId = entry->column6Value;
    record->object = entry->actor;
    mapState_ = std::move(record);
}

}  // namespace game
