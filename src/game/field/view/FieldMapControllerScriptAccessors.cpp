// The field map controller's operations for scripts and the HUD: the field's main countdown, the
// characters' conditions and hit points, the followed actor's direction motions, the riding vehicle, the
// map's first-channel sound, the map's animated tiles, the HUD's fourth window and the current area's object.

#include <utility>

#include "game/core/mapfile/MapTileGrid.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/ViewMotionTasks.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/party/CharacterStatus.h"
#include "game/system/timers/TimerManager.h"

namespace game {

// --- the field's main countdown ---

void FieldMapController::StartFieldTimer(float seconds, std::vector<std::int32_t> contexts,
                                         std::optional<std::vector<std::string>> texts, std::int32_t value) {
    TimerManager::Instance().SetMainTimer(seconds, std::move(contexts), std::move(texts), value);
}

// The elapsed time is written onto the timer that the first call has just set, so the order
// matters: for 60 seconds with 15 gone, the timer is set to 60 and then told 15.
void FieldMapController::StartFieldTimerAt(float seconds, float elapsed, std::vector<std::int32_t> contexts,
                                           std::optional<std::vector<std::string>> texts,
                                           std::int32_t value) {
    StartFieldTimer(seconds, std::move(contexts), std::move(texts), value);
    TimerManager::Instance().SetMainElapsed(elapsed);
}

TimerManager& FieldMapController::RestartFieldTimer() {
    TimerManager& timers = TimerManager::Instance();
    timers.ResetMainTimer();
    return timers;
}

// The timer is cleared before the host hears of it, so a host that looks at the timer during the
// notice finds it already cleared.
void FieldMapController::StopFieldTimer() {
    TimerManager::Instance().ClearMainTimer();
    if (host_ != nullptr)
        host_->NotifyTimerStopped();
}

// --- the characters ---

OwnedCharacter* FieldMapController::AddCharacterCondition(std::int32_t characterId,
                                                          std::int32_t conditionId) {
    // An id without a condition record stops here with null, before the character's status is
    // touched.
    if (RecordLookup::Find<ConditionRecord>(conditionId) == nullptr)
        return nullptr;
    return CharacterStatus::AddCondition(characterId, conditionId);
}

// Passes false for mayKnockOut; a caller that wants to allow a knock-out has to use
// ChangeCharacterHpChecked.
OwnedCharacter* FieldMapController::ChangeCharacterHp(std::int32_t characterId, std::int32_t amount) {
    return ChangeCharacterHpChecked(characterId, amount, false);
}

OwnedCharacter* FieldMapController::ChangeCharacterHpChecked(std::int32_t characterId, std::int32_t amount,
                                                             bool mayKnockOut) {
    // The sign picks the operation and the amount keeps it: -30 reaches DamageHp as -30, not 30.
    // Zero counts as restoring, and mayKnockOut has no effect on that branch.
    return amount >= 0 ? CharacterStatus::RestoreHp(characterId, amount)
                       : CharacterStatus::DamageHp(characterId, amount, mayKnockOut);
}

// --- the followed actor, the vehicle, the map and the HUD ---

bool FieldMapController::PlayCameraMotion(float column, float row) {
    return RequiredRig("PlayCameraMotion").PlayDirectionMotion(column, row);
}

// A moving vehicle is not enough: the saved location must also hold a ride record with an id above
// 0, so a vehicle that moves with nobody riding gives false.
bool FieldMapController::IsVehicleMoving() const {
    const std::optional<FieldLocationState::RideRecord>& ride = FieldLocationState::Instance().ride;
    const FieldActor* vehicle = vehicle_.get();
    return ride.has_value() && ride->rideId > 0 && vehicle != nullptr && vehicle->IsMoving();
}

std::int32_t FieldMapController::GetMapFirstChannelSoundId() const {
    const FieldEntity* map = GetCurrentMap();
    return map != nullptr ? map->GetInt4() : 0;
}

bool FieldMapController::RefreshHudWindow() {
    if (!MapGraphics::HasInstance())
        return false;
    MapGraphics::Instance()->RefreshFourthWindow();
    return true;
}

// Writes the value as the elapsed time of every animated tile with this base id, on all layers,
// which brings them to the same point of their animation. The result counts the tiles changed, so
// 0 means that no tile matched or that there is no tile mesh.
std::size_t FieldMapController::SetTileAnimationValue(std::int32_t id, std::int32_t value) {
    std::size_t changed = 0;
    const FieldEntity* map = GetCurrentMap();
    const FieldMapView* view = map != nullptr ? map->GetMapView().get() : nullptr;
    if (view != nullptr && view->tileMap.TileMesh != nullptr)
        for (const MapLayer& layer : view->tileMap.TileMesh->layers) {
            if (layer.animatedTiles == nullptr)
                continue;
            for (const std::shared_ptr<TileAnimation>& tile : *layer.animatedTiles)
                if (tile != nullptr && tile->baseTileId == id) {
                    tile->elapsed = static_cast<float>(value);
                    ++changed;
                }
        }
    // The map window and its markers are refreshed even when no tile was changed.
    if (MapGraphics::HasInstance() && MapGraphics::Instance() != nullptr) {
        MapGraphics& graphics = *MapGraphics::Instance();
        graphics.SetMapWindowContent(graphics.GetFieldMapInfo());
        graphics.UpdateMarkers();
    }
    return changed;
}

// Without an area state the lookup is still made, with id 0.
FieldActor* FieldMapController::GetCurrentAreaObject() const {
    return GetAreaObject(areaState_ != nullptr ? areaState_->GetCurrentId() : 0);
}

}  // namespace game
