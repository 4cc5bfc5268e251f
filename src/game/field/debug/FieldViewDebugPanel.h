#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

class IFieldViewComponent;

// A developer panel over the field's view: the field camera's field of view (typed or slid), the view's
// scale and step value stepped through fixed cycles, groups of registered field objects shown or hidden, the
// map view's layer switched, the battle time mode, a debug switch, and typed numbers handed to the actions
// its owner installs. Its controls call the handlers; the view component is reached through the render
// manager the field sets, and without one a handler changes only the panel's own fields. A typed text that
// is no number is refused with an error and changes nothing. Main thread only.
class FieldViewDebugPanel : public eng::MonoBehaviour {
public:
    // The field-of-view bounds: at or below the low one it becomes 1, at or above the high one 179.
    static constexpr float kFovLow = 0.0f;
    static constexpr float kFovHigh = 180.0f;
    static constexpr float kScaleStep = 0.1f;
    static constexpr float kScaleMin = 1.0f;
    static constexpr float kScaleMax = 2.0f;
    static constexpr float kStepIncrement = 20.0f;
    static constexpr float kStepMax = 80.0f;
    // The camera entry whose state chooses the map layer's mode.
    static constexpr std::int32_t kLayerCameraEntry = 10;
    // The registered-object type the first group toggle shows and hides.
    static constexpr const char* kGroupType = "HeightObject";
    static constexpr const char* kMarkerText = "Field view panel: marker";

    void OnFovEntered(eng::InputField& input);
    void OnFovSliderChanged(eng::Slider& slider);
    void StepScale();
    void StepValue();
    void ToggleMapLayer();
    void SubmitNumber();
    void SubmitPair();
    void RunAction();

    // The view component's int setting and sub-object.
    void SetViewNumber(std::int32_t value);
    void SetViewPartVisible(bool visible);

    // The handlers that use no field of the panel.
    static void ShowGroup(const eng::Toggle& toggle);
    static void ShowOtherGroups(const eng::Toggle& toggle);
    static void StoreSwitch1(const eng::Toggle& toggle);
    static void SetBattleTimeMode(const eng::Dropdown& dropDown);
    static void LogMarker();
    // An empty text leaves the number as it is; one that is no whole number logs the error and answers
    // false, leaving it too.
    static bool ParseNumber(std::int32_t& number, const std::string& text);

    std::string TypeName() const override { return "FieldViewDebugPanel"; }

    // Scene settings.
    eng::Ref<eng::Text> scaleText;
    eng::Ref<eng::Text> stepText;
    eng::Ref<eng::InputField> numberInput;
    eng::Ref<eng::InputField> firstInput;
    eng::Ref<eng::InputField> secondInput;
    eng::Ref<eng::InputField> fovText;
    eng::Ref<eng::Slider> fovSlider;
    // The map view the layer switch goes to (an IDebugFieldView the field registers).
    eng::Ref<eng::Object> mapView;
    float viewScale = 1.0f;
    float stepValue = 60.0f;
    // Installed by the owning page.
    std::function<void()> plainAction;
    std::function<void(std::int32_t)> numberAction;
    std::function<void(std::int32_t, std::int32_t)> pairAction;

    // The field's rendering manager (an IFieldRenderManager), set by the field when it runs.
    eng::Ref<eng::Object> renderManager;

private:
    IFieldViewComponent* ViewComponent() const;
    static void SetFieldOfView(float value);
};

}  // namespace game
