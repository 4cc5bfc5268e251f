#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/managers/OptionRow.h"

namespace eng {
class GameObject;
}

namespace game {

class MenuCursor;

// The vertical command list of the field menu's frame (and of the menu screens that show it): one OptionRow
// per option made from the option row prefab, a menu cursor on the current row, up and down with key repeat
// (wrapping only on the first step of a press), decide and cancel, clicks on rows, each row's enabled state
// and the current row's highlight. Its screen builds it, runs Update while it has the focus and moves the
// current row when it switches pages. Main thread only.
class OptionListPanel : public eng::MonoBehaviour {
public:
    // The asset-name group and key of the option row prefab.
    static constexpr const char* kRowGroup = "ui_menu_window";
    static constexpr const char* kRowKey = "OptionRow";
    // The option whose enabled state the opener gives (EnableByRules).
    static constexpr std::int32_t kOpenerCommand = 9;

    // Where the rows are made.
    eng::Ref<eng::GameObject> container;
    std::vector<eng::Ref<OptionRow>> rows;
    eng::Ref<MenuCursor> cursor;

    using DecidedHandler = std::function<void(std::int32_t id)>;
    using CancelledHandler = std::function<void()>;
    // Handlers are told in the order added; RemoveDecided/RemoveCancelled take the number AddX gave.
    int AddDecided(DecidedHandler handler);
    void RemoveDecided(int handle);
    int AddCancelled(CancelledHandler handler);
    void RemoveCancelled(int handle);

    // Makes a row per entry under the container and, with at least one row, the cursor on the first row and
    // the rows' click actions.
    void Build(const std::vector<OptionEntry>& entries);
    // A row from the prefab under the parent, showing the entry; null when the prefab carries no OptionRow.
    OptionRow* CreateRow(eng::GameObject* parent, const OptionEntry& entry) const;
    void BindClicks();
    // A click on the current row decides it; on another row it only moves the cursor there.
    void OnRowClicked(OptionRow* row);
    // Row 0 unless cursor memory is on; the cursor undimmed on its row.
    void ResetCursor();
    void MoveCursorTo(std::int32_t index);
    // Whether the rows' captions take pointer hits.
    void SetRowsFlag(bool on);
    // Every row by the hub's menu-entry rule; the opener's option then takes extraOn whatever the rule says.
    void EnableByRules(bool extraOn);
    void EnableOnly(std::int32_t id);
    void RefreshHighlight();
    // The row of the id becomes current (dimmed cursor for an id other than 0). An id no row has keeps the
    // current row with cursor memory on and goes to row 0 with it off.
    void Select(std::int32_t id);
    // The repeat timer's step: up or down by one row.
    void MoveStep();
    // Per frame while the list has the focus.
    void Update() override;

    // The row of the id is enabled; false for an id no row has.
    bool IsAvailable(std::int32_t id) const;
    // The current row's index.
    std::int32_t cursorIndex() const;

    std::string TypeName() const override { return "OptionListPanel"; }

private:
    OptionRow* RowAt(std::int32_t index) const;
    void RaiseDecided(std::int32_t id);
    void Decide();
    void Play(std::int32_t soundId) const;
    static bool CursorMemoryOn();

    std::vector<std::pair<int, DecidedHandler>> decided_;
    std::vector<std::pair<int, CancelledHandler>> cancelled_;
    int nextHandle_ = 1;
    RepeatTimer repeatTimer_;
    // The current row while there is no cursor (a panel whose rows were given, not built).
    std::int32_t index_ = 0;
};

}  // namespace game
