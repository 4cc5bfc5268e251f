/*
 * Drives the widgets of one option row in two layers. OptionRowView holds the widget references
 * and the slider's state, while OptionRow keeps the choice labels and index and forwards the rest
 * to its view. A row without a view ignores the calls, and its getters return empty, zero or null.
 * The list's selection lives in the dropdown, and the parts of its open list are looked up again
 * on each call. Value labels must be filled in before the choice index is stepped.
 */
#include "game/menu/options/OptionRow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/options/SelectableLabel.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game::options {

namespace {
// Plain decimal text, without trailing zeros.
std::string DecimalText(float value) {
    // std::to_string writes six decimals, so 0.5 gives "0.500000" and is cut to "0.5", and 2 gives
    // "2.000000", then "2." and finally "2".
    std::string text = std::to_string(value);
    // Zeros are stripped only when there is a point; otherwise a text such as "100" would lose
    // digits of its whole part.
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}
bool Shown(const eng::Ref<eng::GameObject>& part) {
    return part && part->activeSelf();
}
}  // namespace

void OptionRowView::ResetTexts() {
    const eng::Color normal = UiColorTable::GetColor(UiColorTable::kNormalText);
    for (eng::Text* text : {labelText.get(), valueText.get()}) {
        UiExtensions::SetTextSafe(text, "");
        UiExtensions::SetColorSafe(text, normal);
    }
}

// ClearTexts hides the root too, so the root has to be switched on after it. The slider, choice
// and list parts stay hidden until the caller shows the one it needs.
void OptionRowView::Reset() {
    ClearTexts();
    UiExtensions::SetObjectActive(root.get(), true);
}

void OptionRowView::ClearTexts() {
    ResetTexts();
    for (eng::GameObject* part :
         {root.get(), sliderPart.get(), choicePart.get(), sliderExtraPart.get(), listPart.get()})
        UiExtensions::SetObjectActive(part, false);
}

// The range is recorded before SetSliderValue runs, since that call clamps against it. It is kept
// even without a slider widget, so the value stays bounded either way.
void OptionRowView::SetSliderRange(float maximum, float minimum, float value) {
    sliderMaximum_ = maximum;
    sliderMinimum_ = minimum;
    hasSliderRange_ = true;
    if (slider) {
        slider->set_maxValue(maximum);
        slider->set_minValue(minimum);
    }
    SetSliderValue(value);
}

void OptionRowView::SetSliderValue(float value) {
    // std::clamp requires its low bound not to exceed its high one, so the bounds are sorted
    // first: maximum 0 with minimum 10 still works and turns 12 into 10. Before a range is set the
    // value passes unclamped.
    if (hasSliderRange_)
        value = std::clamp(value, std::min(sliderMinimum_, sliderMaximum_),
                           std::max(sliderMinimum_, sliderMaximum_));
    if (slider) {
        slider->set_value(value);
        // Read back so that the stored value and the text show what the slider actually holds,
        // should it adjust the number it was given.
        value = slider->value();
    }
    sliderValue_ = value;
    UiExtensions::SetTextSafe(valueText.get(), DecimalText(value));
}

// The widget is asked first because it can move without SetSliderValue being called; the stored
// copy serves rows that have no slider.
float OptionRowView::sliderValue() const {
    return slider ? slider->value() : sliderValue_;
}

void OptionRowView::SetSliderInteractable(bool on) {
    if (slider)
        slider->set_interactable(on);
}

void OptionRowView::OpenList() {
    // The open state is recorded even when there is no dropdown to show.
    listOpen_ = true;
    if (list)
        list->Show();
}

void OptionRowView::CloseList() {
    listOpen_ = false;
    if (list)
        list->Hide();
}

void OptionRow::ResetView() {
    if (view)
        view->Reset();
}

// An index outside the labels leaves the shown text as it was.
void OptionRow::ShowValueAt(std::int32_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < valueLabels.size())
        SetValueLabel(valueLabels[static_cast<std::size_t>(index)]);
}

void OptionRow::SetValueLabel(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->choiceValueText.get(), text);
}

void OptionRow::NextValue() {
    const auto count = static_cast<std::int32_t>(valueLabels.size());
    // Wraps past the end: with five labels, index 4 goes to 0. With no labels it stays at 0 and no
    // text changes.
    choiceIndex = choiceIndex + 1 >= count ? 0 : choiceIndex + 1;
    ShowValueAt(choiceIndex);
}

void OptionRow::PrevValue() {
    const auto count = static_cast<std::int32_t>(valueLabels.size());
    // Wraps the other way: with five labels, index 0 goes to 4. Needs at least one label, because
    // the wrap lands on the count minus one.
    choiceIndex = choiceIndex - 1 < 0 ? count - 1 : choiceIndex - 1;
    ShowValueAt(choiceIndex);
}

void OptionRow::SetLabel(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->labelText.get(), text);
}

std::string OptionRow::GetLabelText() const {
    return view && view->labelText ? view->labelText->text() : std::string();
}

void OptionRow::SetValueListOpen(bool open) {
    if (!view)
        return;
    if (open)
        view->OpenList();
    else
        view->CloseList();
}

void OptionRow::SetChoicePartShown(bool shown) {
    if (view)
        UiExtensions::SetObjectActive(view->choicePart.get(), shown);
}

