#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/debug/DebugControl.h"

namespace eng {
class Dropdown;
class ScrollRect;
class Text;
}  // namespace eng

namespace game {

class MenuCursor;

// One option row of a debug dropdown's opened list.
class DebugDropdownItem : public eng::MonoBehaviour {
public:
    // The label's text; empty without a label.
    std::string GetLabelText() const;

    std::string TypeName() const override { return "DebugDropdownItem"; }

    eng::Ref<eng::Text> label;
};

// A dropdown the pad can drive: decide opens its option list with a cursor on the current value, the
// directions move that cursor over the active rows (wrapping, with the cursor sound), decide takes the row
// whose label names an option, cancel closes the list and keeps the value. Its change reaches one callback.
// Main thread only.
class DebugDropdown : public DebugControl {
public:
    // Binds the dropdown's change event to the callback.
    void Start() override;

    std::int32_t GetValue() const;
    // Raises the dropdown's change event on a real change.
    void SetValue(std::int32_t value);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    // The shown caption follows the value by itself in this engine; kept for the callers.
    void RefreshShownValue() {}
    void SetOnChanged(std::function<void(std::int32_t)> callback) { onChanged = std::move(callback); }
    bool IsOpen() const { return isOpen; }
    void SetOpen(bool open) { isOpen = open; }

    void Open();
    // The cursor onto the index-th active row; an index at or past the active rows is ignored.
    void MoveCursorTo(std::int32_t visibleIndex);
    void CursorNext();
    void CursorPrevious();
    void Confirm();
    void Cancel() override;

    void Activate() override { Open(); }
    void Up() override { CursorPrevious(); }
    void Left() override { CursorPrevious(); }
    void Down() override { CursorNext(); }
    void Right() override { CursorNext(); }
    void Decide() override { Confirm(); }
    bool IsEditing() override { return IsOpen(); }
    void SetEditing(bool editing) override { SetOpen(editing); }
    // Makes the cursor under the parent, hidden.
    void CreateCursor(eng::Transform* parent) override;

    std::string TypeName() const override { return "DebugDropdown"; }

    // Scene setting.
    eng::Ref<eng::Dropdown> dropdown;
    eng::Ref<MenuCursor> cursor;
    std::vector<eng::Ref<DebugDropdownItem>> items;
    eng::Ref<eng::ScrollRect> listView;
    bool isOpen = false;
    std::function<void(std::int32_t)> onChanged;

protected:
    virtual void PlayCursorSound();

private:
    std::int32_t ActiveItemCount() const;
    // The row of the index-th active item; -1 when there is none.
    std::int32_t RowOf(std::int32_t visibleIndex) const;
    void Close();
};

}  // namespace game
