/*
 * Connects the controls of a debug page to the engine and game state they change, and keeps each
 * slider and its text field in step. Initialize adds the listeners; from then on a control's event
 * runs a handler that reads the value, bounds it where typed text needs bounds, writes it to the
 * partner control and passes it to its owner. The values themselves live in those owners, such as
 * the camera manager, the engine's time or the field-view object, which are looked up at each use
 * and skipped when absent. The page itself holds just two hooks, bound in SetShown and run by the
 * number buttons.
 */
#include "game/field/debug/SystemDebugPage.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <memory>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/ScreenEffect.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/party/CharacterRoster.h"
#include "game/system/debug/DeveloperCommands.h"
#include "game/system/platform/PlatformService.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/IDebugFieldView.h"
#include "game/ui/debug/IDebugMenuHook.h"

namespace game {

namespace {

// Gives null without an overlay, without a target, or when the target is no IDebugFieldView,
// because dynamic_cast passes null through. Callers ask again on each event instead of keeping the
// pointer, so a replaced target is picked up.
IDebugFieldView* FieldView() {
    if (!DebugOverlay::HasInstance())
        return nullptr;
    return dynamic_cast<IDebugFieldView*>(DebugOverlay::Instance()->fieldDebugTarget.get());
}

void SetFieldText(const eng::Ref<eng::InputField>& field, const std::string& text) {
    if (field)
        field->set_text(text);
}

void SetSliderValue(const eng::Ref<eng::Slider>& slider, float value) {
    if (slider)
        slider->set_value(value);
}

// An absent field reads as empty text, so the parsing callers need no separate case for it.
std::string FieldText(const eng::Ref<eng::InputField>& field) {
    return field ? field->text() : std::string();
}

}  // namespace

std::optional<float> SystemDebugPage::ParseReal(const std::string& text) {
    if (text.empty())
        return 1.0f;
    // A stream reads plain decimals the same everywhere; std::from_chars for floats is not everywhere yet.
    std::istringstream in(text);
    // The classic locale fixes the point as decimal separator; under a global locale that uses a
    // comma, "0.5" would otherwise be refused.
    in.imbue(std::locale::classic());
    float value = 0.0f;
    char rest = 0;
    // The second read accepts only trailing blanks: "2.5 " gives 2.5, while "2.5x" leaves x in
    // rest and is refused. A value too large for a float fails the first read.
    if (!(in >> value) || (in >> rest) || !std::isfinite(value)) {
        eng::Debug::LogErrorFormat("SystemDebugPage: '{}' is no number", text);
        return std::nullopt;
    }
    return value;
}

// fmt writes the shortest decimal that reads back as the same float, without using the locale, so
// a text written here passes through ParseReal unchanged.
std::string SystemDebugPage::FormatReal(float value) {
    return fmt::format("{}", value);
}

std::string SystemDebugPage::ScreenText() {
    const eng::Rect safe = eng::Screen::safeArea();
    return fmt::format("Screen {} x {}, safe area {} x {}", eng::Screen::width(), eng::Screen::height(),
                       safe.width, safe.height);
}

// An unlisted type still shows its number, so 7 would read "Type 7".
std::string SystemDebugPage::ControllerTypeName(std::int32_t type) {
    switch (type) {
        case PlatformService::kDefaultController:
            return "Standard";
        case PlatformService::kPlayStationController:
            return "PlayStation";
        case PlatformService::kSteamController:
            return "Steam";
        default:
            return fmt::format("Type {}", type);
    }
}

void SystemDebugPage::Initialize() {
    if (panel)
        panel->SetActive(false);
    // These two buttons belong to the page and not to its view, so they are bound before the check
    // that leaves when there is no view.
    BindButton(statsResetButton, [this] { ResetPlatformStats(); });
    BindButton(prefsResetButton, [this] { ResetWebRequestPrefs(); });
    if (!pageView)
        return;
    SystemDebugPageView& shown = *pageView;
    BindButton(shown.buttonB, [this] { RunNumberHook(); });
    BindButton(shown.buttonC, [this] { RunNumbersHook(); });
    BindButton(shown.kindSwapButton, [] { CharacterRoster::SwapCast(); });
    // Checked when editing ends, so a half-typed entry such as a lone minus sign is not replaced
    // while typing.
    if (shown.numberField3)
        shown.numberField3->onEndEdit.AddListener(
            [this](const std::string& text) { CheckNumberField3(text); });
    BindButton(shown.buttonE, [this] { SwitchViewMode(); });
    if (shown.fieldOfViewSlider)
        shown.fieldOfViewSlider->onValueChanged.AddListener(
            [this](float value) { SetFieldOfViewFromSlider(value); });
    if (shown.fieldOfViewField)
        shown.fieldOfViewField->onValueChanged.AddListener(
            [this](const std::string& text) { SetFieldOfViewFromText(text); });
    // The slider writes only the text; the time scale is set in SetTimeScaleFromText, which the
    // field's own listener below runs.
    if (shown.timeScaleSlider)
        shown.timeScaleSlider->onValueChanged.AddListener(
            [this](float value) { SetFieldText(pageView->timeScaleField, FormatReal(value)); });
    if (shown.timeScaleField)
        shown.timeScaleField->onValueChanged.AddListener(
            [this](const std::string& text) { SetTimeScaleFromText(text); });
    if (shown.blendSlider)
        shown.blendSlider->onValueChanged.AddListener([this](float value) { SetBlendFromSlider(value); });
    if (shown.blendField)
        shown.blendField->onEndEdit.AddListener([this](const std::string& text) { SetBlendFromText(text); });
    if (shown.layerScaleSlider)
        shown.layerScaleSlider->onValueChanged.AddListener(
            [this](float value) { SetLayerScaleFromSlider(value); });
    if (shown.layerScaleField)
        shown.layerScaleField->onEndEdit.AddListener(
            [this](const std::string& text) { SetLayerScaleFromText(text); });
    BindButton(shown.buttonF, [this] { CycleControllerType(); });
    BindButton(shown.buttonG, [this] { ToggleCountdown(); });
    BindButton(shown.buttonH, [this] { AdvanceCountdown(); });
    // A change made while there is no field-view object is dropped; the page does not send the
    // toggle's state again later.
    if (shown.toggle5)
        shown.toggle5->onValueChanged.AddListener([](bool on) {
            if (IDebugFieldView* fieldView = FieldView())
                fieldView->SetFlag(IDebugFieldView::kFirstFlag, on);
        });
    if (shown.toggle6)
        shown.toggle6->onValueChanged.AddListener([](bool on) {
            if (IDebugFieldView* fieldView = FieldView())
                fieldView->SetFlag(IDebugFieldView::kSecondFlag, on);
        });
    if (shown.dropdown) {
        // The options already in the control are cleared first, so that the indices match
        // kDropdownNames. The start index is set once the options exist: 6 selects "Title".
        shown.dropdown->ClearOptions();
        shown.dropdown->AddOptions(std::vector<std::string>(kDropdownNames.begin(), kDropdownNames.end()));
        shown.dropdown->set_value(kDropdownStart);
    }
    if (shown.screenLabel)
        shown.screenLabel->set_text(ScreenText());
    RefreshControllerLabel();
}

void SystemDebugPage::SetShown(bool shown) {
    if (!shown || !DebugOverlay::HasInstance())
        return;
    // The hook object may come and go with the field, so the hooks follow it each time the page shows.
    auto* hook = dynamic_cast<IDebugMenuHook*>(DebugOverlay::Instance()->targetA.get());
    if (hook == nullptr)
        return;
    // The hooks hold their own copy of the reference, so they stay with this object until the page
    // is shown again, even if the overlay's target changes. The cast is repeated at each call, and
    // a hook does nothing when it fails.
    eng::Ref<eng::Object> target = DebugOverlay::Instance()->targetA;
    numberHook = [target](std::int32_t value) {
        if (auto* live = dynamic_cast<IDebugMenuHook*>(target.get()))
            live->RunNumber(value);
    };
    numbersHook = [target](std::int32_t first, std::int32_t second) {
        if (auto* live = dynamic_cast<IDebugMenuHook*>(target.get()))
            live->RunNumbers(first, second);
    };
}

bool SystemDebugPage::IsBusy() {
    return IsPopupOpen();
}

void SystemDebugPage::SetSpeedFromText(const std::string& text) {
    const std::optional<std::int32_t> parsed = ParseWhole(text);
    if (!parsed) {
        eng::Debug::LogErrorFormat("SystemDebugPage: '{}' is no whole number", text);
        return;
    }
    // Typed levels are held to 0 to 100, so 250 becomes 100 both in the effect and on the slider.
    const std::int32_t level = std::clamp(*parsed, 0, 100);
    ScreenEffect::SetLevel(level);
    if (pageView)
        SetSliderValue(pageView->speedSlider, static_cast<float>(level));
}

void SystemDebugPage::SetSpeedFromSlider(float value) {
    // The cast drops the fraction, so 49.9 gives 49. There is no clamp here; the slider's own
    // range bounds the level.
    const auto level = static_cast<std::int32_t>(value);
    ScreenEffect::SetLevel(level);
    if (pageView)
        SetFieldText(pageView->speedField, std::to_string(level));
}

// The flag goes to the effect's smoothing; neither the level nor the time scale changes.
void SystemDebugPage::SetPaused(bool paused) {
    ScreenEffect::SetSmoothing(paused);
}

void SystemDebugPage::RunNumberHook() {
    // Text that does not parse counts as 0 here, so the hook still runs. The open pages are hidden
    // even when no hook is bound.
    const std::int32_t value = pageView ? ParseWhole(FieldText(pageView->numberField1)).value_or(0) : 0;
    if (numberHook)
        numberHook(value);
    DebugOverlay::HideOpenPages();
}

void SystemDebugPage::RunNumbersHook() {
    const std::int32_t first = pageView ? ParseWhole(FieldText(pageView->numberField2)).value_or(0) : 0;
    const std::int32_t second = pageView ? ParseWhole(FieldText(pageView->numberField3)).value_or(0) : 0;
    if (numbersHook)
        numbersHook(first, second);
    DebugOverlay::HideOpenPages();
}

// Keeps the field at 1 or more: empty text, "0" and "-4" all become "1". Text that is no whole
// number is logged and left standing, and RunNumbersHook would then read it as 0.
void SystemDebugPage::CheckNumberField3(const std::string& text) {
    if (!pageView)
        return;
    if (text.empty()) {
        SetFieldText(pageView->numberField3, "1");
        return;
    }
    const std::optional<std::int32_t> parsed = ParseWhole(text);
    if (!parsed) {
        eng::Debug::LogErrorFormat("SystemDebugPage: '{}' is no whole number", text);
        return;
    }
    if (*parsed <= 0)
        SetFieldText(pageView->numberField3, "1");
}

void SystemDebugPage::SwitchViewMode() {
    if (IDebugFieldView* fieldView = FieldView()) {
        // The mode follows the camera entry's present state instead of a remembered flag: an
        // active entry asks for mode 0, an inactive or missing one for mode 1.
        bool entryActive = false;
        if (CameraManager::HasInstance()) {
            const eng::Ref<eng::Camera>& camera = CameraManager::Instance()->GetCamera(kViewModeCameraEntry);
            entryActive = camera && camera->gameObject()->activeSelf();
        }
        fieldView->SwitchViewMode(entryActive ? 0 : 1, 0, 1, 1.0f);
    }
    DebugOverlay::HideOpenPages();
}

void SystemDebugPage::ApplyFieldOfView(float value) {
    if (CameraManager::HasInstance())
        CameraManager::Instance()->GetPerspectiveCamera()->SetFieldOfView(value);
}

void SystemDebugPage::SetFieldOfViewFromSlider(float value) {
    ApplyFieldOfView(value);
    if (pageView)
        SetFieldText(pageView->fieldOfViewField, FormatReal(value));
}

void SystemDebugPage::SetFieldOfViewFromText(const std::string& text) {
    std::optional<float> parsed = ParseReal(text);
    if (!parsed || !pageView)
        return;
    // Keeps the angle strictly between 0 and 180: -5 becomes 1 and 200 becomes 179, while 0.5
    // passes as typed. Writing the result back settles at once, since "179" parses to 179 and
    // needs no further correction.
    float value = *parsed;
    if (value <= 0.0f)
        value = 1.0f;
    else if (value >= 180.0f)
        value = 179.0f;
    SetFieldText(pageView->fieldOfViewField, FormatReal(value));
    ApplyFieldOfView(value);
    SetSliderValue(pageView->fieldOfViewSlider, value);
}

// Clearing the field gives a time scale of 1, normal speed, because ParseReal reads empty text as
// 1.
void SystemDebugPage::SetTimeScaleFromText(const std::string& text) {
    const std::optional<float> parsed = ParseReal(text);
    if (!parsed || !pageView)
        return;
    SetFieldText(pageView->timeScaleField, FormatReal(*parsed));
    eng::Time::set_timeScale(*parsed);
}

void SystemDebugPage::SetBlendFromSlider(float value) {
    if (pageView)
        SetFieldText(pageView->blendField, FormatReal(value));
    if (IDebugFieldView* fieldView = FieldView())
        fieldView->SetBlend(value);
}

void SystemDebugPage::SetBlendFromText(const std::string& text) {
    const std::optional<float> parsed = ParseReal(text);
    if (!parsed || !pageView)
        return;
    // Clamped before it is shared, so slider, field and field view receive the same value: 1.7
    // becomes 1 in all three.
    const float value = std::clamp(*parsed, 0.0f, 1.0f);
    SetSliderValue(pageView->blendSlider, value);
    SetFieldText(pageView->blendField, FormatReal(value));
    if (IDebugFieldView* fieldView = FieldView())
        fieldView->SetBlend(value);
}

// The layer is scaled together with a camera taken from the camera manager, so without that
// manager the screen manager is not called either.
void SystemDebugPage::ApplyLayerScale(float value) {
    if (CameraManager::HasInstance())
        ScreenManager::Instance().SetLayerScale(
            kLayer, CameraManager::Instance()->GetCamera(kLayerCameraEntry).get(), value);
}

void SystemDebugPage::SetLayerScaleFromSlider(float value) {
    if (pageView)
        SetFieldText(pageView->layerScaleField, FormatReal(value));
    ApplyLayerScale(value);
}

void SystemDebugPage::SetLayerScaleFromText(const std::string& text) {
    const std::optional<float> parsed = ParseReal(text);
    if (!parsed || !pageView)
        return;
    // The low bound keeps a typed scale above zero: "0" becomes 0.01 and "3" becomes 1.
    const float value = std::clamp(*parsed, 0.01f, 1.0f);
    SetSliderValue(pageView->layerScaleSlider, value);
    SetFieldText(pageView->layerScaleField, FormatReal(value));
    ApplyLayerScale(value);
}

void SystemDebugPage::RefreshControllerLabel() {
    if (pageView && pageView->controllerTypeLabel && PlatformService::HasInstance())
        pageView->controllerTypeLabel->set_text(
            ControllerTypeName(PlatformService::Instance()->GetControllerType()));
}

// Any type other than the standard one returns to standard, so a Steam controller goes to
// Standard, then PlayStation, then back. The label is refreshed afterwards from the service's own
// value.
void SystemDebugPage::CycleControllerType() {
    if (!PlatformService::HasInstance())
        return;
    PlatformService& platform = *PlatformService::Instance();
    platform.SetControllerType(platform.GetControllerType() == PlatformService::kDefaultController
                                   ? PlatformService::kPlayStationController
                                   : PlatformService::kDefaultController);
    RefreshControllerLabel();
}

void SystemDebugPage::ToggleCountdown() {
    TimerManager& timers = TimerManager::Instance();
    // An entry without a timer counts as no countdown, so the press starts a new one of 180
    // seconds; with a timer present the press only clears it.
    if (timers.GetMainEntry() != nullptr && timers.GetMainEntry()->timer != nullptr) {
        timers.ClearMainTimer();
        return;
    }
    // Value 1: the time-limit display shows a countdown only while its value is not 0.
    timers.SetMainTimer(kCountdownSeconds, {kCountdownContext}, std::nullopt, 1);
    timers.ResumeMainTimer();
}

// Each press moves the countdown on by one frame's time, about 0.017 seconds at 60 frames per
// second, and does nothing when no countdown exists.
void SystemDebugPage::AdvanceCountdown() {
    const std::shared_ptr<TimedEntry>& entry = TimerManager::Instance().GetMainEntry();
    if (entry != nullptr && entry->timer != nullptr)
        entry->timer->Advance(eng::Time::deltaTime());
}

void SystemDebugPage::ResetPlatformStats() {
    DeveloperCommands::ResetStatistics();
}

void SystemDebugPage::ResetWebRequestPrefs() {
    DeveloperCommands::ResetWebPreferences();
}

}  // namespace game
