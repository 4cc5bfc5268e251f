#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Component;
}  // namespace eng

namespace game {
class MenuCursor;
}  // namespace game

namespace game::title {

class CommandRow;

// The shop's command column: its rows (set in the prefab), a cursor stepped with Up and Down (key repeat,
// wrapping at both ends), clicks on the rows (a first click selects, a second click on the selected row
// decides) and a decide callback that receives the decided row's command kind. The cursor's position counts
// the shown rows only. Main thread only.
class CommandList : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kDecideSound = 2;

    // Prefab settings: the parent of the cursor, and the rows in display order.
    eng::Ref<eng::Component> cursorParent;
    std::vector<eng::Ref<CommandRow>> rows;
    // Set by the owner; receives 0 when nothing is under the cursor.
    std::function<void(std::int32_t kind)> onDecide;

    // Rows reset and numbered, the cursor made under its parent, the row clicks bound. Run once.
    void Initialize();
    void ResetRows();
    // Numbers the shown rows' click targets by their position among the shown rows.
    void IndexRows();
    // 1: the rows take clicks; 0: they ignore them.
    void SetRowsClickable(std::int32_t value);
    void Highlight(std::int32_t position, bool on);
    void MoveCursorTo(std::int32_t position);
    // Every row's colour from the cursor (back on the first row when asked), the rows renumbered and the
    // cursor placed. Needs the cursor.
    void Refresh(bool resetCursor);
    // A kind parks the cursor on the first shown row of that kind (the first row when none has it) while
    // another panel has the input; 0 gives the cursor its normal look back on its row.
    void Focus(std::int32_t kind);
    // The input of a frame, stepped by the owner while the column has the input: Up and Down with key repeat,
    // Decide. Needs the cursor.
    void UpdateInput();
    void BindRowClicks();

    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t CursorIndex() const;
    std::int32_t ActiveRowCount() const;
    // The shown row at a position, or null.
    CommandRow* ActiveRowAt(std::int32_t position) const;

    std::string TypeName() const override { return "title::CommandList"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void OnRepeat();
    void OnCursorMoved(std::int32_t oldPosition, std::int32_t newPosition);
    void OnRowClicked(CommandRow* row);
    void DecideAt(std::int32_t position);

    RepeatTimer repeatTimer_;
    eng::Ref<MenuCursor> cursor_;
};

}  // namespace game::title
