/*
 * Runs the equipment window as a machine of two states whose enter and exit handlers do the work.
 * Open stores the actor and the callback and enters the open state, which fills the rows from the
 * member's equipment and places the cursor. A tap comes back through the row's callback to
 * OnRowClicked, which moves the cursor and, on a repeated tap, lets Decide hand the item to
 * onDecide. Rows are addressed by their index in activeRows throughout. Init has to run before
 * Open, because it adds the states.
 */
#include "game/battle/windows/EquipmentChangeWindow.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/EquipSlotRow.h"
#include "game/battle/windows/EquipSlotRowView.h"
#include "game/battle/windows/EquipmentChangeWindowView.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

OwnedCharacter* EquipmentWindowMember(const BattleUnit* unit) {
    return unit != nullptr ? unit->GetCharacter() : nullptr;
}

std::string EquipmentWindowMemberName(const BattleUnit* unit) {
    const OwnedCharacter* member = EquipmentWindowMember(unit);
    return member != nullptr ? member->GetName() : std::string("nobody");
}

// A row as the log names it: its slot's caption and its item's name ("empty" for none).
std::string DescribeSlotRow(const EquipSlotRow& row) {
    const std::string caption =
        row.view && row.view->slotCaption ? row.view->slotCaption->text() : std::string();
    // A row without caption text is named by its kind: kind 3 without an item reads "slot 3
    // empty".
    const std::string slot = caption.empty() ? "slot " + std::to_string(row.slotKind) : caption;
    return slot + " " + (row.item() != nullptr ? row.item()->GetPlainName() : std::string("empty"));
}

}  // namespace

EquipmentChangeWindow* EquipmentChangeWindow::Build(eng::GameObject* object) {
    EquipmentChangeWindowView* parts = EquipmentChangeWindowView::Build(object);
    auto* window = object->AddComponent<EquipmentChangeWindow>();
    window->view = parts;
    eng::GameObject* rows = eng::GameObject::CreateUI("Rows");
    // The rows hang under the view's root, so they disappear with it, while the window component
    // sits on the outer object and stays active.
    rows->transform()->SetParent(parts->root->transform(), false);
    // Kind k lands at index k - 1, so kind 3 is row 2. Clicks and the cursor work with the index;
    // Decide reads the kind back from the row.
    for (std::int32_t kind = 1; kind <= kPlainRows; ++kind) {
        eng::GameObject* rowObject = eng::GameObject::CreateUI("Slot" + std::to_string(kind));
        rowObject->transform()->SetParent(rows->transform(), false);
        EquipSlotRowView* rowView = EquipSlotRowView::Build(rowObject);
        auto* row = rowObject->AddComponent<EquipSlotRow>();
        row->view = rowView;
        row->slotKind = kind;
        window->slotRows.emplace_back(row);
    }
    return window;
}

std::string EquipmentChangeWindow::GetIcon() {
    return NameMapTable::Instance().GetName<eng::Sprite>(kIconGroup, kIconKey);
}

void EquipmentChangeWindow::Init() {
    if (!statesBuilt_) {
        BuildStates();
        statesBuilt_ = true;
    }
    if (view)
        view->Restart();
    // Restart leaves the root shown, so the change to the closed state, whose enter handler hides
    // the root, comes after it.
    ChangeState(kClosed);
    // Without a cursor parent no cursor is made: the rows still open, but MoveCursor and Decide
    // then return without doing anything.
    if (!cursor && view && view->cursorParent)
        cursor = MenuCursor::Create(view->cursorParent.get(), false);
    if (cursor)
        cursor->gameObject()->SetActive(false);
}

void EquipmentChangeWindow::BuildStates() {
    states_.AddState(
        kClosed, [this] { OnClosedEnter(); }, nullptr, [this] { OnClosedExit(); });
    states_.AddState(
        kOpen, [this] { OnOpenEnter(); }, [] {}, [this] { OnOpenExit(); });
}

void EquipmentChangeWindow::Open(BattleUnit* unit, DecideCallback callback) {
    // Both fields are set before the state changes, because the open state's enter handler already
    // reads the actor.
    actor = unit;
    onDecide = std::move(callback);
    ChangeState(kOpen);
}

void EquipmentChangeWindow::Close() {
    ChangeState(kClosed);
}

