// The field map controller's forwarders to the tilted view's camera and its timed view motions.

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/ViewMotionTasks.h"

namespace game {

namespace {

// GetTilt maps this field of view to 0 and the next one to 1, so their difference of 25 degrees is
// its divisor and must not become zero.
constexpr float kFlatFieldOfView = 35.0f;
constexpr float kFullFieldOfView = 60.0f;

// Turns a missing camera into an exception that names the calling operation. The pitch sway and
// roll setters use it, while the other camera forwarders here quietly do nothing or return a
// neutral value.
PerspectiveFieldCamera& Required(const eng::Ref<PerspectiveFieldCamera>& camera, const char* operation) {
    if (PerspectiveFieldCamera* live = camera.get())
        return *live;
    throw eng::NullReferenceException(std::string("FieldMapController::") + operation +
                                      ": the field has no perspective camera");
}

}  // namespace

void FieldMapController::AddCameraTarget(FieldActor* actor) {
    if (PerspectiveFieldCamera* camera = perspectiveCamera_.get())
        camera->AddTarget(actor);
}

void FieldMapController::RemoveCameraTarget(FieldActor* actor) {
    if (PerspectiveFieldCamera* camera = perspectiveCamera_.get())
        camera->RemoveTarget(actor);
}

void FieldMapController::SetTiltRange(float low, float high) {
    if (PerspectiveFieldCamera* camera = perspectiveCamera_.get())
        camera->SetTiltRange(low, high);
}

// The value goes to the camera's zoom blend and is not stored here; GetTilt works its answer out
// from the field of view the camera reports.
void FieldMapController::SetTilt(float t) {
    if (PerspectiveFieldCamera* camera = perspectiveCamera_.get())
        camera->SetZoomBlend(t);
}

// Places the camera's field of view on the 35 to 60 scale: 47.5 gives 12.5 / 25 = 0.5. Without
// clamp the result can leave 0 to 1, so 70 gives 1.4, and with clamp it gives 1. A missing camera
// reads as 0, the same as the flat end.
float FieldMapController::GetTilt(bool clamp) const {
    const PerspectiveFieldCamera* camera = perspectiveCamera_.get();
    if (camera == nullptr)
        return 0.0f;
    float fieldOfView = camera->GetFieldOfView();
    if (clamp)
        fieldOfView = std::clamp(fieldOfView, kFlatFieldOfView, kFullFieldOfView);
    return (fieldOfView - kFlatFieldOfView) / (kFullFieldOfView - kFlatFieldOfView);
}

void FieldMapController::ApplyZoom(float x) {
    // The pivot's height for the zoom gives the layer scale that shows the ground from there.
    PerspectiveFieldCamera* camera = perspectiveCamera_.get();
    // The pivot height is set before the managers are checked, so the camera takes the new zoom
    // even when there is no screen layer to scale. Without a camera the layer gets the neutral
    // scale 1.
    const float scale = camera != nullptr ? camera->SetPivotHeight(x) : 1.0f;
    if (!ScreenManager::HasInstance() || !CameraManager::HasInstance())
        return;
    eng::Camera* tilted = CameraManager::Instance()->GetCamera11().get();
    if (tilted == nullptr)
        return;
    // The callback lays the view objects out again through ClampToMap and has no need of the
    // texture it is handed. It captures this, so the controller must still exist whenever it runs.
    ScreenManager::Instance().SetLayerScale(kTiltedScreenLayer, tilted, scale,
                                            [this](eng::RenderTexture*) { ClampToMap(); });
}

float FieldMapController::GetPivotHeight() const {
    const PerspectiveFieldCamera* camera = perspectiveCamera_.get();
    return camera != nullptr ? camera->GetPivotHeight() : 0.0f;
}

void FieldMapController::SetPitchSway(float x) {
    Required(perspectiveCamera_, "SetPitchSway").SetPitchSway(x);
}

void FieldMapController::SetPerspectiveRoll(float angle) {
    Required(perspectiveCamera_, "SetPerspectiveRoll").SetRoll(angle);
}

// The bank is placed relative to the current scroll position, so a later scroll change is not
// taken into account until this is called again. Unlike the pitch sway, it is ignored when there
// is no camera.
void FieldMapController::SetBankSway(float angle) {
    if (PerspectiveFieldCamera* camera = perspectiveCamera_.get())
        camera->PlaceForBank(angle, scrollPosition_);
}

void FieldMapController::SelectTiltFrame(std::int32_t value) {
    if (PerspectiveFieldCamera* camera = perspectiveCamera_.get())
        camera->SelectTiltFrame(value);
}

// This is the camera's own tilt value, whereas GetTilt of this class is a share of the field of
// view range; the two are not interchangeable.
float FieldMapController::GetCameraAngle() const {
    const PerspectiveFieldCamera* camera = perspectiveCamera_.get();
    return camera != nullptr ? camera->GetTilt() : 0.0f;
}

// Reads the roll from the transform of camera 11 itself, not from the perspective camera object. A
// result of 0 means either no roll or no such camera.
float FieldMapController::GetCamera11Roll() const {
    if (!CameraManager::HasInstance())
        return 0.0f;
    const eng::Camera* tilted = CameraManager::Instance()->GetCamera11().get();
    if (tilted == nullptr)
        return 0.0f;
    return tilted->transform()->localRotation().eulerAngles().z;
}

// Const for the controller only: the rig it returns can be changed. It throws where a missing rig
// would otherwise drop a queued motion unnoticed.
ViewMotionTasks& FieldMapController::RequiredRig(const char* operation) const {
    if (ViewMotionTasks* rig = perspectiveRig_.get())
        return *rig;
    throw eng::NullReferenceException(std::string("FieldMapController::") + operation +
                                      ": the field has no view motion rig");
}

// The queue methods below only add tasks to the same rig; starting it is this separate call.
void FieldMapController::StartCameraTweens() {
    RequiredRig("StartCameraTweens").Start();
}

void FieldMapController::QueueCameraTweenA(float seconds, float to) {
    RequiredRig("QueueCameraTweenA").AddClimbTask(seconds, to);
}

// Takes an explicit start value, where the A form passes only the duration and the end value. The
// C and D turns and the E and F values are paired in the same way.
void FieldMapController::QueueCameraTweenB(float seconds, float from, float to) {
    RequiredRig("QueueCameraTweenB").AddClimbTaskFrom(seconds, from, to);
}

void FieldMapController::QueueCameraTweenC(float seconds, float delta) {
    RequiredRig("QueueCameraTweenC").AddTurnTask(seconds, delta);
}

void FieldMapController::QueueCameraTweenD(float seconds, float from, float delta) {
    RequiredRig("QueueCameraTweenD").AddTurnTaskFrom(seconds, from, delta);
}

// Adds a step task with a direction and a speed kind, so it carries movement data and not just a
// duration.
void FieldMapController::QueueCameraWait(float seconds, const eng::Vector2& direction,
                                         std::int32_t speedKind) {
    RequiredRig("QueueCameraWait").AddStepTask(seconds, direction, speedKind);
}

void FieldMapController::QueueCameraTweenE(float seconds, float to) {
    RequiredRig("QueueCameraTweenE").AddValueTask(seconds, to);
}

void FieldMapController::QueueCameraTweenF(float seconds, float from, float to) {
    RequiredRig("QueueCameraTweenF").AddValueTaskFrom(seconds, from, to);
}

}  // namespace game
