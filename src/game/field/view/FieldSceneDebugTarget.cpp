// The field scene as the developer overlay's hook object and field-view object (part of
// FieldSceneController).

#include <exception>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/MapViewLayer.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/ui/debug/DebugOverlay.h"

namespace game {

// Puts this controller where the overlay finds it, whichever of the two starts first: the
// registered hook serves an overlay that starts later, and the direct writes below serve one that
// already runs. ReleaseDebugTargets is the counterpart.
void FieldSceneController::RegisterDebugTargets() {
    // The overlay reads its hook slot once as it starts, and may start after the field.
    DebugOverlay::RegisterA(this);
    if (DebugOverlay::HasInstance()) {
        DebugOverlay::Instance()->targetA = this;
        DebugOverlay::Instance()->fieldDebugTarget = this;
    }
}

void FieldSceneController::ReleaseDebugTargets() {
    if (!DebugOverlay::HasInstance())
        return;
    DebugOverlay& overlay = *DebugOverlay::Instance();
    // Each slot is cleared only while it still holds this controller, so a target that another
    // object has set in the meantime stays in place.
    if (overlay.targetA.get() == this) {
        overlay.targetA = nullptr;
        DebugOverlay::RegisterA(nullptr);
    }
    if (overlay.fieldDebugTarget.get() == this)
        overlay.fieldDebugTarget = nullptr;
}

// Gate for the three Run methods below. The camera is tested apart from IsOperable, because
// IsOperable counts a missing camera as not busy, while RunNumber and RunNumbers dereference it
// straight after this call.
bool FieldSceneController::CanRunDebugNumbers(const char* operation) const {
    if (fieldCamera_ != nullptr && IsOperable())
        return true;
    eng::Debug::Log(fmt::format("Field: {} waits for the walking field; nothing done", operation));
    return false;
}

void FieldSceneController::RunNumber(std::int32_t objectId) {
    if (!CanRunDebugNumbers("the placement at an object"))
        return;
    // A failure derived from std::exception, such as one for an unusable object id, ends as a log
    // line here and doesn't reach the overlay that made the call.
    try {
        fieldCamera_->PlaceAtObject(objectId, false);
    } catch (const std::exception& e) {
        eng::Debug::LogError(fmt::format("Field: no placement at object {}: {}", objectId, e.what()));
    }
}

void FieldSceneController::RunNumbers(std::int32_t mapId, std::int32_t objectId) {
    if (!CanRunDebugNumbers("the map change"))
        return;
    try {
        fieldCamera_->WarpToObject(mapId, objectId);
    } catch (const std::exception& e) {
        eng::Debug::LogError(
            fmt::format("Field: no map change to object {} of map {}: {}", objectId, mapId, e.what()));
    }
}

void FieldSceneController::RunLogNumbers(eng::Component* /*logView*/, std::int32_t formationId,
                                         std::int32_t background, std::int32_t transitionId) {
    // The host needs its own test: IsOperable accepts a null host, and the call below dereferences
    // it.
    if (!CanRunDebugNumbers("the encounter battle") || host_ == nullptr)
        return;
    try {
        host_->StartEncounter(formationId, false, background, transitionId, 0);
    } catch (const std::exception& e) {
        eng::Debug::LogError(fmt::format("Field: no battle of formation {}: {}", formationId, e.what()));
    }
}

MainSceneOwner* FieldSceneController::GetMainRoot() {
    return MainSceneOwner::Reach(ownerComponent_.get());
}

// Passes straight to the camera without the walking-field gate, so it also acts while the field is
// busy. The integer first becomes a flag: 0 is false, any other value true.
void FieldSceneController::SwitchViewMode(std::int32_t mode, std::int32_t first, std::int32_t second,
                                          float blend) {
    if (fieldCamera_ != nullptr)
        fieldCamera_->SetViewMode(mode, first != 0, second, blend);
}

void FieldSceneController::SetBlend(float value) {
    if (fieldCamera_ != nullptr)
        fieldCamera_->SetPerspectiveBlend(value);
}

void FieldSceneController::SetFlag(std::int32_t /*flag*/, bool /*on*/) {}

// Answers for kind 2 only, through the chain camera, flat map view, layer renderer. False
// therefore means either a hidden layer or a missing link in that chain. Any side other than 0
// selects the true side.
bool FieldSceneController::LayerState(std::int32_t group, std::int32_t side, std::int32_t kind) {
    if (kind != 2 || fieldCamera_ == nullptr)
        return false;
    const MapViewLayer* flat = fieldCamera_->GetFlatMapView();
    const MapLayerRenderer* renderer = flat != nullptr ? flat->GetLayerRenderer() : nullptr;
    return renderer != nullptr && renderer->IsLayerVisible(group, side != 0);
}

}  // namespace game
