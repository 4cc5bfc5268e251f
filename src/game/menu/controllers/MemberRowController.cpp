/*
 * Switches the parts named by a row's view and its two display widgets, and turns button clicks
 * into the callbacks its list has set. References are looked up at each use and an empty one is
 * skipped, so a row with fewer parts runs the same code. SetCharacter stores the member and
 * empties the display; ShowCharacter has to follow to fill it. The four slides share one coroutine
 * that starts or ends at restPosition_, which is the origin until set_restPosition is called.
 */
#include "game/menu/controllers/MemberRowController.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/common/SlideTween.h"
#include "game/menu/controllers/MemberRowView.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/PointerInput.h"
#include "game/system/input/PointerState.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/CharacterIconList.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/SpriteAnimationRow.h"

namespace game {

namespace {

// An empty reference is skipped, which lets the part switches below pass on optional parts without
// a test of their own.
void SetObjectActive(const eng::Ref<eng::GameObject>& part, bool on) {
    if (eng::GameObject* object = part.get())
        object->SetActive(on);
}

// Hides the button's whole game object, not just the button component.
void SetButtonShown(const eng::Ref<eng::Button>& button, bool on) {
    if (eng::Button* part = button.get())
        part->gameObject()->SetActive(on);
}

// The button stays on screen; only its readiness for input changes.
void SetButtonInteractable(const eng::Ref<eng::Button>& button, bool on) {
    if (eng::Button* part = button.get())
        part->set_interactable(on);
}

void SetBehaviourEnabled(const eng::Ref<eng::Behaviour>& part, bool on) {
    if (eng::Behaviour* behaviour = part.get())
        behaviour->set_enabled(on);
}

}  // namespace

// Returns a reference to one flag shared by all rows, so callers can both read and set it. The
// registered reset puts it back to false; otherwise a true left by an earlier run would stay in
// the static.
bool& MemberRowController::Busy() {
    static bool busy = false;
    ENG_REGISTER_STATIC_RESET([] { busy = false; });
    return busy;
}

// A null character is accepted, since nothing here reads it. ShowCharacter takes a reference, so
// its caller has to test for null first.
void MemberRowController::SetCharacter(std::int32_t value, std::shared_ptr<OwnedCharacter> character) {
    rowValue_ = value;
    character_ = std::move(character);
    Clear();
}

// Draws the character it is given without storing it; clicks go on reporting the one kept by
// SetCharacter.
void MemberRowController::ShowCharacter(const OwnedCharacter& character) {
    if (ConditionDisplay* display = conditionDisplay.get())
        display->Show(character, ConfigManager::UsesDetailedConditionView());
    if (CharacterIconList* icons = iconList.get())
        icons->Build(owned::ConditionIconRecords(character));
}

// Only the display is emptied. rowValue_ and character_ stay, so a cleared row still reports its
// member when clicked.
void MemberRowController::Clear() {
    if (ConditionDisplay* display = conditionDisplay.get())
        display->Hide();
    if (CharacterIconList* icons = iconList.get())
        icons->Clear();
}

// At most one of the two marks is switched on: mode 1 with flag true shows the second mark, mode 2
// with flag true shows the first, and flag false hides both in either mode. placementMode_ is not
// touched, so a switch click still reports the mode last given to SetPlacement.
void MemberRowController::SetMode(std::int32_t mode, bool flag) {
    SetScrollActive(flag);
    if (mode == 1) {
        PlaceAtEight();
        SetMarkVisible(false);
        SetSecondMarkVisible(flag);
    } else if (mode == 2) {
        PlaceAtFiftyFive();
        SetMarkVisible(flag);
        SetSecondMarkVisible(false);
    }
}

// A mode other than 1 or 2 moves nothing but is still stored: after SetPlacement(3) the markers
// stay put and a switch click reports 3.
void MemberRowController::SetPlacement(std::int32_t mode) {
    if (mode == 1)
        PlaceAtEight();
    else if (mode == 2)
        PlaceAtFiftyFive();
    placementMode_ = mode;
}

void MemberRowController::PlaceAtEight() {
    PlaceMarkersAt(kPlaceEight);
}

void MemberRowController::PlaceAtFiftyFive() {
    PlaceMarkersAt(kPlaceFiftyFive);
}

// Moves the parent of the marker row, so whatever else hangs under that parent moves too. The
// chain runs from display to row to parent, and a gap in it leaves everything in place.
void MemberRowController::PlaceMarkersAt(float x) {
    ConditionDisplay* display = conditionDisplay.get();
    SpriteAnimationRow* markers = display != nullptr ? display->GetRow() : nullptr;
    eng::Transform* parent = markers != nullptr ? markers->transform()->parent() : nullptr;
    if (parent == nullptr)
        return;
    // The setter takes a whole vector, so y and z are read back first to keep them.
    const eng::Vector3 place = parent->localPosition();
    parent->set_localPosition({x, place.y, place.z});
}

// Each call adds listeners and removes none, so a second call would run every handler twice per
// click. The listeners hold a plain this pointer, so the row must still exist whenever one of
// these buttons fires.
void MemberRowController::BindButtons() {
    MemberRowView* parts = view.get();
    if (parts == nullptr)
        return;
    if (eng::Button* main = parts->mainButton.get())
        main->onClick.AddListener([this] { OnMainClicked(); });
    if (eng::Button* second = parts->secondButton.get())
        second->onClick.AddListener([this] { OnSecondClicked(); });
    if (eng::Button* flip = parts->switchButton.get())
        flip->onClick.AddListener([this] { OnSwitchClicked(); });
}

void MemberRowController::OnMainClicked() {
    // Cleared before the callbacks run, so a callback that sets the flag again leaves it set after
    // the click.
    Busy() = false;
    if (onMainClicked)
        onMainClicked(rowValue_, character_);
    // The fields are read again here: if the first callback gave the row another member, the
    // second one is told of the new member.
    if (onMainClickedSecond)
        onMainClickedSecond(rowValue_, character_);
}

void MemberRowController::OnSecondClicked() {
    if (onSecondClicked)
        onSecondClicked(rowValue_);
}

void MemberRowController::OnSwitchClicked() {
    if (onSwitchClicked)
        onSwitchClicked(rowValue_, placementMode_);
}

// The value is stored even when the view or animator is missing, so RefreshAnimFlag can apply it
// later.
void MemberRowController::SetAnimFlagA(bool on) {
    if (MemberRowView* parts = view.get())
        if (eng::Animator* animator = parts->mainAnimator.get())
            AnimatorUtil::SetBoolSafe(animator, kFlagParameterA, on);
    animFlagA_ = on;
}

// Stored like flag A, but RefreshAnimFlag applies only A; flag B reaches the animator through this
// call alone.
void MemberRowController::SetAnimFlagB(bool on) {
    if (MemberRowView* parts = view.get())
        if (eng::Animator* animator = parts->mainAnimator.get())
            AnimatorUtil::SetBoolSafe(animator, kFlagParameterB, on);
    animFlagB_ = on;
}

// Passes the stored value back in, so the field keeps its value and only the animator is written.
// With the main button missing or not interactable, the animator is left as it is.
void MemberRowController::RefreshAnimFlag() {
    eng::Button* main = GetMainButton();
    if (main != nullptr && main->interactable())
        SetAnimFlagA(animFlagA_);
}

void MemberRowController::SetFramesVisible(bool on) {
    if (MemberRowView* parts = view.get()) {
        SetObjectActive(parts->frameA, on);
        SetObjectActive(parts->frameB, on);
    }
}

void MemberRowController::SetLoneVisible(bool on) {
    if (MemberRowView* parts = view.get())
        SetObjectActive(parts->lonePart, on);
}

// Off does not hide the pair: it shows pairSecond in place of pairFirst.
void MemberRowController::SetPairFirst(bool on) {
    if (MemberRowView* parts = view.get())
        ToggleExclusive(on, parts->pairFirst.get(), parts->pairSecond.get());
}

void MemberRowController::SetMarkVisible(bool on) {
    if (MemberRowView* parts = view.get())
        SetObjectActive(parts->mark, on);
}

void MemberRowController::SetSecondMarkVisible(bool on) {
    if (MemberRowView* parts = view.get())
        SetObjectActive(parts->secondMark, on);
}

void MemberRowController::SetScrollActive(bool on) {
    if (MemberRowView* parts = view.get()) {
        SetButtonShown(parts->scrollButton, on);
        SetButtonInteractable(parts->scrollButton, on);
    }
}

// The scroll follower is tied to the button, so a row that cannot be clicked also stops following.
// Switching this off makes RefreshAnimFlag do nothing until it is on again.
void MemberRowController::SetMainInteractable(bool on) {
    if (MemberRowView* parts = view.get()) {
        SetButtonInteractable(parts->mainButton, on);
        SetBehaviourEnabled(parts->scrollFollower, on);
    }
}

void MemberRowController::SetSecondButtonVisible(bool on) {
    if (MemberRowView* parts = view.get())
        SetButtonShown(parts->secondButton, on);
}

// Changes the component's enabled state only; the object stays shown, unlike with
// SetSecondButtonVisible, and the interactable setting is left alone.
void MemberRowController::SetSecondButtonEnabled(bool on) {
    if (MemberRowView* parts = view.get())
        if (eng::Button* second = parts->secondButton.get())
            second->set_enabled(on);
}

void MemberRowController::SetSwitchOn(bool on) {
    if (MemberRowView* parts = view.get())
        SetObjectActive(parts->switchPart, on);
}

void MemberRowController::SetEnablingPart(bool on) {
    if (MemberRowView* parts = view.get())
        SetBehaviourEnabled(parts->enablingPart, on);
}

// This getter and the three after it return null when the view or the part is missing, so callers
// must test the result.
eng::Button* MemberRowController::GetMainButton() const {
    const MemberRowView* parts = view.get();
    return parts != nullptr ? parts->mainButton.get() : nullptr;
}

eng::Button* MemberRowController::GetScrollButton() const {
    const MemberRowView* parts = view.get();
    return parts != nullptr ? parts->scrollButton.get() : nullptr;
}

eng::GameObject* MemberRowController::FirstAnchor() const {
    const MemberRowView* parts = view.get();
    return parts != nullptr ? parts->firstAnchor.get() : nullptr;
}

eng::GameObject* MemberRowController::SecondAnchor() const {
    const MemberRowView* parts = view.get();
    return parts != nullptr ? parts->secondAnchor.get() : nullptr;
}

void MemberRowController::ToggleExclusive(bool on, eng::GameObject* a, eng::GameObject* b) {
    if (a != nullptr)
        a->SetActive(on);
    if (b != nullptr)
        b->SetActive(!on);
}

eng::Routine MemberRowController::CreateWaitRoutine(std::function<void()> callback) {
    // A press that opened something must be let go before the next step reads the pointer again.
    for (;;) {
        // Declared inside the loop so that each pass starts with an empty pointer and no state is
        // carried over a yield.
        std::shared_ptr<PointerState> pointer;
        PointerInput* input = PointerInput::HasInstance() ? PointerInput::Instance().get() : nullptr;
        // A missing input object, no entry for pointer 0 and an id of -1 all count as released, so
        // without pointer input the callback runs on the first pass.
        if (input == nullptr || !input->TryGetPointer(0, pointer) || pointer == nullptr ||
            pointer->pointerId() == -1)
            break;
        co_yield nullptr;
    }
    if (callback)
        callback();
}

// Like the other three slides, this is a plain function that wraps the raw pointers in refs and
// hands them to the shared coroutine, which looks the objects up when its body runs.
eng::Routine MemberRowController::SlideOutLeft(std::function<void()> done, eng::GameObject* target,
                                               eng::CanvasGroup* canvasGroup) {
    return SlideRoutine(SlideKind::OutLeft, std::move(done), eng::Ref<eng::GameObject>(target),
                        eng::Ref<eng::CanvasGroup>(canvasGroup));
}

eng::Routine MemberRowController::SlideInFromLeft(std::function<void()> done, eng::GameObject* target,
                                                  eng::CanvasGroup* canvasGroup) {
    return SlideRoutine(SlideKind::InFromLeft, std::move(done), eng::Ref<eng::GameObject>(target),
                        eng::Ref<eng::CanvasGroup>(canvasGroup));
}

eng::Routine MemberRowController::SlideOutRight(std::function<void()> done, eng::GameObject* target,
                                                eng::CanvasGroup* canvasGroup) {
    return SlideRoutine(SlideKind::OutRight, std::move(done), eng::Ref<eng::GameObject>(target),
                        eng::Ref<eng::CanvasGroup>(canvasGroup));
}

eng::Routine MemberRowController::SlideInFromRight(std::function<void()> done, eng::GameObject* target,
                                                   eng::CanvasGroup* canvasGroup) {
    return SlideRoutine(SlideKind::InFromRight, std::move(done), eng::Ref<eng::GameObject>(target),
                        eng::Ref<eng::CanvasGroup>(canvasGroup));
}

// The parameters are taken by value because the coroutine must own them across its suspension;
// references could outlive what they point to.
eng::Routine MemberRowController::SlideRoutine(SlideKind kind, std::function<void()> done,
                                               eng::Ref<eng::GameObject> target,
                                               eng::Ref<eng::CanvasGroup> canvasGroup) {
    // A target that is no UI object has no width: it fades in place.
    float width = 0.0f;
    if (eng::GameObject* object = target.get())
        if (const auto* rect = dynamic_cast<const eng::RectTransform*>(object->transform()))
            width = rect->sizeDelta().x;
    const bool left = kind == SlideKind::OutLeft || kind == SlideKind::InFromLeft;
    // With a rest x of 10 and a width of 200, aside is x -190 on the left and 210 on the right.
    // OutLeft then runs from 10 to -190, and InFromLeft from -190 to 10.
    const eng::Vector3 aside{restPosition_.x + (left ? -width : width), restPosition_.y, restPosition_.z};
    const bool out = kind == SlideKind::OutLeft || kind == SlideKind::OutRight;
    // The in and out slides use the same two points in swapped order, and !out is true for the two
    // that come in.
    co_yield std::static_pointer_cast<eng::IEnumerator>(
        SlideTween::Create(target.get(), canvasGroup.get(), out ? restPosition_ : aside,
                           out ? aside : restPosition_, !out, kSlideSeconds, nullptr));
    // Reached only when the routine is resumed after the tween; a slide dropped midway never calls
    // done.
    if (done)
        done();
}

}  // namespace game
