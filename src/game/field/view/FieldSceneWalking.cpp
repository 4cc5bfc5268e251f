// The field scene controller's walking driver: the frame of field state 3, the input tables that bind the
// player's actions to requests, the requests (parked while the player's actor is mid-step) and what they
// open.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/MessageKeys.h"
#include "game/core/log/Log.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/state/field/MapOverviewData.h"
#include "game/state/field/SceneState16Data.h"
#include "game/system/debug/FieldRunLists.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game {

namespace {

// Action positions in the action list (InputAction::FromSlot).
constexpr std::int32_t kDecide = 1;
// These numbers are positions in the action list. They are also the values stored in the rows of
// InputTables, where 0 is kept free to mean that no action is bound.
constexpr std::int32_t kCancel = 2;
constexpr std::int32_t kOption1 = 3;
constexpr std::int32_t kOption2 = 4;
constexpr std::int32_t kSpecial1 = 11;
constexpr std::int32_t kPageUp = 13;
constexpr std::int32_t kPageDown = 14;

// Slot numbers are column indices into a row of InputTables, so the order here and the order of
// the values in each row must change together.
constexpr int kCheckSlot = 0;
constexpr int kOverlaySlot = 1;
constexpr int kSceneState6Slot = 2;
constexpr int kOverviewSlot = 3;
constexpr int kPanelASlot = 4;
constexpr int kPanelBSlot = 5;
constexpr int kMapActionSlot = 6;

constexpr std::int32_t kFieldTimerContext = 3;
// Camera 12 lends its position for the overview picture; camera 13 is moved there for the capture
// and lends its culling mask.
constexpr std::int32_t kOverviewSizeCamera = 12;
constexpr std::int32_t kOverviewCamera = 13;
// The map kinds whose scene state 16 opens in its special form.
constexpr std::int32_t kSpecialSceneMapKinds[] = {3, 8};
constexpr std::int32_t kModeMapKind = 9;

// The keys of the parameters scene states 6, 7 and 16 are opened with.
constexpr const char* kFlagKey = "fieldFlag";
constexpr const char* kSoundKey = "fieldSound";
constexpr const char* kAreaIdKey = "fieldAreaId";
constexpr const char* kMapKindKey = "fieldMapKind";

// The hub's field rules of the walking driver (the overlay allowed, the flag scene state 6 opens with, the
// field event and the scene-6 shortcut allowed, the area's special input layout) are named with their
// answers without a provider only: those answers stand.
constexpr bool kOverlayAllowed = true;
constexpr bool kSceneState6Flag = false;
constexpr bool kFieldEventAllowed = false;
constexpr bool kShortcutAllowed = false;
constexpr bool kSpecialInputLayout = false;

void PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace

// One row per layout, one column per slot. In row 0, column 1 (the overlay) holds 3, which is
// kOption1, and column 6 (the map action) holds 0, so no button triggers it. Columns 2 and 3 share
// an action in each row, as do columns 4 and 5; UpdateWalking picks between them by panel mode.
const std::array<FieldSceneController::InputTable, 3>& FieldSceneController::InputTables() {
    static const std::array<InputTable, 3> tables{{
        {kDecide, kOption1, kOption2, kOption2, kSpecial1, kSpecial1, 0},
        {kCancel, 0, kOption2, kOption2, kSpecial1, kSpecial1, kOption1},
        {kCancel, kOption1, kOption2, kOption2, kSpecial1, kSpecial1, kOption1},
    }};
    return tables;
}

void FieldSceneController::SelectInputTable(std::int32_t table) {
    // The negative test must come before the cast to size_t below. The throw happens before slots_
    // is written, so a bad number leaves the current layout in force.
    if (table < 0 || table >= static_cast<std::int32_t>(InputTables().size()))
        throw eng::ArgumentOutOfRangeException(fmt::format("The field has no input table {}", table));
    slots_ = InputTables()[static_cast<std::size_t>(table)];
}

void FieldSceneController::SelectInputTableFor(std::int32_t sourceTable) {
    SelectInputTable(kSpecialInputLayout ? 2 : sourceTable);
}

const InputAction* FieldSceneController::GetSlotAction(int slot) const {
    // The range test runs first, so slots_ is never indexed out of bounds. An unbound slot (value
    // 0) gives null just as a slot number out of range does.
    if (slot < 0 || slot >= kActionSlots || slots_[static_cast<std::size_t>(slot)] == 0)
        return nullptr;
    return &InputAction::FromSlot(slots_[static_cast<std::size_t>(slot)]);
}

bool FieldSceneController::IsSlotPressed(int slot) const {
    return fieldInput != nullptr && fieldInput->IsPressed(GetSlotAction(slot));
}

// True only in main state 3 with neither camera nor host busy; a camera or host that doesn't exist
// counts as idle. Callers that go on to use either one must test the pointer themselves.
bool FieldSceneController::IsOperable() const {
    return IsSceneState(3) && (fieldCamera_ == nullptr || !fieldCamera_->IsBusy()) &&
           (host_ == nullptr || !host_->IsBusy());
}

// Runs one frame in a fixed order: input, timers, movement, triggers, view, and only then the
// buttons that open something. The buttons come last so that they are judged by the state the
// earlier steps have left behind.
void FieldSceneController::UpdateWalking() {
    const bool busy = host_ != nullptr && host_->IsBusy();
    // Done before the camera test, so input follows the host's busy state even on a field without
    // a camera.
    if (fieldInput != nullptr)
        fieldInput->SetEnabled(!busy);
    if (fieldCamera_ == nullptr)
        return;

    if (!fieldCamera_->IsBusy()) {
        // The short circuit matters: TryInteract acts on the world, so it must run only after the
        // press and the linked value have been checked.
        const bool interacted =
            IsSlotPressed(kCheckSlot) && fieldCamera_->IsLinkedValueZero() && fieldCamera_->TryInteract();
        // A successful interaction uses up the frame's input. Without this test the same frame
        // would go on to process input for a player who has just started an interaction.
        if (!interacted && fieldInput != nullptr)
            fieldInput->UpdateInput();
    }
    // Outside the busy test above, so the field's timers keep running while the camera is busy.
    TimerManager::Instance().Update(kFieldTimerContext);

    fieldCamera_->StepMovement();
    ObjectGroupRegistry::Instance().Signal3();
    fieldCamera_->UpdateMovers();
    // The state is read again because the steps above may have left state 3; triggers must not be
    // processed once the walking field has been left.
    if (IsSceneState(3))
        fieldCamera_->UpdateTriggers();
    fieldCamera_->UpdateView();
    if (renderEffects_ != nullptr)
        renderEffects_->Update();

    // Asked afresh, since a trigger or an interaction earlier in this frame may have made the
    // field busy. The requests called below ask once more, so a second button in the same frame is
    // dropped if the first has already made the field inoperable.
    if (IsOperable()) {
        if (IsSlotPressed(kOverlaySlot))
            RequestSceneState5();
        if (IsSlotPressed(kMapActionSlot))
            RequestMapAction();
        MapGraphics* graphics = MapGraphics::HasInstance() ? MapGraphics::Instance().get() : nullptr;
        // Decides what the shared buttons mean. With row 0, kOption2 opens scene state 6 in panel
        // mode and the map overview otherwise; kSpecial1 runs panel operation A or B in the same
        // way. In both branches the panel operation wins if both buttons are pressed.
        if (graphics != nullptr && graphics->IsPanelMode()) {
            if (IsSlotPressed(kPanelASlot))
                graphics->PanelOperationA();
            else if (IsSlotPressed(kSceneState6Slot))
                RequestSceneState6(kSceneState6Flag);
        } else {
            if (IsSlotPressed(kPanelBSlot)) {
                // Without map graphics the press is still consumed by this branch, so the overview
                // isn't opened in that frame.
                if (graphics != nullptr)
                    graphics->PanelOperationB();
            } else if (IsSlotPressed(kOverviewSlot)) {
                RequestMapOverview();
            }
        }
        if (fieldInput != nullptr) {
            // Read directly from the action list, not through slots_, so this button works the
            // same under each input table.
            if (fieldInput->IsPressed(&InputAction::FromSlot(kPageDown)))
                RequestSceneState16();
            if (kFieldEventAllowed && fieldInput->IsPressed(&InputAction::FromSlot(kPageUp)))
                RequestFieldEvent();
            if (fieldInput->IsHeld(&InputAction::FromSlot(kCancel)) &&
                fieldInput->IsHeld(&InputAction::FromSlot(kPageUp)) && kShortcutAllowed)
                RequestSceneState6(true);
        }
    }
    // Outside the operable block, so the banner keeps updating while the field is busy.
    if (locationBanner_ != nullptr)
        locationBanner_->Update();
}

// Takes ownership of the command. While the player is mid-step it is parked in pendingRequest_;
// otherwise it runs and is disposed of at once. The commands made in this file capture this as a
// raw pointer, so a parked one must not run after the controller is gone.
void FieldSceneController::DeferOrRun(std::unique_ptr<DeferredFieldCommand> command) {
    FieldActor* player = fieldCamera_ != nullptr ? fieldCamera_->GetPlayer() : nullptr;
    // If there is no pendingRequest_ to hold the command, it runs immediately even during a step,
    // so that it isn't lost.
    if (player != nullptr && player->IsMoving() && pendingRequest_ != nullptr) {
        pendingRequest_->Set(std::move(command));
        return;
    }
    command->Run();
    command->Dispose();
}

void FieldSceneController::RequestSceneState5() {
    if (!IsOperable())
        return;
    if (!kOverlayAllowed) {
        PlaySe(CommonSe::Error);
        return;
    }
    DeferOrRun(DeferredFieldCommand::Create([this] { QueueSceneState5(); }));
}

void FieldSceneController::RequestSceneState6(bool flag) {
    if (!IsOperable())
        return;
    // The flag travels as the integer 0 or 1 and becomes a bool again in the lambda. Whether the
    // sound plays is not fixed here: the command supplies playSound when it runs.
    DeferOrRun(DeferredValueCommand::Create(
        [this](std::int32_t value, bool playSound) { OpenSceneState6(value != 0, playSound); },
        flag ? 1 : 0));
}

void FieldSceneController::RequestMapOverview() {
    if (!IsOperable())
        return;
    // Tested before anything is parked, so a key without a screen behind it leaves a request that
    // is already waiting untouched.
    if (!MapOverviewData::Instance().HasScreen()) {
        Log::Instance().Write(LogLevel::General,
                              "Field: the map overview has no screen, so its key does nothing");
        return;
    }
    DeferOrRun(DeferredFieldCommand::CreateKind1([this] { OpenMapOverview(); }));
}

void FieldSceneController::RequestSceneState16() {
    if (!IsOperable())
        return;
    if (!SceneState16Data::Instance().HasScreen()) {
        Log::Instance().Write(LogLevel::General,
                              "Field: main state 16 has no screen, so its key does nothing");
        return;
    }
    DeferOrRun(DeferredFieldCommand::Create([this] { OpenSceneState16(); }));
}

void FieldSceneController::RequestMapAction() {
    if (!IsOperable())
        return;
    DeferOrRun(DeferredFieldCommand::Create([this] { OpenMapAction(); }));
}

void FieldSceneController::RequestFieldEvent() {
    if (!IsOperable())
        return;
    DeferOrRun(DeferredFieldCommand::Create([this] { RunFieldEvent(); }));
}

void FieldSceneController::OpenSceneState5() {
    // The overlay data goes out before the state change, so that it is in place by the time state
    // 5 is entered.
    if (FieldMapController* map = GetMapController())
        map->PublishOverlayData();
    if (FieldSceneOwner* owner = GetSceneOwner())
        owner->ChangeMainSceneState(5, nullptr);
}

// The linked id counts only when the map's linked value is not 0. With no current map, or a linked
// value of 0, the result is 0.
std::int32_t FieldSceneController::CurrentAreaId() const {
    const FieldEntity* map = mapBuilder_ != nullptr ? mapBuilder_->GetCurrentMap() : nullptr;
    return map != nullptr && map->GetLinkedValue() != 0 ? map->GetLinkedId() : 0;
}

void FieldSceneController::OpenSceneState6(bool flag, bool playSound) {
    // A parked command may run after the field has left state 3, so the state is tested again
    // here. With the flag set the scene opens from whatever state is current.
    if (!flag && !IsSceneState(3))
        return;
    if (playSound)
        PlaySe(CommonSe::Open);
    if (FieldSceneOwner* owner = GetSceneOwner()) {
        auto parameters = std::make_shared<ParameterSet>();
        parameters->SetInt(kFlagKey, flag ? 1 : 0);
        parameters->SetInt(kSoundKey, playSound ? 1 : 0);
        parameters->SetInt(kAreaIdKey, CurrentAreaId());
        owner->ChangeMainSceneState(6, parameters);
    }
}

// Finds the smallest scale at which the view covers the whole map, then centres the map's
// rectangle in it; a tile is 16 pixels. Example: 40 by 30 tiles, aspect 2, size 120 give wp 640,
// hp 480 and h 240. The scale is the larger of 640/480 and 480/240, so 2. The picture is 960 by
// 480, with the rectangle at x 160, y 0. The aspect and the size must be above zero, as both end
// up in a divisor.
FieldSceneController::OverviewCapture FieldSceneController::ComputeOverviewCapture(std::int32_t tilesWide,
                                                                                   std::int32_t tilesHigh,
                                                                                   float aspect,
                                                                                   float orthographicSize) {
    const float wp = 16.0f * static_cast<float>(tilesWide);
    const float hp = 16.0f * static_cast<float>(tilesHigh);
    const float h = 2.0f * orthographicSize;
    OverviewCapture capture;
    // The larger ratio wins because the view must hold both dimensions; the smaller one would cut
    // off the longer side.
    capture.scale = std::max(wp / (h * aspect), hp / h);
    const float u = capture.scale * h;
    // Rounded up so that a fraction of a pixel never makes the picture smaller than the view it
    // has to hold.
    capture.width = static_cast<std::int32_t>(std::ceil(u * aspect));
    capture.height = static_cast<std::int32_t>(std::ceil(u));
    // The halving is an integer division, so an odd size puts the centre on the whole pixel below:
    // a width of 961 gives 480.
    capture.rect = eng::Rect{static_cast<float>(capture.width / 2) - 0.5f * wp,
                             static_cast<float>(capture.height / 2) - 0.5f * hp, wp, hp};
    return capture;
}

void FieldSceneController::OpenMapOverview() {
    if (!IsSceneState(3) || fieldCamera_ == nullptr)
        return;
    PlaySe(CommonSe::Open);
    const FieldEntity* map = mapBuilder_ != nullptr ? mapBuilder_->GetCurrentMap() : nullptr;
    eng::Camera* sizeCamera = CameraManager::HasInstance()
                                  ? CameraManager::Instance()->GetCamera(kOverviewSizeCamera).get()
                                  : nullptr;
    eng::Camera* camera0 =
        CameraManager::HasInstance() ? CameraManager::Instance()->GetCamera00().get() : nullptr;
    eng::Camera* camera13 =
        CameraManager::HasInstance() ? CameraManager::Instance()->GetCamera(kOverviewCamera).get() : nullptr;
    // Stays null if the map or one of the three cameras is missing, the screen has no height, or
    // the capture fails. State 7 is requested in those cases too.
    eng::Texture2D* picture = nullptr;
    if (map != nullptr && sizeCamera != nullptr && camera0 != nullptr && camera13 != nullptr &&
        eng::Screen::height() > 0) {
        const eng::Vector2Int size = map->GetGridSize();
        // Measured as the map capture measures its view (camera 00's height at the capture's aspect; camera
        // 00 keeps camera 12's size on the field), so that the map's rectangle lies inside the rendering.
        const OverviewCapture capture = ComputeOverviewCapture(
            size.x, size.y, FieldMapController::GetCaptureAspect(), camera0->orthographicSize);
        // Both positions are saved because the capture borrows the live cameras; they are put back
        // once it is done.
        const eng::Vector3 position0 = camera0->transform()->position();
        const eng::Vector3 position13 = camera13->transform()->position();
        // Centres camera 00 on the origin for the capture but keeps its depth.
        camera0->transform()->set_position({0.0f, 0.0f, position0.z});
        camera13->transform()->set_position(sizeCamera->transform()->position());
        // Called after each change of the camera positions: here for the capture view, and again
        // below once the old positions are back, so that the clamping matches where the cameras
        // really are.
        fieldCamera_->ClampToMap();
        try {
            picture = FieldCapture::Instance().CaptureRect(capture.rect, capture.scale, camera13->cullingMask,
                                                           0, 1);
        } catch (const std::exception& error) {
            // The overview opens without its picture.
            eng::Debug::LogError(fmt::format("The map overview cannot capture the map: {}", error.what()));
        }
        // The catch above lets a failed capture reach these lines. Leaving the function between
        // the move and this point would leave the field's cameras displaced.
        camera0->transform()->set_position(position0);
        camera13->transform()->set_position(position13);
        fieldCamera_->ClampToMap();
    }
    // The overview keeps the picture and where the player stands and faces. The list the field gives it is
    // described nowhere: it gets none.
    const FieldActor* player = fieldCamera_->GetPlayer();
    // Stored before the state change so that the overview finds its data on entry. Without a
    // player, position and facing are zero vectors.
    MapOverviewData::Instance().Set(picture,
                                    player != nullptr ? player->transform()->position() : eng::Vector3{},
                                    player != nullptr ? player->GetFacing() : eng::Vector3{}, {});
    if (FieldSceneOwner* owner = GetSceneOwner()) {
        auto parameters = std::make_shared<ParameterSet>();
        parameters->SetInt(kAreaIdKey, CurrentAreaId());
        owner->ChangeMainSceneState(7, parameters);
    }
}

void FieldSceneController::OpenSceneState16() {
    if (!IsSceneState(3))
        return;
    const FieldEntity* map = mapBuilder_ != nullptr ? mapBuilder_->GetCurrentMap() : nullptr;
    // A map without a record counts as kind 0, which is neither special nor the mode kind, so the
    // value below stays 0.
    const std::int32_t kind = map != nullptr && map->GetRecord() != nullptr ? map->GetInt7() : 0;
    // Chooses the form state 16 opens in. Map kinds 3 and 8 give 2; kind 9 gives 1, but only while
    // the camera is in view mode 1; everything else gives 0. Kind 9 in another view mode therefore
    // opens like an ordinary map.
    std::int32_t value = 0;
    if (std::find(std::begin(kSpecialSceneMapKinds), std::end(kSpecialSceneMapKinds), kind) !=
        std::end(kSpecialSceneMapKinds))
        value = 2;
    else if (kind == kModeMapKind && fieldCamera_ != nullptr && fieldCamera_->IsViewMode(1))
        value = 1;
    if (FieldSceneOwner* owner = GetSceneOwner()) {
        auto parameters = std::make_shared<ParameterSet>();
        parameters->SetInt(kMapKindKey, value);
        owner->ChangeMainSceneState(16, parameters);
    }
}

void FieldSceneController::OpenMapAction() {
    if (!IsSceneState(3))
        return;
    const FieldEntity* map = mapBuilder_ != nullptr ? mapBuilder_->GetCurrentMap() : nullptr;
    if (map == nullptr || map->GetRecord() == nullptr)
        return;
    const std::int32_t value = map->GetRecord()->GetInt(12);
    if (value <= 0)
        return;
    // The field host's map action of the value is named, not described: nothing runs.
}

void FieldSceneController::RunFieldEvent() {
    if (!IsSceneState(3))
        return;
    // The run's field event: the event table row of its id starts through the field host's event trigger.
    const std::int32_t id = FieldRunLists::Current().eventId;
    // An id of 0 or below means the run has no event, so the table isn't searched. An id without a
    // row gives null, and nothing is fired.
    const Table3Record* event = id > 0 ? RecordLookup::Find<Table3Record>(id) : nullptr;
    FieldSceneOwner* owner = GetSceneOwner();
    FieldEventHost* host = owner != nullptr ? owner->GetFieldHost() : nullptr;
    if (event != nullptr && host != nullptr)
        host->FireEvent(event->GetString0());
}

void FieldSceneController::RequestQuit() {
    SetInput(false);
    ShowQuitPopup();
}

// Returns true only if this call put a new popup on screen. Its buttons lead to ConfirmQuit and
// CancelQuit, which both clear quitPopup_.
bool FieldSceneController::ShowQuitPopup() {
    // A non-null quitPopup_ means the question is already open; this keeps a second request from
    // stacking another popup on top of it.
    if (quitPopup_ != nullptr || !PrefabFactory::HasInstance())
        return false;
    ButtonPopup* popup = PrefabFactory::Instance()->Create<ButtonPopup>();
    if (popup == nullptr)
        return false;
    quitPopup_ = popup;
    popup->SetMessage("");
    popup->SetCaption(FixedText::Lines(
        {MessageKeys::FieldQuitTitle, MessageKeys::FieldQuitQuestion, MessageKeys::FieldQuitNote}));
    popup->SetFirstButton(FixedText::Get(MessageKeys::Yes), [this] { ConfirmQuit(); });
    popup->SetSecondButton(FixedText::Get(MessageKeys::No), [this] { CancelQuit(); });
    popup->ShowAndLock();
    return true;
}

void FieldSceneController::ConfirmQuit() {
    // The pointer is fetched and tested first, as the popup may already be gone. quitPopup_ is
    // cleared only afterwards, because the popup is reached through it.
    if (ButtonPopup* popup = quitPopup_.get())
        popup->HideAndDestroy();
    quitPopup_ = nullptr;
    PlaySe(CommonSe::Open);
    eng::Application::set_runInBackground(false);
    eng::Application::Quit();
}

void FieldSceneController::CancelQuit() {
    PlaySe(CommonSe::Cancel);
    if (ButtonPopup* popup = quitPopup_.get())
        popup->HideAndDestroy();
    quitPopup_ = nullptr;
    // Walking resumes only if the main scene is still in state 3. If it moved on while the
    // question was open, the field's state machine is left as it is.
    if (IsSceneState(3) && fieldStates_ != nullptr)
        fieldStates_->ChangeState(kWalking);
}

}  // namespace game
