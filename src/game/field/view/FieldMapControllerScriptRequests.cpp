// The field map view's answers to the event commands' popup, object-script, timed-effect, field-object and
// camera-step requests.

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UiColorTable.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/view/CameraScript.h"
#include "game/field/view/FieldMapController.h"
#include "game/ui/managers/CaptionPresenter.h"
#include "game/ui/managers/TextSequenceOverlay.h"

namespace game {

namespace {

// Quantities 0 to 2 have timed motions of their own and may have a camera script. The shift has
// its own number so that QueueCameraStep sends it to the default case and RunCameraSteps never
// looks for a script for it.
constexpr std::int32_t kShiftQuantity = 3;

}  // namespace

void FieldMapController::PlaceObjectAtCell(eng::GameObject& object, std::int32_t x, std::int32_t y) {
    eng::Vector3 at = TileToWorld(eng::Vector3{static_cast<float>(x), static_cast<float>(y), 0.0f});
    auto* actor = object.GetComponent<FieldActor>();
    if (actor == nullptr) {
        // The conversion was given z = 0, so the object's own z is put back; otherwise the move
        // would also change its depth.
        at.z = object.transform()->position().z;
        object.transform()->set_position(at);
        return;
    }
    // The actor stays on its layer and keeps its facing.
    const std::int32_t layer = SortingLayerUtil::ToLayerOrNone(object.layer());
    // An actor's z is the base order of its layer, the same coding that PathCrossesOpenCell reads
    // back from path points to find the floor.
    at.z = static_cast<float>(SortingLayerUtil::LayerToBaseOrder(layer));
    const eng::Vector3 facing = actor->GetFacing();
    // Place takes direction flags, so the facing vector is turned into flags first.
    actor->Place(at, layer, DirectionUtil::ToFlags(eng::Vector2{facing.x, facing.y}));
}

void FieldMapController::StartNamedOperation(const std::string& name) {
    // Names are appended, so their order and any repeats are kept; most of the setters below keep
    // just the last value.
    scriptRequests_.namedOperations.push_back(name);
}

void FieldMapController::SetPopupOffset(float x, float y) {
    scriptRequests_.popupOffset = eng::Vector2{x, y};
}

void FieldMapController::SetFieldControl(bool enabled) {
    scriptRequests_.fieldControl = enabled;
}

void FieldMapController::SetControlA(bool enabled) {
    scriptRequests_.controlA = enabled;
}

void FieldMapController::SetControlB(bool enabled) {
    scriptRequests_.controlB = enabled;
}

void FieldMapController::SetObjectValue(std::int32_t id, std::int32_t key, bool flag) {
    // One entry is kept per object id: a second call for the same id replaces both key and flag.
    scriptRequests_.objectValues[id] = FieldScriptRequests::ObjectValue{key, flag};
}

void FieldMapController::SetTargetSingle(std::int32_t value) {
    // A single target is stored as a pair with mode 1, so a reader of the request sees the same
    // form as after SetTargetPair.
    scriptRequests_.target = std::pair<std::int32_t, std::int32_t>{value, 1};
}

void FieldMapController::SetTargetPair(std::int32_t value, std::int32_t mode) {
    scriptRequests_.target = std::pair<std::int32_t, std::int32_t>{value, mode};
}

void FieldMapController::ApplyFieldSetting(std::int32_t setting) {
    scriptRequests_.fieldSetting = setting;
}

void FieldMapController::ClearFieldSetting() {
    // Clearing leaves no value at all, which stays distinct from a setting of 0.
    scriptRequests_.fieldSetting.reset();
}

void FieldMapController::FieldActionA() {
    // A count and not a flag, so two requests made before anyone reads them still show as two.
    ++scriptRequests_.fieldActionsA;
}

void FieldMapController::FieldActionB() {
    ++scriptRequests_.fieldActionsB;
}

void FieldMapController::EnableFieldFeature(std::int32_t feature, bool enabled) {
    scriptRequests_.fieldFeatures[feature] = enabled;
}

void FieldMapController::SetFieldFeatureFlag(bool flag) {
    scriptRequests_.fieldFeatureFlag = flag;
}

// The request is recorded in every case, but captions are started only when the overlay exists and
// no other text is showing.
void FieldMapController::ShowTextPanel(float seconds, const std::vector<std::int32_t>& codes,
                                       const std::vector<std::string>& texts, bool flag) {
    scriptRequests_.textPanel = FieldScriptRequests::TextPanel{seconds, codes, texts, flag};
    if (!TextSequenceOverlay::HasInstance()) {
        eng::Debug::LogError(
            "FieldMapController: no text sequence overlay in the UI scene; the text panel's "
            "lines are not shown");
        return;
    }
    CaptionPresenter& presenter = CaptionPresenter::Instance();
    // A panel asked for while another plays is not put in a queue: its texts stay in the request
    // and do not appear later.
    if (textSequencePlaying_ || presenter.IsBusy())
        return;
    presenter.ShowCaptions(texts, static_cast<std::int32_t>(UiColorTable::Get(UiColorTable::kNormalText)),
                           kTextSequenceFadeIn, 0.0f, seconds);
    // Marks the captions as started from here; UpdateTextSequence and CloseTextSequence do nothing
    // without this mark, so captions shown by others are left alone.
    textSequencePlaying_ = true;
}

void FieldMapController::UpdateTextSequence() {
    if (!textSequencePlaying_)
        return;
    // With the overlay gone there is no panel to close, so the mark is simply dropped, and a later
    // ShowTextPanel is not held back by it.
    if (!TextSequenceOverlay::HasInstance()) {
        textSequencePlaying_ = false;
        return;
    }
    const TextSequenceOverlay& overlay = *TextSequenceOverlay::Instance();
    // The panel's load ended without a panel: nothing shows, nothing is left to close.
    const bool noPanel = overlay.view() == nullptr && !overlay.IsLoading();
    // Any one of three conditions ends the sequence: the captions have finished, there is no panel
    // and none is loading, or the overlay reports no started sequence.
    if (CaptionPresenter::Instance().IsFinished() || noPanel || !overlay.sequenceStarted())
        CloseTextSequence();
}

void FieldMapController::CloseTextSequence() {
    if (!textSequencePlaying_)
        return;
    // The mark is cleared before the presenter is called, so a second close, even one made from
    // within Close, returns at once.
    textSequencePlaying_ = false;
    if (TextSequenceOverlay::HasInstance())
        CaptionPresenter::Instance().Close();
}

// Hiding a picture removes its record, and hiding an id that was never shown changes nothing.
void FieldMapController::SetPicture(std::int32_t id, bool shown, std::int32_t kind,
                                    std::optional<eng::Vector2> position, std::optional<std::int32_t> layer,
                                    std::optional<std::int32_t> value) {
    if (!shown) {
        scriptRequests_.pictures.erase(id);
        return;
    }
    // The whole record is replaced. A value left out becomes zero and is not carried over from an
    // earlier call, so a caller that wants to keep the position has to pass it again.
    scriptRequests_.pictures[id] = FieldScriptRequests::Picture{kind, position.value_or(eng::Vector2{}),
                                                                layer.value_or(0), value.value_or(0)};
}

void FieldMapController::StartFieldFade(bool fadeIn, bool followSound, float rate) {
    scriptRequests_.fieldFade = FieldScriptRequests::FieldFade{fadeIn, followSound, rate};
}

void FieldMapController::SetLayerTarget(eng::RenderTexture* /*target*/, float zoom) {
    scriptRequests_.layerZoom = zoom;
}

void FieldMapController::SetLayerSecondValue(float value) {
    scriptRequests_.layerSecondValue = value;
}

// Target and index are replaced, but the keyframes are merged by name: after one call with "a" and
// another with "b", both are held, and a repeated name takes the newer keyframes.
void FieldMapController::AnimateParameters(const std::string& target, std::optional<std::int32_t> index,
                                           const std::map<std::string, Keyframes>& parameters) {
    scriptRequests_.animatedTarget = target;
    scriptRequests_.animatedIndex = index;
    for (const auto& [name, keyframes] : parameters)
        scriptRequests_.animatedParameters[name] = keyframes;
}

void FieldMapController::ToMapCell(std::int32_t& /*x*/, std::int32_t& /*y*/) {
    // A script's cell is the map's cell.
}

void FieldMapController::ChangeObjectState(eng::GameObject& target, std::int32_t from, std::int32_t to,
                                           float seconds) {
    // The last member stays an empty reference, which is how a reader tells this request from one
    // made by ChangeObjectStateWith.
    scriptRequests_.objectStates.push_back(
        ObjectStateRequest{eng::Ref<eng::GameObject>(&target), from, to, seconds, {}});
}

void FieldMapController::ChangeObjectStateWith(eng::GameObject& target, std::int32_t from, std::int32_t to,
                                               float seconds, eng::GameObject& extra) {
    scriptRequests_.objectStates.push_back(ObjectStateRequest{eng::Ref<eng::GameObject>(&target), from, to,
                                                              seconds, eng::Ref<eng::GameObject>(&extra)});
}

void FieldMapController::CompleteObjectStates() {
    // Counts the calls only; the requests in objectStates stay in the list.
    ++scriptRequests_.completedObjectStates;
}

void FieldMapController::ApplySetValue(std::int32_t value) {
    scriptRequests_.setValue = value;
}

// The event side's camera steps are the tilted view's timed motions when the field has its motion rig: the
// steps of quantity 0 climb, 1 turn, 2 move the view value, and the shift is the timed step of the followed
// actor. Without the rig they wait in the script requests, and running them runs the camera script of each
// quantity that has one.
void FieldMapController::QueueCameraStep(CameraStepRequest step) {
    // Without a rig the step is kept whole, start value included, so RunCameraSteps can later send
    // it through this same method.
    if (perspectiveRig_ == nullptr) {
        scriptRequests_.queuedCameraSteps.push_back(std::move(step));
        return;
    }
    switch (step.quantity) {
        case 0:
            // The start is tested for being present, not for its value: a start of 0 is a real
            // start and picks the variant that takes one.
            if (step.start)
                QueueCameraTweenB(step.time, *step.start, step.end);
            else
                QueueCameraTweenA(step.time, step.end);
            break;
        case 1:
            if (step.start)
                QueueCameraTweenD(step.time, *step.start, step.end);
            else
                QueueCameraTweenC(step.time, step.end);
            break;
        case 2:
            if (step.start)
                QueueCameraTweenF(step.time, *step.start, step.end);
            else
                QueueCameraTweenE(step.time, step.end);
            break;
        default:
            // A shift uses the step's point and mode; its start and end are not read.
            QueueCameraWait(step.time, step.point, step.mode);
            break;
    }
}

void FieldMapController::RunCameraSteps() {
    // The list is taken over and emptied before anything runs, so a step queued while a script
    // runs waits for the next call and does not alter the list being walked.
    std::vector<CameraStepRequest> steps = std::move(scriptRequests_.queuedCameraSteps);
    scriptRequests_.queuedCameraSteps.clear();
    if (perspectiveRig_ != nullptr) {
        // Steps queued before the rig was made go onto it first, in their order.
        for (CameraStepRequest& step : steps)
            QueueCameraStep(std::move(step));
        // Starts the motions once all waiting steps are on the rig. It runs even when none were
        // waiting, because steps queued with the rig present went straight onto it.
        StartCameraTweens();
        return;
    }
    const CameraScript* scripts = GetCameraScript();
    for (CameraStepRequest& step : steps) {
        // A script is chosen by quantity alone and gets neither the time nor the end value; those
        // remain in the recorded step.
        if (scripts != nullptr && step.quantity != kShiftQuantity && scripts->Has(step.quantity))
            scripts->Run(step.quantity);
        // Every step is recorded as started, with or without a script. The move has to come last,
        // since the quantity is read from the step above.
        scriptRequests_.startedCameraSteps.push_back(std::move(step));
    }
}

// This and the five methods after it differ in the quantity (0, 1 or 2) and in whether a start is
// given; without one the step holds no start value, and QueueCameraStep picks the variant that
// takes only an end.
void FieldMapController::QueueStepA(float time, float end) {
    QueueCameraStep(CameraStepRequest{0, time, std::nullopt, end, {}, 0});
}

void FieldMapController::QueueStepAFrom(float time, float start, float end) {
    QueueCameraStep(CameraStepRequest{0, time, start, end, {}, 0});
}

void FieldMapController::QueueStepB(float time, float end) {
    QueueCameraStep(CameraStepRequest{1, time, std::nullopt, end, {}, 0});
}

void FieldMapController::QueueStepBFrom(float time, float start, float end) {
    QueueCameraStep(CameraStepRequest{1, time, start, end, {}, 0});
}

void FieldMapController::QueueStepC(float time, float end) {
    QueueCameraStep(CameraStepRequest{2, time, std::nullopt, end, {}, 0});
}

void FieldMapController::QueueStepCFrom(float time, float start, float end) {
    QueueCameraStep(CameraStepRequest{2, time, start, end, {}, 0});
}

void FieldMapController::QueueShift(float time, const eng::Vector2& point, std::int32_t mode) {
    // The end of 0 is a filler, as a shift is described by its point and mode.
    QueueCameraStep(CameraStepRequest{kShiftQuantity, time, std::nullopt, 0.0f, point, mode});
}

}  // namespace game