void EquipmentChangeWindow::ChangeState(std::int32_t state) {
    states_.ChangeState(state);
}

void EquipmentChangeWindow::UpdateFrame() {
    states_.Update();
}

// --- states ---------------------------------------------------------------------------------------------

void EquipmentChangeWindow::OnClosedEnter() {
    UiExtensions::SetObjectActive(view ? view->root.get() : nullptr, false);
    // Only the confirm action is dropped. The selected item, its slot kind and the actor stay, so
    // they can still be read after the window has closed.
    decideAction = nullptr;
}

void EquipmentChangeWindow::OnClosedExit() {
    // The root is shown on leaving the closed state; the open state's own handler does not touch
    // it.
    UiExtensions::SetObjectActive(view ? view->root.get() : nullptr, true);
}

void EquipmentChangeWindow::OnOpenEnter() {
    activeRows = slotRows;
    startIndex = 0;
    OwnedCharacter* member = EquipmentWindowMember(actor);
    for (std::size_t i = 0; i < activeRows.size(); ++i) {
        EquipSlotRow* row = activeRows[i].get();
        if (row == nullptr)
            continue;
        eng::GameObject* frame =
            row->view && row->view->buttonFrame ? row->view->buttonFrame->gameObject() : nullptr;
        // An unused row is hidden and not bound but keeps its place in activeRows, so later
        // indexes do not shift: with kinds 1, 0, 2 the third row still reports index 2.
        if (row->slotKind == 0) {
            UiExtensions::SetObjectActive(frame, false);
            row->gameObject()->SetActive(false);
            continue;
        }
        // Bind comes before SetContent because it resets the view and would wipe the name just
        // written. It also replaces the old click listener, so reopening the window does not make
        // one tap count twice.
        row->Bind([this](const std::shared_ptr<OwnedItem>& item,
                         std::int32_t rowIndex) { OnRowClicked(item, rowIndex); },
                  static_cast<std::int32_t>(i));
        UiExtensions::SetObjectActive(frame, true);
        // An empty slot is absent from the member's equipment: its row shows empty and can still be chosen
        // (to equip into it).
        std::shared_ptr<OwnedItem> held;
        if (member != nullptr) {
            const auto found = member->Equipment().find(row->slotKind);
            if (found != member->Equipment().end())
                held = found->second;
        }
        row->SetContent(member, std::move(held));
        row->gameObject()->SetActive(true);
    }
    // The option only governs reading. MoveCursor stores the row with the option off too, so
    // switching it on later finds the last row used.
    if (ConfigManager::Instance().IsCursorMemoryOn() && member != nullptr)
        startIndex = member->GetCursorMemory().GetSlotRow();
    if (cursor)
        cursor->gameObject()->SetActive(true);
    equippedItems.clear();
    if (member != nullptr)
        for (const auto& entry : member->Equipment())
            equippedItems.push_back(entry.second);
    // This needs the filled rows: it reads the row's item for the description and the row's root
    // for the cursor to follow.
    MoveCursor(cursor.get(), startIndex);
    decideAction = [this] { Decide(); };
    std::string shown;
    for (const eng::Ref<EquipSlotRow>& row : activeRows)
        if (row && row->slotKind != 0)
            shown += (shown.empty() ? "" : ", ") + DescribeSlotRow(*row);
    Log::Instance().Write(LogLevel::General, fmt::format("Equipment change: {}'s slots open on row {}: {}",
                                                         EquipmentWindowMemberName(actor), startIndex,
                                                         shown.empty() ? "none" : shown));
}

void EquipmentChangeWindow::OnOpenExit() {
    // Only the label is emptied; the description box keeps the visibility SetDescription last gave
    // it.
    UiExtensions::SetTextSafe(view ? view->descriptionLabel.get() : nullptr, "");
    // A description still turning its pages would write into the label of the closed window (and over the
    // next opening's description).
    descriptionPages.Clear();
}

// --- rows and cursor ------------------------------------------------------------------------------------

EquipSlotRow* EquipmentChangeWindow::RowAt(std::int32_t rowIndex) const {
    // With six rows, -1 and 6 both give null, and so does any index before the first opening, when
    // activeRows is still empty. The entry itself may also be null, so callers test the result.
    if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= activeRows.size())
        return nullptr;
    return activeRows[static_cast<std::size_t>(rowIndex)].get();
}

