/*
 * Turns one pointer's press, drag and release into walking steps or an interaction with a field
 * object. OnInputFrame reads the pointer and passes each frame to BeginTouch, UpdateDrag or
 * EndTouch, which share the press point, the hold time and the object faced at the press. A long
 * enough drag drops that object, so the release can then reach only what lies under the finger.
 */
#include "game/field/view/FieldTouchInteractController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/actors/FieldViewUtil.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/view/FieldEventRunner.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapController.h"
#include "game/system/input/PrimaryPointer.h"

namespace game {

namespace {

constexpr float kFacedProbeTile = 16.0f;

// The larger of |cos| and |sin| is at least about 0.707, so with a lean of 0.7 some axis steps at
// each angle; a lean above 0.707 would leave exact diagonals without a step.
float AxisStep(float share) {
    if (std::fabs(share) <= FieldTouchInteractController::kAxisLean)
        return 0.0f;
    return share > 0.0f ? 1.0f : -1.0f;
}

}  // namespace

eng::Vector2 FieldTouchInteractController::ToStepDirection(const eng::Vector2& drag) {
    const float angle = std::atan2(drag.y, drag.x);
    return {AxisStep(std::cos(angle)), AxisStep(std::sin(angle))};
}

FieldActor* FieldTouchInteractController::FindFacedObject() const {
    if (actor_ == nullptr || mapContext_ == nullptr)
        return nullptr;
    // As the pad's confirm: an object on the player's own point first, then the one a tile ahead.
    if (FieldActor* here = FindObjectAtActor())
        return here;
    const eng::Vector3 p = actor_->transform()->localPosition();
    const eng::Vector3 f = actor_->GetFacing();
    return FindTargetAt({p.x + f.x * kFacedProbeTile, p.y + f.y * kFacedProbeTile},
                        [](FieldActor& candidate) { return FieldActor::IsObjectActive(&candidate); });
}

bool FieldTouchInteractController::IsTappable(FieldActor& candidate) {
    IFieldObject* object = candidate.gameObject()->GetComponent<IFieldObject>();
    if (object == nullptr)
        return true;
    FieldActorMarker* marker = object->GetMarker();
    return marker == nullptr || marker->IsActive();
}

eng::Vector2 FieldTouchInteractController::ToWorldPoint(const eng::Vector2& screen) {
    // Without the screen manager or a main field camera the point comes back unconverted, so
    // callers get screen units instead of field units.
    if (!ScreenManager::HasInstance() || !CameraManager::HasInstance())
        return screen;
    const eng::Ref<CameraManager>& cameras = CameraManager::Instance();
    if (cameras == nullptr || cameras->cameras.empty() || !cameras->GetCamera00())
        return screen;
    const eng::Vector2 layer = ScreenManager::Instance().ToLayerPosition(screen, 1);
    const eng::Vector3 world = cameras->GetCamera00()->ScreenToWorldPoint({layer.x, layer.y, 0.0f});
    return {world.x, world.y};
}

void FieldTouchInteractController::HideIndicator() {
    if (dragIndicator)
        dragIndicator->Hide();
}

void FieldTouchInteractController::BeginTouch(const eng::Vector2& position) {
    pointerOrigin_ = position;
    tapTarget_ = FindFacedObject();
    holdTime_ = 0.0f;
    touching_ = true;
}

void FieldTouchInteractController::UpdateDrag(const eng::Vector2& position) {
    // The frame that crosses the limit goes on to steer at once: 0.19 s plus a 0.02 s frame gives
    // 0.21 s. Later frames skip this block, so the indicator is shown once per touch.
    if (holdTime_ < kHoldSeconds) {
        holdTime_ += eng::Time::deltaTime();
        if (holdTime_ < kHoldSeconds)
            return;
        if (dragIndicator)
            dragIndicator->Show();
    }
    const eng::Vector2 drag = position - pointerOrigin_;
    // A drag of (60, 50) is about 78 long and neither steps nor drops the faced object; (60, 60)
    // is about 85 and does both.
    if (drag.magnitude() < kDragThreshold)
        return;
    // A drag walks: the release that ends it talks only to what lies under the finger.
    tapTarget_ = nullptr;
    OnMove(ToStepDirection(drag));
    if (dragIndicator)
        dragIndicator->SetVector(drag);
}

void FieldTouchInteractController::EndTouch(const eng::Vector2& position, bool cancelled) {
    // Cleared ahead of the checks below, so a cancelled or refused release still ends the touch
    // and hides the indicator.
    touching_ = false;
    HideIndicator();
    if (cancelled)
        return;
    if (eventRunner_ != nullptr && (eventRunner_->HasCurrent() || eventRunner_->IsMoveBusy()))
        return;
    const std::int32_t mapKind = camera_ != nullptr ? camera_->GetMapKind() : 0;
    if (FieldViewUtil::IsTapInteractionOff(mapKind))
        return;
    if (actor_ == nullptr || actor_->IsStepping())
        return;
    if (!ControlAllowed())
        return;
    FieldActor* target = FindTargetAt(ToWorldPoint(position), IsTappable);
    if (target == nullptr) {
        // The object faced at the press counts only if a fresh search finds the same one, so a
        // player who has turned or moved away from it starts nothing.
        target = tapTarget_.get();
        if (target == nullptr || target != FindFacedObject())
            return;
    }
    if (actorLinker)
        if (IFieldObject* linked = actorLinker(*target))
            if (auto* player = dynamic_cast<FieldPlayerActor*>(actor_.get()))
                player->BindController(*linked);
    if (eventRunner_ != nullptr)
        eventRunner_->StartObjectInteraction(target);
    if (mapContext_ != nullptr)
        mapContext_->NotifyInteraction(target);
}

void FieldTouchInteractController::SetActive(bool value) {
    // Read before the base call, which changes the state this compares against; only a switch from
    // on to off resets the touch.
    const bool wasActive = IsActive();
    TouchHandlerBase::SetActive(value);
    if (wasActive && !value) {
        holdTime_ = 0.0f;
        HideIndicator();
        tapTarget_ = nullptr;
    }
}

void FieldTouchInteractController::OnInputFrame() {
    // One reading serves the whole frame, and at most one branch below runs. With no touch open, a
    // press on the interface leaves its held and release frames unanswered too.
    const PrimaryPointer pointer = PrimaryPointer::Read();
    const eng::Vector2 position = pointer.position;
    const bool down = pointer.down;
    const bool held = pointer.held;
    const bool up = pointer.up;
    const bool cancelled = pointer.cancelled;
    // A touch that begins on the user interface is the interface's, as the input relay's pointer press.
    if (down && !eng::EventSystem::IsPointOverGraphic(position))
        BeginTouch(position);
    else if (held && touching_)
        UpdateDrag(position);
    else if (up && touching_)
        EndTouch(position, cancelled);
}

}  // namespace game