void OptionRow::SetSliderPartShown(bool shown) {
    if (view)
        UiExtensions::SetObjectActive(view->sliderPart.get(), shown);
}

void OptionRow::SetSliderExtraPartShown(bool shown) {
    if (view)
        UiExtensions::SetObjectActive(view->sliderExtraPart.get(), shown);
}

void OptionRow::SetLayoutValue(float value) {
    if (view && view->layoutPart)
        view->layoutPart->preferredWidth = value;
}

void OptionRow::SetListPartShown(bool shown) {
    if (view)
        UiExtensions::SetObjectActive(view->listPart.get(), shown);
}

void OptionRow::SetListEntries(const std::vector<std::string>& labels) {
    if (!view || !view->list)
        return;
    // Cleared first so that the new labels replace the old entries instead of following them.
    view->list->ClearOptions();
    view->list->AddOptions(labels);
}

void OptionRow::SelectListEntry(std::int32_t index) {
    // An index outside the list's entries changes nothing (the list would clamp it onto another entry).
    if (!view || !view->list || index < 0 || static_cast<std::size_t>(index) >= view->list->options().size())
        return;
    view->list->set_value(index);
    // The caption is read after the selection is set, so the value text names the new entry.
    UiExtensions::SetTextSafe(view->valueText.get(), view->list->captionText());
}

std::int32_t OptionRow::GetListSelection() const {
    // A missing list gives 0, which is also the index of the first entry; callers that must tell
    // them apart check GetValueList.
    return view && view->list ? view->list->value() : 0;
}

bool OptionRow::IsChoicePartShown() const {
    return view && Shown(view->choicePart);
}

bool OptionRow::IsSliderPartShown() const {
    return view && Shown(view->sliderPart);
}

void OptionRow::SetSliderRange(float maximum, float minimum, float value) {
    if (view)
        view->SetSliderRange(maximum, minimum, value);
}

void OptionRow::SetSliderValue(float value) {
    if (view)
        view->SetSliderValue(value);
}

float OptionRow::GetSliderValue() const {
    return view ? view->sliderValue() : 0.0f;
}

void OptionRow::SetSliderInteractable(bool on) {
    if (view)
        view->SetSliderInteractable(on);
}

// Being disabled outranks focus: a focused row that is off is still dimmed. The dropdown follows
// the same switch, while the slider has its own in SetSliderInteractable.
void OptionRow::SetEnabledLook(bool focused, bool on) {
    if (view && view->list)
        view->list->set_interactable(on);
    if (!on)
        SetLabelColor(UiColorTable::kDimmed);
    else
        SetLabelColor(focused ? UiColorTable::kHighlight : UiColorTable::kNormalText);
}

void OptionRow::SetLabelColor(std::int32_t entry) {
    if (view)
        UiExtensions::SetColorSafe(view->labelText.get(), UiColorTable::GetColor(entry));
}

eng::Dropdown* OptionRow::GetValueList() const {
    return view ? view->list.get() : nullptr;
}

// The root for the row, scroll and scroller lookups below. When the dropdown has no list object
// they return null or an empty vector.
eng::GameObject* OptionRow::GetOpenListPart() const {
    const eng::Dropdown* list = GetValueList();
    return list != nullptr ? list->list() : nullptr;
}

std::vector<SelectableLabel*> OptionRow::GetValueRows() const {
    eng::GameObject* open = GetOpenListPart();
    return open != nullptr ? open->GetComponentsInChildren<SelectableLabel>(false)
                           : std::vector<SelectableLabel*>{};
}

eng::ScrollRect* OptionRow::GetListScrollRect() const {
    eng::GameObject* open = GetOpenListPart();
    return open != nullptr ? open->GetComponentInChildren<eng::ScrollRect>(true) : nullptr;
}

VerticalListScroller* OptionRow::GetListScroller() const {
    eng::GameObject* open = GetOpenListPart();
    return open != nullptr ? open->GetComponentInChildren<VerticalListScroller>(true) : nullptr;
}

UiComponentRef* OptionRow::GetListHolder() const {
    return view ? view->listHolder.get() : nullptr;
}

// Sets both arrows from the current scroll position, so it has to be called again whenever the
// list scrolls, opens or closes.
void OptionRow::UpdateListArrows() {
    if (!view)
        return;
    const VerticalListScroller* scroller = GetListScroller();
    const eng::ScrollRect* scroll = GetListScrollRect();
    // False when a part is missing or the content fits, which hides both arrows. It also guards
    // the scroll pointer in the two tests below.
    const bool scrolls = scroller != nullptr && scroll != nullptr && scroller->IsContentLargerThanViewport();
    // The normalized position is 1 at the top and 0 at the bottom.
    constexpr float kEdge = 0.001f;
    // The small margin absorbs rounding at the ends. At position 1 only the down arrow shows, at
    // 0.5 both do, and at 0.0005 only the up arrow.
    UiExtensions::SetObjectActive(view->listUpArrow.get(),
                                  scrolls && scroll->verticalNormalizedPosition() < 1.0f - kEdge);
    UiExtensions::SetObjectActive(view->listDownArrow.get(),
                                  scrolls && scroll->verticalNormalizedPosition() > kEdge);
}

}  // namespace game::options
