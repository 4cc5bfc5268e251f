/*
 * Writes the row's texts, switches its parts on and off, and turns button clicks and slider moves
 * into the stored callbacks. SetToggle, SetArrows and SetSlider store the callback and then bind
 * the listeners. The listeners look the callback up in the view when the event comes, so a
 * callback replaced later is used without binding again.
 */
#include "game/menu/items/OptionRowView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

namespace {
// Null is accepted because Reset passes each text reference without checking it.
void ClearRowText(eng::Text* text) {
    if (text == nullptr)
        return;
    text->set_text("");
    text->set_color(UiColorTable::GetColor(UiColorTable::kNormalText));
}
}  // namespace

// Leaves the row itself hidden, so ShowContainer is needed before anything can be seen. Callbacks,
// listeners and the slider's value and limits are kept.
void OptionRowView::Reset() {
    for (eng::Text* text : {label.get(), leftText.get(), rightText.get(), sliderText.get()})
        ClearRowText(text);
    for (eng::GameObject* part : {container.get(), sliderPart.get(), twoWayPart.get(), selectorPart.get()})
        UiExtensions::SetObjectActive(part, false);
}

void OptionRowView::ResetAndShow() {
    Reset();
    ShowContainer();
}

void OptionRowView::SetContainerActive(bool on) {
    UiExtensions::SetObjectActive(container.get(), on);
}

void OptionRowView::SetSliderPartActive(bool on) {
    UiExtensions::SetObjectActive(sliderPart.get(), on);
}

void OptionRowView::SetTwoWayPartActive(bool on) {
    UiExtensions::SetObjectActive(twoWayPart.get(), on);
}

void OptionRowView::SetSelectorPartActive(bool on) {
    UiExtensions::SetObjectActive(selectorPart.get(), on);
}

void OptionRowView::SetLabel(const std::string& text) {
    UiExtensions::SetTextSafe(label.get(), text);
}

void OptionRowView::SetLeftText(const std::string& text) {
    UiExtensions::SetTextSafe(leftText.get(), text);
}

void OptionRowView::SetRightText(const std::string& text) {
    UiExtensions::SetTextSafe(rightText.get(), text);
}

void OptionRowView::SetSliderText(const std::string& text) {
    UiExtensions::SetTextSafe(sliderText.get(), text);
}

void OptionRowView::SetSelectorText(const std::string& text) {
    UiExtensions::SetTextSafe(selectorText.get(), text);
}

// The tag is stored beside the action and read at click time, so both buttons report the tag given
// last.
void OptionRowView::SetToggle(items::OptionKindTag tag, ToggleAction action) {
    kindTag = tag;
    toggleCallback = std::move(action);
    BindToggles();
}

void OptionRowView::SetArrows(std::function<void(std::int32_t)> action) {
    arrowCallback = std::move(action);
    BindArrows();
}

void OptionRowView::SetSlider(std::function<void(float)> action) {
    sliderCallback = std::move(action);
    BindSlider();
}

// The lambdas capture nothing, which lets them convert to the plain function pointer BindButton
// takes; the view reaches them as the argument instead.
void OptionRowView::BindToggles() {
    BindButton(leftButton.get(), [](OptionRowView& view) {
        if (view.toggleCallback)
            view.toggleCallback(view.kindTag, kLeft);
    });
    BindButton(rightButton.get(), [](OptionRowView& view) {
        if (view.toggleCallback)
            view.toggleCallback(view.kindTag, kRight);
    });
}

void OptionRowView::BindArrows() {
    BindButton(previousArrow.get(), [](OptionRowView& view) {
        if (view.arrowCallback)
            view.arrowCallback(kPrevious);
    });
    BindButton(nextArrow.get(), [](OptionRowView& view) {
        if (view.arrowCallback)
            view.arrowCallback(kNext);
    });
}

void OptionRowView::BindButton(eng::Button* button, void (*raise)(OptionRowView&)) {
    if (button == nullptr)
        return;
    // The listener holds a reference that it tests on each click, rather than a bare this pointer.
    const eng::Ref<OptionRowView> self(this);
    // This drops listeners added by other code as well, so any extra listener has to be added
    // after binding.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, raise] {
        if (self)
            raise(*self);
    });
}

void OptionRowView::BindSlider() {
    if (!slider)
        return;
    const eng::Ref<OptionRowView> self(this);
    slider->onValueChanged.RemoveAllListeners();
    slider->onValueChanged.AddListener([self](float value) {
        if (self)
            self->OnSliderReported(value);
    });
}

// The path of a move made on the slider. The number text is written before the callback runs, so a
// callback that sets its own slider text has the last word.
void OptionRowView::OnSliderReported(float value) {
    if (slider)
        slider->set_value(value);
    SetSliderText(NumberText(value));
    if (sliderCallback)
        sliderCallback(value);
}

// The path for a value set by code: sliderCallback is not called from here. The text is made from
// the argument, not read back from the slider.
void OptionRowView::SetSliderValue(float value) {
    if (slider)
        slider->set_value(value);
    SetSliderText(NumberText(value));
}

void OptionRowView::SetSliderMax(float value) {
    if (slider)
        slider->set_maxValue(value);
}

void OptionRowView::SetSliderMin(float value) {
    if (slider)
        slider->set_minValue(value);
}

void OptionRowView::NotifyBegin() {
    if (beginCallback)
        beginCallback();
}

void OptionRowView::NotifyEnd() {
    if (endCallback)
        endCallback();
}

// Digits are not cut to a fixed number of places: 0.1f gives "0.1", while 1.0f / 3 gives
// "0.33333334".
std::string OptionRowView::NumberText(float value) {
    return fmt::format("{}", value);
}

}  // namespace game
