/*
 * Turns the widgets of a debug panel into calls on the field's cameras, its view component, the
 * registered group members and the game's settings. The view component is looked up anew on each
 * call, and without one that part of the work is skipped. The scale and the step value are the
 * panel's own counters, not read back from the view. The number entries share ParseNumber and run
 * a stored action only where one is set.
 */
#include "game/field/debug/FieldViewDebugPanel.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/debug/IFieldRenderManager.h"
#include "game/field/debug/IFieldViewComponent.h"
#include "game/field/debug/SystemDebugPage.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/DebugOptions.h"
#include "game/system/debug/DebugValueStore.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/ui/debug/DebugPageBase.h"
#include "game/ui/debug/IDebugFieldView.h"

namespace game {

namespace {

void SetText(const eng::Ref<eng::Text>& text, float value) {
    if (text)
        text->set_text(SystemDebugPage::FormatReal(value));
}

// Every registered member whose game object the test picks shown or hidden.
template <class Pick>
void SetMembersActive(bool active, Pick pick) {
    // The null test has to come before the pick, which takes the member by reference.
    for (const eng::Ref<GroupMember>& member : ObjectGroupRegistry::Instance().GetAll())
        if (GroupMember* live = member.get(); live != nullptr && pick(*live))
            live->gameObject()->SetActive(active);
}

}  // namespace

// Null when the manager is absent, is of another type or has no view component, so callers test
// the one result.
IFieldViewComponent* FieldViewDebugPanel::ViewComponent() const {
    auto* manager = dynamic_cast<IFieldRenderManager*>(renderManager.get());
    return manager != nullptr ? manager->GetViewComponent() : nullptr;
}

void FieldViewDebugPanel::SetFieldOfView(float value) {
    if (CameraManager::HasInstance())
        CameraManager::Instance()->GetPerspectiveCamera()->SetFieldOfView(value);
}

void FieldViewDebugPanel::OnFovEntered(eng::InputField& input) {
    // Empty reads as 1; text that is no number is refused (logged) and changes nothing.
    const std::optional<float> parsed = SystemDebugPage::ParseReal(input.text());
    if (!parsed)
        return;
    float value = *parsed;
    // A value at or beyond a limit is moved inside it: the low side goes to 1, the high side to
    // one below kFovHigh.
    if (value <= kFovLow)
        value = 1.0f;
    else if (value >= kFovHigh)
        value = kFovHigh - 1.0f;
    // The field is rewritten with the value in use, so after a correction it no longer shows what
    // was typed.
    input.set_text(SystemDebugPage::FormatReal(value));
    SetFieldOfView(value);
    if (fovSlider)
        fovSlider->set_value(value);
}

// The slider's value is applied as it is, without the limits used for typed text, so the slider's
// own range has to keep it valid.
void FieldViewDebugPanel::OnFovSliderChanged(eng::Slider& slider) {
    const float value = slider.value();
    SetFieldOfView(value);
    if (fovText)
        fovText->set_text(SystemDebugPage::FormatReal(value));
}

void FieldViewDebugPanel::StepScale() {
    // The wrap comes before the rounding, and the rounded result is stored, so float error does
    // not build up over many steps. A sum of 1.25 becomes 12.5, then 12, then 1.2. The counter and
    // its text advance even without a view.
    viewScale += kScaleStep;
    if (viewScale > kScaleMax)
        viewScale = kScaleMin;
    // One decimal, halves to the even digit (the default rounding mode).
    viewScale = std::nearbyint(viewScale * 10.0f) / 10.0f;
    if (IFieldViewComponent* view = ViewComponent())
        view->SetScale({viewScale, viewScale, 1.0f});
    SetText(scaleText, viewScale);
}

void FieldViewDebugPanel::StepValue() {
    stepValue += kStepIncrement;
    // The test is strict, so kStepMax itself is still used and only a step past it goes back to 0.
    if (stepValue > kStepMax)
        stepValue = 0.0f;
    if (IFieldViewComponent* view = ViewComponent())
        view->SetStepValue(stepValue);
    SetText(stepText, stepValue);
}

void FieldViewDebugPanel::ToggleMapLayer() {
    auto* view = dynamic_cast<IDebugFieldView*>(mapView.get());
    if (view == nullptr)
        return;
    // Without a camera manager or the camera entry this stays false, which asks for mode 1, the
    // same as an inactive camera; an active one asks for mode 0.
    bool entryActive = false;
    if (CameraManager::HasInstance()) {
        const eng::Ref<eng::Camera>& camera = CameraManager::Instance()->GetCamera(kLayerCameraEntry);
        entryActive = camera && camera->gameObject()->activeSelf();
    }
    view->SwitchViewMode(entryActive ? 0 : 1, 0, 1, 1.0f);
}

void FieldViewDebugPanel::SubmitNumber() {
    // The zero matters: ParseNumber accepts empty text without writing, so an empty field runs the
    // action with 0.
    std::int32_t number = 0;
    if (!ParseNumber(number, numberInput ? numberInput->text() : std::string()))
        return;
    if (numberAction)
        numberAction(number);
}

void FieldViewDebugPanel::SubmitPair() {
    std::int32_t first = 0;
    std::int32_t second = 0;
    // The second field is not parsed once the first has failed, so one error at most is logged,
    // and the action gets both numbers or does not run.
    if (!ParseNumber(first, firstInput ? firstInput->text() : std::string()) ||
        !ParseNumber(second, secondInput ? secondInput->text() : std::string()))
        return;
    if (pairAction)
        pairAction(first, second);
}

void FieldViewDebugPanel::RunAction() {
    if (plainAction)
        plainAction();
}

void FieldViewDebugPanel::SetViewNumber(std::int32_t value) {
    if (IFieldViewComponent* view = ViewComponent())
        view->SetViewNumber(value);
}

void FieldViewDebugPanel::SetViewPartVisible(bool visible) {
    if (IFieldViewComponent* view = ViewComponent())
        view->SetPartVisible(visible);
}

void FieldViewDebugPanel::ShowGroup(const eng::Toggle& toggle) {
    SetMembersActive(toggle.isOn(),
                     [](const GroupMember& member) { return member.TypeName() == kGroupType; });
}

void FieldViewDebugPanel::ShowOtherGroups(const eng::Toggle& toggle) {
    // Members of other types without a FieldActor are left as they are, whichever way the toggle
    // goes.
    SetMembersActive(toggle.isOn(), [](const GroupMember& member) {
        return member.TypeName() != kGroupType && member.GetComponent<FieldActor>() != nullptr;
    });
}

void FieldViewDebugPanel::StoreSwitch1(const eng::Toggle& toggle) {
    DebugOptions::SetFlag1(&DebugValueStore::Instance(), toggle.isOn());
}

void FieldViewDebugPanel::SetBattleTimeMode(const eng::Dropdown& dropDown) {
    // The dropdown's value is passed on unconverted, so its options must stand in the order of the
    // mode numbers.
    ConfigManager::Instance().SetBattleTimeMode(dropDown.value());
}

void FieldViewDebugPanel::LogMarker() {
    eng::Debug::Log(kMarkerText);
}

// False means only that the text was refused; the number then keeps the caller's value, as it does
// for empty text.
bool FieldViewDebugPanel::ParseNumber(std::int32_t& number, const std::string& text) {
    if (text.empty())
        return true;
    const std::optional<std::int32_t> parsed = DebugPageBase::ParseWhole(text);
    if (!parsed) {
        eng::Debug::LogErrorFormat("Field view panel: '{}' is no whole number", text);
        return false;
    }
    number = *parsed;
    return true;
}

}  // namespace game
