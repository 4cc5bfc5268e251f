#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/field/debug/SystemDebugPageView.h"
#include "game/ui/debug/DebugListPage.h"

namespace game {

// The debug menu's page of game-wide settings: the speed level and its smoothing, the time scale, the field
// camera's field of view, the scale of screen layer 4, the field-view object's blend and flags, the
// controller type, the main countdown, the screen read-out, the numbers handed to the menu's hook object,
// the cast swap of the stored characters, and the resets of the platform statistics and of the stored
// web-request preferences. A field's text that is no number is refused with an error and changes nothing.
// Main thread only.
class SystemDebugPage : public DebugListPage {
public:
    static constexpr const char* kTitle = "System";
    // The dropdown's options, in order, and the one it shows at set-up.
    static constexpr std::array<const char*, 8> kDropdownNames = {"None",  "Field", "Battle", "Menu",
                                                                  "Event", "Map",   "Title",  "All"};
    static constexpr std::int32_t kDropdownStart = 6;
    static constexpr std::int32_t kLayer = 4;
    static constexpr std::int32_t kLayerCameraEntry = 11;
    static constexpr std::int32_t kViewModeCameraEntry = 10;
    static constexpr float kCountdownSeconds = 180.0f;
    // The mode context the field's timers count in.
    static constexpr std::int32_t kCountdownContext = 3;

    std::string GetTitle() override { return kTitle; }
    void Initialize() override;
    void SetShown(bool shown) override;
    bool IsBusy() override;

    void SetSpeedFromText(const std::string& text);
    void SetSpeedFromSlider(float value);
    void SetPaused(bool paused);

    // The handlers of the view's controls.
    void RunNumberHook();
    void RunNumbersHook();
    void CheckNumberField3(const std::string& text);
    void SwitchViewMode();
    void SetFieldOfViewFromSlider(float value);
    void SetFieldOfViewFromText(const std::string& text);
    void SetTimeScaleFromText(const std::string& text);
    void SetBlendFromSlider(float value);
    void SetBlendFromText(const std::string& text);
    void SetLayerScaleFromSlider(float value);
    void SetLayerScaleFromText(const std::string& text);
    void CycleControllerType();
    void ToggleCountdown();
    void AdvanceCountdown();
    void ResetPlatformStats();
    void ResetWebRequestPrefs();

    // The screen read-out and a controller type's name.
    static std::string ScreenText();
    static std::string ControllerTypeName(std::int32_t type);
    // A real number of a field: empty reads as 1, text that is no number as nothing (after the error).
    static std::optional<float> ParseReal(const std::string& text);
    static std::string FormatReal(float value);

    std::string TypeName() const override { return "SystemDebugPage"; }

    // Scene settings.
    eng::Ref<SystemDebugPageView> pageView;
    eng::Ref<eng::Button> statsResetButton;
    eng::Ref<eng::Button> buttonSeven;
    eng::Ref<eng::Button> prefsResetButton;
    eng::Ref<eng::GameObject> panel;
    // Bound to the hook object's operations each time the page becomes current; empty without one.
    std::function<void(std::int32_t)> numberHook;
    std::function<void(std::int32_t, std::int32_t)> numbersHook;

private:
    void ApplyFieldOfView(float value);
    void ApplyLayerScale(float value);
    void RefreshControllerLabel();
};

}  // namespace game
