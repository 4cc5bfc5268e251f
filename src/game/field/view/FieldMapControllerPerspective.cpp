// The field map controller's perspective side: the camera manager's perspective camera, the tilted view's
// motion tasks, the layer targets, the camera script, and the steps of map entry that set them up.

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/data/hooks/AreaRules.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/render/AltitudeSequence.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/CameraScript.h"
#include "game/field/view/FieldFilterManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/LiftTravelSequencer.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/ViewMotionTasks.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

PerspectiveFieldCamera* FieldMapController::GetPerspectiveCamera() const {
    return perspectiveCamera_.get();
}

bool FieldMapController::IsCameraMoving() const {
    const PerspectiveFieldCamera* camera = perspectiveCamera_.get();
    return camera != nullptr && camera->IsTransitionBusy();
}

void FieldMapController::InitializePerspective() {
    perspectiveCamera_ = nullptr;
    if (CameraManager::HasInstance() && CameraManager::Instance())
        perspectiveCamera_ = CameraManager::Instance()->GetPerspectiveCamera();
    if (PerspectiveFieldCamera* camera = perspectiveCamera_.get()) {
        camera->Initialize(cameraFollow_.get());
        camera->ResetFieldOfView();
        // A blend out of the tilted view ends by leaving it.
        camera->onBlendOutFinished = [this](std::int32_t) { LeavePerspective(); };
        camera->onBlendInFinished = [this] {
            if (viewMode_ == 0)
                viewMode_ = 1;
        };
    }
    // The altitude of a take-off or landing is kept here and shown by the tilted view.
    if (areaEffectDriver_ != nullptr)
        areaEffectDriver_->Initialize([this](float altitude) {
            mainAltitude_ = altitude;
            if (PerspectiveFieldCamera* camera = perspectiveCamera_.get())
                camera->SetMainAltitude(altitude);
        });

    // The motion tasks: climb is the camera's pitch sway, heading its roll, the view value its zoom blend.
    perspectiveRig_ = std::make_unique<ViewMotionTasks>();
    const auto camera = [this] { return perspectiveCamera_.get(); };
    perspectiveRig_->Initialize(
        cameraFollow_.get(), [this](float rate) { turnRate_ = rate; },
        [this](float rate) { climbRate_ = rate; },
        [camera](float value) {
            if (PerspectiveFieldCamera* live = camera())
                live->SetPitchSway(value);
        },
        [camera](float value) {
            if (PerspectiveFieldCamera* live = camera())
                live->SetRoll(value);
        },
        [camera](float value) {
            if (PerspectiveFieldCamera* live = camera())
                live->SetZoomBlend(value);
        },
        [camera] { return camera() != nullptr ? -camera()->GetSwayOffset() / 6.0f : 0.0f; },
        [camera] { return camera() != nullptr ? camera()->GetRoll() : 0.0f; },
        [camera] { return camera() != nullptr ? camera()->GetZoomBlend() : 0.0f; });
    perspectiveRig_->Start();

    layerTargets_ = std::make_unique<FieldFilterManager>();
    cameraScript_ = std::make_unique<CameraScript>();
    liftTravel_ = std::make_unique<LiftTravelSequencer>();
}

void FieldMapController::ReleasePerspective() {
    if (PerspectiveFieldCamera* camera = perspectiveCamera_.get())
        camera->Teardown();
    perspectiveCamera_ = nullptr;
    if (perspectiveRig_ != nullptr)
        perspectiveRig_->Release();
    perspectiveRig_ = nullptr;
    if (layerTargets_ != nullptr)
        layerTargets_->Dispose();
    layerTargets_ = nullptr;
    if (cameraScript_ != nullptr)
        cameraScript_->Dispose();
    cameraScript_ = nullptr;
    if (liftTravel_ != nullptr)
        liftTravel_->Release();
    liftTravel_ = nullptr;
    onSceneH = nullptr;
    onSceneF = nullptr;
    turnRate_ = 0.0f;
    climbRate_ = 0.0f;
}

void FieldMapController::SetUpPerspectiveForMap(const FieldEntity& map) {
    // A perspective map: the camera follows the map view's tilted target and its value starts at 0.
    if (PerspectiveFieldCamera* camera = perspectiveCamera_.get(); camera != nullptr && IsMapFlagSet()) {
        const std::string viewName = map.GetMapView() != nullptr ? map.GetMapView()->name : std::string();
        const std::string target = viewName + kPerspectiveTargetSuffix;
        camera->SetTarget(target, 0);
        camera->ApplyTargetBounds(target);
        camera->SetValue(kPerspectiveValueKey, 0.0f);
    }
    // The map's animated objects stand on billboards that the tilted view raises above the ground; the
    // previous map's go with it.
    if (PerspectiveFieldCamera* camera = perspectiveCamera_.get()) {
        camera->ClearBillboards();
        if (const std::shared_ptr<FieldEntity::AnimationList> billboards = map.GetAnimations())
            camera->AddBillboards(*billboards, false);
    }
    // The motion tasks' per-map switches: the first entry of the map, both on without one.
    if (perspectiveRig_ != nullptr) {
        bool climbAxis = true;
        bool turnAxis = true;
        if (const RunContext* context = SharedContext::GetCurrent()) {
            const auto& switches = context->mapViewSwitches;
            const auto found = std::find_if(switches.begin(), switches.end(),
                                            [&map](const auto& entry) { return entry.mapId == map.GetId(); });
            if (found != switches.end()) {
                climbAxis = found->climbAxis;
                turnAxis = found->turnAxis;
            }
        }
        perspectiveRig_->Configure(climbAxis, turnAxis);
    }
    // The layer targets of the map take part in the object group registry.
    if (layerTargets_ != nullptr) {
        layerTargets_->Bind(builder_, nullptr);
        ObjectGroupRegistry::Instance().RegisterAll(layerTargets_->Build());
        layerTargets_->SetViewMode(viewMode_);
    }
    // The area rules may call back into this controller: it re-reads the current area's actions.
    ServiceHub::Instance().GetSideHook<AreaRules>().SetController([this] { RefreshAreaActions(); });
}

bool FieldMapController::AbortLiftTravel() {
    if (liftTravel_ != nullptr)
        liftTravel_->Abort();
    return true;
}

bool FieldMapController::RunCameraScript(std::int32_t number) {
    if (cameraScript_ == nullptr) {
        eng::Debug::LogWarning("FieldMapController: camera script " + std::to_string(number) +
                               " was asked for before the field was set up");
        return false;
    }
    return cameraScript_->Run(number);
}

void FieldMapController::BindKeyedActorLookup() {
    if (areaState_ == nullptr)
        return;
    areaState_->SetActorLookup([this](std::int32_t characterId) -> FieldActor* {
        const auto found = actorsByKey_.find(characterId);
        return found != actorsByKey_.end() ? found->second.get() : nullptr;
    });
}

}  // namespace game
