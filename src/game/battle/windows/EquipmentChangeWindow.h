#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/PagedDescription.h"
#include "game/core/StateMachine.h"

namespace eng {
class GameObject;
}

namespace game {

class BattleUnit;
class EquipSlotRow;
class EquipmentChangeWindowView;
class MenuCursor;
class OwnedItem;

// The battle equipment change window the command window opens in its equipment states: the acting member's
// slot rows with the item in each, a cursor over them (a tap moves it, a second tap on the row under it
// decides), the highlighted item's description, and the chosen slot reported to onDecide with its item (the
// command window then lists the slot's items). States 0 closed and 1 open; the command window sets actor
// and onDecide and changes the state itself. Rows of slot kind 0 stay hidden; with the cursor-memory option
// on the window reopens on the member's last row. An absent slot shows an empty row that can still be
// chosen. Main thread only.
class EquipmentChangeWindow : public eng::MonoBehaviour {
public:
    using DecideCallback = std::function<void(const std::shared_ptr<OwnedItem>& item)>;

    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kOpen = 1;
    // Seconds between the pages of a description of several lines.
    static constexpr float pageInterval = 2.0f;
    // Where the window's icon sprite is named (the common interface sprites of the asset-name table).
    static constexpr const char* kIconGroup = "ui_common_sprite";
    static constexpr const char* kIconKey = "EquipmentChangeIcon";
    // The slot kinds of a plain window's rows.
    static constexpr std::int32_t kPlainRows = 6;

    eng::Ref<EquipmentChangeWindowView> view;
    // Set in the prefab; the open state copies them into activeRows.
    std::vector<eng::Ref<EquipSlotRow>> slotRows;
    std::vector<eng::Ref<EquipSlotRow>> activeRows;
    // The member's equipped items, taken again at every opening.
    std::vector<std::shared_ptr<OwnedItem>> equippedItems;
    BattleUnit* actor = nullptr;
    std::shared_ptr<OwnedItem> selectedItem;
    std::int32_t selectedSlotKind = 0;
    DecideCallback onDecide;
    // What the command window's confirm button runs: Decide while open, nothing while closed.
    std::function<void()> decideAction;
    eng::Ref<MenuCursor> cursor;
    std::int32_t startIndex = 0;
    // The description shown a page at a time (its lines, the page shown and the routine turning them).
    PagedDescription descriptionPages;
    // Sound effects (tests); the sound manager without one.
    std::function<void(std::int32_t)> playSe;

    // A plain window on the object: its view and one row for each slot kind 1 to 6.
    static EquipmentChangeWindow* Build(eng::GameObject* object);
    // The sprite name of the window's icon, from the common interface group; empty when it names none.
    static std::string GetIcon();

    // The states (once), the view restarted, state 0, and the cursor (once, under the view's cursor parent)
    // hidden.
    void Init();
    void BuildStates();
    // Keeps the actor and the callback and opens the window.
    void Open(BattleUnit* unit, DecideCallback callback);
    void Close();
    // Changes to the state (0 or 1); KeyNotFoundException for another, or before Init.
    void ChangeState(std::int32_t state);
    // Runs the current state.
    void UpdateFrame();
    std::int32_t CurrentState() const { return states_.CurrentKey(); }

    // A tap on a row: the confirm sound, the cursor onto the row, and the row decided when the cursor was
    // already on it.
    void OnRowClicked(const std::shared_ptr<OwnedItem>& item, std::int32_t rowIndex);
    // The row under the cursor chosen: its item and slot kind kept and handed on; nothing without a row.
    void Decide();
    // The cursor onto the row, the row's Selected look, its description, and the member's remembered row.
    // Nothing without a cursor.
    void MoveCursor(MenuCursor* target, std::int32_t rowIndex);
    // Every row's Selected look off, then the row's set to the flag.
    void SetRowSelected(std::int32_t rowIndex, bool flag);
    // The cursor follows the row at its index.
    void FollowRow(MenuCursor* target);
    // No selected item, the cursor on row 0 and hidden.
    void ResetCursor();
    // The row's item's description (an empty label for a row without an item).
    void ShowRowDescription(std::int32_t rowIndex);
    // The text in the description label, the box shown exactly when the text is not empty.
    void SetDescription(const std::string& text);
    // The text's first line, then the next every pageInterval seconds, round and round, an empty line not
    // shown (the turning runs only while the window is active, and closing the window ends it).
    void ShowPagedDescription(const std::string& text);

    EquipSlotRow* RowAt(std::int32_t rowIndex) const;

    std::string TypeName() const override { return "EquipmentChangeWindow"; }

private:
    void OnClosedEnter();
    void OnClosedExit();
    void OnOpenEnter();
    void OnOpenExit();
    void Play(std::int32_t soundId) const;
    void ShowLabel(const std::string& text);

    StateMachine<std::int32_t> states_;
    bool statesBuilt_ = false;
};

}  // namespace game
