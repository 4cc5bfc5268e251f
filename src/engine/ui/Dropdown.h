#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Dropdown;
class GameObject;
class RectTransform;
class Text;

// One option's row of an opened drop-down's list. The list template may hold one (the item template, with
// its label): the open list then has one copy of it per option, labelled with the option's text, each one
// row height below the one before, and the template's own row hidden. A left click on a row selects its
// option and closes the list.
class DropdownItem final : public MonoBehaviour, public IPointerClickHandler {
public:
    Ref<Text> label;

    int index() const { return index_; }
    void OnPointerClick(const PointerEventData& event) override;

    std::string TypeName() const override { return "DropdownItem"; }

private:
    friend class Dropdown;
    Ref<Dropdown> owner_;
    int index_ = 0;
};

// A drop-down list's entries, its selected entry and whether its list is open: a data holder (nothing is
// drawn). The selection always names an entry, or is 0 while there is none. A change of the selection
// raises onValueChanged with the new entry, as the engine does.
//
// While it is open the drop-down shows its list object: a copy of `listTemplate` (an inactive child the
// builder makes, holding a ScrollRect over a viewport, its content and the item template), put under the
// drop-down as "Dropdown List" and made active, so that the components on it start anew each time it
// opens; closing destroys it. Without a template nothing is shown. A left click on a drop-down that takes
// input opens its list, or closes it while it is open. Main thread only.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    static constexpr const char* kListName = "Dropdown List";

    Ref<RectTransform> listTemplate;
    UiEvent<int> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    int value() const { return value_; }
    bool isShown() const { return shown_; }
    // The list object while it is open; null otherwise.
    GameObject* list() const { return list_.get(); }

    // Empties the list; the selection goes back to the first entry without an event, as the engine's does.
    void ClearOptions() {
        options_.clear();
        value_ = 0;
    }
    void AddOptions(const std::vector<std::string>& entries) {
        options_.insert(options_.end(), entries.begin(), entries.end());
    }
    // A value outside the entries is moved to the nearest one.
    void set_value(int value) {
        const int last = static_cast<int>(options_.size()) - 1;
        SetValue(last < 0 ? 0 : (value < 0 ? 0 : (value > last ? last : value)));
    }
    // The selected entry's text; empty without entries.
    std::string captionText() const {
        return options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
    }
    void Show();
    void Hide();
    void OnPointerClick(const PointerEventData& event) override;

    std::string TypeName() const override { return "Dropdown"; }

private:
    void SetValue(int value) {
        if (value == value_)
            return;
        value_ = value;
        onValueChanged.Invoke(value_);
    }

    std::vector<std::string> options_;
    int value_ = 0;
    bool shown_ = false;
    Ref<GameObject> list_;
};

}  // namespace eng
