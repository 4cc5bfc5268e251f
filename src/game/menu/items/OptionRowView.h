#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/OptionKindTag.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace eng

namespace game {

// The parts of one row of the pointer field menu's options pages: the whole row, its three controls (a
// two-way choice, a selector with two arrows, a slider), the places the page's cursor sits on, and the
// texts. Binding a button or the slider first removes every listener added before, so one click raises its
// callback once however often the row is set up. Missing parts are skipped. Main thread only.
class OptionRowView : public eng::MonoBehaviour {
public:
    using ToggleAction = std::function<void(items::OptionKindTag, std::int32_t)>;
    using Action = std::function<void()>;

    static constexpr const char* kSelected = "Selected";
    // Sides of the two-way choice and directions of the arrows.
    static constexpr std::int32_t kLeft = 1;
    static constexpr std::int32_t kRight = 2;
    static constexpr std::int32_t kPrevious = 1;
    static constexpr std::int32_t kNext = 2;

    // Raised by NotifyBegin and NotifyEnd (a slider drag starting and ending).
    Action beginCallback;
    Action endCallback;

    // Prefab settings.
    eng::Ref<eng::GameObject> container;
    eng::Ref<eng::GameObject> sliderPart;
    eng::Ref<eng::GameObject> twoWayPart;
    eng::Ref<eng::GameObject> selectorPart;
    eng::Ref<eng::GameObject> leftAnchor;
    eng::Ref<eng::GameObject> rightAnchor;
    eng::Ref<eng::GameObject> sliderAnchor;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Text> leftText;
    eng::Ref<eng::Text> rightText;
    eng::Ref<eng::Text> sliderText;
    eng::Ref<eng::Text> selectorText;
    eng::Ref<eng::Button> leftButton;
    eng::Ref<eng::Animator> leftAnimator;
    eng::Ref<eng::Button> rightButton;
    eng::Ref<eng::Animator> rightAnimator;
    eng::Ref<eng::Button> previousArrow;
    eng::Ref<eng::Button> nextArrow;
    eng::Ref<eng::Slider> slider;

    ToggleAction toggleCallback;
    std::function<void(std::int32_t)> arrowCallback;
    std::function<void(float)> sliderCallback;
    items::OptionKindTag kindTag;

    // Label, side and slider texts empty in the normal colour; the row and its three controls hidden. The
    // selector text keeps its content.
    void Reset();
    void ResetAndShow();
    void ShowContainer() { SetContainerActive(true); }

    void SetContainerActive(bool on);
    void SetSliderPartActive(bool on);
    void SetTwoWayPartActive(bool on);
    void SetSelectorPartActive(bool on);

    void SetLabel(const std::string& text);
    void SetLeftText(const std::string& text);
    void SetRightText(const std::string& text);
    void SetSliderText(const std::string& text);
    void SetSelectorText(const std::string& text);

    void SetToggle(items::OptionKindTag tag, ToggleAction action);
    void SetArrows(std::function<void(std::int32_t)> action);
    void SetSlider(std::function<void(float)> action);
    void BindToggles();
    void BindArrows();
    void BindSlider();

    // The slider's value and its text.
    void SetSliderValue(float value);
    void SetSliderMax(float value);
    void SetSliderMin(float value);

    void NotifyBegin();
    void NotifyEnd();

    // A slider value as the row shows it: the shortest decimal text ("50", "0.5").
    static std::string NumberText(float value);

    std::string TypeName() const override { return "OptionRowView"; }

private:
    void OnSliderReported(float value);
    // Every listener added before removed, then one that raises the callback.
    void BindButton(eng::Button* button, void (*raise)(OptionRowView&));
};

}  // namespace game