void EquipmentChangeWindow::OnRowClicked(const std::shared_ptr<OwnedItem>& /*item*/, std::int32_t rowIndex) {
    Play(CommonSe::Confirm);
    // The old index is read before MoveCursor overwrites it. With the cursor on row 2, a tap on
    // row 4 only moves it; the next tap finds 4 remembered and decides. A tap on the start row
    // right after opening decides at once.
    const std::int32_t remembered = cursor ? cursor->Index() : -1;
    MoveCursor(cursor.get(), rowIndex);
    if (cursor && rowIndex == remembered)
        Decide();
}

void EquipmentChangeWindow::Decide() {
    EquipSlotRow* row = cursor ? RowAt(cursor->Index()) : nullptr;
    if (row == nullptr)
        return;
    // Item and slot kind are stored before the callback runs, since the callback receives only the
    // item, and that is null for an empty slot.
    selectedItem = row->item();
    selectedSlotKind = row->slotKind;
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Equipment change: {} decides row {}, slot kind {} ({})",
                    EquipmentWindowMemberName(actor), cursor->Index(), row->slotKind, DescribeSlotRow(*row)));
    // The callback runs from a local copy, so it may call Open or replace onDecide without
    // destroying the function being executed.
    if (const DecideCallback callback = onDecide)
        callback(selectedItem);
}

void EquipmentChangeWindow::MoveCursor(MenuCursor* target, std::int32_t rowIndex) {
    if (target == nullptr)
        return;
    target->SetIndex(rowIndex);
    EquipSlotRow* row = RowAt(rowIndex);
    if (row != nullptr)
        target->Follow(row->Root());
    SetRowSelected(rowIndex, true);
    ShowRowDescription(rowIndex);
    if (OwnedCharacter* member = EquipmentWindowMember(actor))
        member->GetCursorMemory().SetSlotRow(rowIndex);
}

void EquipmentChangeWindow::SetRowSelected(std::int32_t rowIndex, bool flag) {
    // Clearing all rows first keeps at most one highlighted; with the flag false none is left.
    for (const eng::Ref<EquipSlotRow>& row : activeRows)
        if (row)
            row->SetSelected(false);
    if (EquipSlotRow* row = RowAt(rowIndex))
        row->SetSelected(flag);
}

void EquipmentChangeWindow::FollowRow(MenuCursor* target) {
    if (target == nullptr)
        return;
    if (EquipSlotRow* row = RowAt(target->Index()))
        target->Follow(row->Root());
}

void EquipmentChangeWindow::ResetCursor() {
    // The item is dropped even without a cursor. The cursor then goes to row 0 without MoveCursor,
    // so the highlight, the description and the member's remembered row stay as they were.
    selectedItem = nullptr;
    if (!cursor)
        return;
    cursor->SetIndex(0);
    FollowRow(cursor.get());
    cursor->gameObject()->SetActive(false);
}

// --- descriptions ---------------------------------------------------------------------------------------

void EquipmentChangeWindow::ShowRowDescription(std::int32_t rowIndex) {
    EquipSlotRow* row = RowAt(rowIndex);
    if (row == nullptr || row->item() == nullptr) {
        UiExtensions::SetTextSafe(view ? view->descriptionLabel.get() : nullptr, "");
        return;
    }
    SetDescription(row->item()->GetDescription());
}

void EquipmentChangeWindow::SetDescription(const std::string& text) {
    if (!view)
        return;
    UiExtensions::SetObjectActive(view->descriptionBox.get(), !text.empty());
    UiExtensions::SetTextSafe(view->descriptionLabel.get(), text);
}

void EquipmentChangeWindow::ShowPagedDescription(const std::string& text) {
    // Each page goes through ShowLabel instead of SetDescription, so turning pages never shows or
    // hides the description box.
    descriptionPages.ShowOn(*this, text, pageInterval, [this](const std::string& page) { ShowLabel(page); });
}

void EquipmentChangeWindow::ShowLabel(const std::string& text) {
    UiExtensions::SetTextSafe(view ? view->descriptionLabel.get() : nullptr, text);
}

void EquipmentChangeWindow::Play(std::int32_t soundId) const {
    if (playSe) {
        playSe(soundId);
        return;
    }
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(soundId);
}

}  // namespace game
