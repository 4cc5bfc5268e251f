#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Dropdown;
class LayoutElement;
class ScrollRect;
class Slider;
class Text;
}  // namespace eng

namespace game {
class UiComponentRef;
class VerticalListScroller;
}  // namespace game

namespace game::options {

class SelectableLabel;

// The widgets of one options row: the two places the screen's cursor sits (on the row, and beside its open
// value list), the background root, the part shown per row kind (slider, the global-speed slider's extra
// part, choice, value list), the area an opened value list goes under, and the label and value texts. The
// engine has no slider or drop-down widget yet, so a slider value shows only as text and the value list is
// its part alone.
class OptionRowView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> firstAnchor;
    eng::Ref<eng::GameObject> secondAnchor;
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> sliderPart;
    eng::Ref<eng::GameObject> sliderExtraPart;
    eng::Ref<eng::GameObject> choicePart;
    eng::Ref<eng::GameObject> listPart;
    eng::Ref<eng::GameObject> listParent;
    eng::Ref<eng::Text> labelText;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::Text> choiceValueText;
    eng::Ref<eng::Slider> slider;
    // The value list's entries and selection (a value-list row).
    eng::Ref<eng::Dropdown> list;
    // The part whose preferred width a row's set-up may give (the global speed slider's).
    eng::Ref<eng::LayoutElement> layoutPart;
    // The height an opened list takes; 0 keeps its own.
    float listHeight = 0.0f;
    // The holder of the opened value list's cursor (a host binds its cursor to it) and the arrows that tell
    // the opened list scrolls further up or down.
    eng::Ref<UiComponentRef> listHolder;
    eng::Ref<eng::GameObject> listUpArrow;
    eng::Ref<eng::GameObject> listDownArrow;

    // Label and value texts empty in the normal colour, every kind part and the root hidden, then the root
    // shown again: only what the row's set-up shows afterwards is visible.
    void Reset();
    // The same texts and colours, the five parts hidden, the root included.
    void ClearTexts();
    // The maximum, then the minimum, then the value (kept inside the range); the value shows as text.
    void SetSliderRange(float maximum, float minimum, float value);
    // The value kept inside the range set last, shown as plain decimal text.
    void SetSliderValue(float value);
    // The slider's switches the screen turns on for the focused row only.
    void SetSliderInteractable(bool on);
    // The value list's open flag (the list itself comes with the value-list rows).
    void OpenList();
    void CloseList();
    bool isListOpen() const { return listOpen_; }
    // The slider's value (moved by the pointer too, when the view has a slider).
    float sliderValue() const;

    std::string TypeName() const override { return "options::OptionRowView"; }

private:
    void ResetTexts();
    float sliderValue_ = 0.0f;
    float sliderMinimum_ = 0.0f;
    float sliderMaximum_ = 0.0f;
    bool hasSliderRange_ = false;
    bool listOpen_ = false;
};

// A click receiver of an options row: the row's position and what a click does, and (for the arrows) a state,
// 0 normal and 1 on the focused row. A part the prefab does not have is absent.
struct OptionClickPart {
    bool present = false;
    std::int32_t position = 0;
    std::int32_t state = 0;
    std::function<void()> action;

    void Click() const {
        if (present && action)
            action();
    }
};

// One row of the options screen: its option id, its view, its click parts (the row body, the two arrows,
// the value-list part), the labels and current index of a choice row, and the apply row's enabled flag. It
// decides nothing itself: the screen and its hosts read and set it. Main thread only.
class OptionRow : public eng::MonoBehaviour {
public:
    // Prefab settings.
    bool enabled = false;
    eng::Ref<OptionRowView> view;
    std::int32_t optionId = 0;
    OptionClickPart rowClick;
    OptionClickPart leftArrow;
    OptionClickPart rightArrow;
    OptionClickPart listClick;
    std::vector<std::string> valueLabels;
    std::int32_t choiceIndex = 0;

    void ResetView();
    void ClearValueLabels() { valueLabels.clear(); }
    void ShowValueAt(std::int32_t index);
    void SetValueLabel(const std::string& text);
    // One label on (past the last: 0) or back (below 0: the last), then shown.
    void NextValue();
    void PrevValue();
    void SetLabel(const std::string& text);
    std::string GetLabelText() const;
    void SetValueListOpen(bool open);
    void SetChoicePartShown(bool shown);
    void SetSliderPartShown(bool shown);
    void SetSliderExtraPartShown(bool shown);
    // The layout part's preferred width; nothing without the part.
    void SetLayoutValue(float value);
    void SetListPartShown(bool shown);
    // The value list emptied, then given the labels.
    void SetListEntries(const std::vector<std::string>& labels);
    // The entry at the index selected (moved inside the list) and shown in the caption.
    void SelectListEntry(std::int32_t index);
    std::int32_t GetListSelection() const;
    bool IsChoicePartShown() const;
    bool IsSliderPartShown() const;
    void SetSliderRange(float maximum, float minimum, float value);
    void SetSliderValue(float value);
    float GetSliderValue() const;
    void SetSliderInteractable(bool on);
    // Enabled: the label in the highlight colour when focused, else the normal one; not enabled: the
    // disabled colour.
    void SetEnabledLook(bool focused, bool enabled);
    void SetLabelColor(std::int32_t entry);

    // The value list (its entries and selection); null without one.
    eng::Dropdown* GetValueList() const;
    // The opened value list's object, the part the mouse wheel scrolls; null while the list is closed.
    eng::GameObject* GetOpenListPart() const;
    // The opened list's rows in order (the list's hidden template left out); empty while it is closed.
    std::vector<SelectableLabel*> GetValueRows() const;
    // The opened list's scroll rect and the scroller that keeps a row in view; null while closed.
    eng::ScrollRect* GetListScrollRect() const;
    VerticalListScroller* GetListScroller() const;
    UiComponentRef* GetListHolder() const;
    // The up arrow while the opened list can scroll up, the down arrow while it can scroll down; both hidden
    // while it is closed or fits its view.
    void UpdateListArrows();
    // Whether the row takes pointer input (a host turns the other rows off while a value list is open).
    void SetInputEnabled(bool on) { inputEnabled_ = on; }
    bool IsInputEnabled() const { return inputEnabled_; }

private:
    bool inputEnabled_ = true;

    std::string TypeName() const override { return "options::OptionRow"; }
};

}  // namespace game::options
