/*
 * Runs a window listing a character's equipment slots, with a cursor, a description text and
 * callbacks for choosing, cancelling and switching view. Setup registers a closed and an active
 * state and has to run before Open, which stores the callbacks and unit and enters the active
 * state. Entering fills the rows from the character's equipment and places the cursor; Tick then
 * polls input while active. Keyboard moves and clicks both go through MoveCursor, which keeps the
 * cursor, the row flags, the description and the character's remembered row in step.
 */
#include "game/menu/lists/EquipSlotWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::lists {

namespace {

constexpr std::int32_t kClosed = 0;
constexpr std::int32_t kActive = 1;

void EquipSlotWindowSetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

std::string Text(const std::string& key) {
    return MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->GetText(key)
                                                       : std::string();
}

}  // namespace

// --- a row ------------------------------------------------------------------------------------------------

void EquipSlotRowView::Clear() {
    EquipSlotWindowSetActive(root, false);
    if (nameLabel) {
        nameLabel->Clear();
        nameLabel->gameObject()->SetActive(false);
    }
    // Both texts share one treatment: hidden, emptied and put back in the caption colour.
    for (eng::Text* text : {slotCaption.get(), extraLabel.get()}) {
        UiExtensions::SetComponentActive(text, false);
        UiExtensions::SetTextSafe(text, "");
        UiExtensions::SetColorSafe(text, UiColorTable::GetColor(UiColorTable::kCaption));
    }
}

void EquipSlotRowView::Reset() {
    Clear();
    EquipSlotWindowSetActive(root, true);
    if (nameLabel)
        nameLabel->gameObject()->SetActive(true);
    // The extra label is left hidden on purpose of the reset; SetData turns it on for rows that
    // carry a note.
    UiExtensions::SetComponentActive(slotCaption.get(), true);
}

void EquipSlotRowView::SetNameStripped(const std::string& text) {
    TextMarkup::SetTextStripped(nameLabel.get(), text, true);
}

void EquipSlotRowView::SetNameColour(std::uint32_t packed) {
    if (nameLabel)
        nameLabel->SetColor(packed);
}

void EquipSlotRowView::SetCaption(const std::string& text) {
    UiExtensions::SetTextSafe(slotCaption.get(), text);
}

void EquipSlotRowView::SetExtra(const std::string& text) {
    UiExtensions::SetTextSafe(extraLabel.get(), text);
}

void EquipSlotRowView::SetMarkerVisible(bool visible) {
    EquipSlotWindowSetActive(marker, visible);
}

void EquipSlotRowView::ShowRoot() {
    EquipSlotWindowSetActive(root, true);
}

void EquipSlotRowView::ShowName() {
    if (nameLabel)
        nameLabel->gameObject()->SetActive(true);
}

void EquipSlotRowView::ShowCaption() {
    UiExtensions::SetComponentActive(slotCaption.get(), true);
}

void EquipSlotRowView::ShowExtra() {
    UiExtensions::SetComponentActive(extraLabel.get(), true);
}

void EquipSlotRow::SetData(const OwnedCharacter& character, std::shared_ptr<OwnedItem> item) {
    BattleMenuRules& rules = BattleMenuRules::Current();
    if (rowView) {
        rowView->SetNameStripped(item != nullptr ? item->GetDisplayName() : std::string());
        rowView->SetCaption(Text(rules.slotCaptionKey(slotKind)));
    }
    // The move leaves item null, so the display name has to be read before this line, and
    // everything below must use entry_.
    entry_ = std::move(item);
    if (rowView) {
        // An empty slot keeps its marker; it goes off only for an entry whose count is 0.
        rowView->SetMarkerVisible(entry_ == nullptr || entry_->GetCount() != 0);
        // Emptying the text removes an earlier note, but the label component is not hidden here;
        // only the view's Clear or Reset does that.
        rowView->SetExtra("");
        const std::int32_t classKind = character.GetClassKind();
        // The note needs slot kind 1 or 2 and a class kind that equals it or is 3. Class kind 1
        // gets it on slot kind 1 alone, class kind 3 on both, and slot kind 4 never has it.
        if (rules.slotNoteAllowed() && (slotKind == 1 || slotKind == 2) &&
            (classKind == slotKind || classKind == 3)) {
            UiExtensions::SetComponentActive(rowView->extraLabel.get(), true);
            rowView->SetExtra(Text(MessageKeys::At(MessageKeys::SlotRowNote)));
        }
    }
}

void EquipSlotRow::SetCallback(std::function<void(const std::shared_ptr<OwnedItem>&)> callback) {
    onEntryClicked = std::move(callback);
    // Resetting the view wipes the name, caption and note, so the callback has to be set before
    // SetData, as EnterActive does.
    if (rowView)
        rowView->Reset();
}

void EquipSlotRow::SetCaption(const std::string& text) {
    if (rowView)
        rowView->SetCaption(text);
}

void EquipSlotRow::SetMarkerVisible(bool visible) {
    if (rowView)
        rowView->SetMarkerVisible(visible);
}

eng::GameObject* EquipSlotRow::GetRoot() const {
    return rowView ? rowView->root.get() : nullptr;
}

void EquipSlotRow::SetHighlighted(bool on) {
    if (rowView)
        rowView->SetNameColour(UiColorTable::Get(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

// --- the window -------------------------------------------------------------------------------------------

eng::GameObject* EquipSlotWindow::GetRowPrefab() {
    return FindNamedPrefab(kRowGroup, kRowKey);
}

void EquipSlotWindow::PlaySe(std::int32_t id) {
    PlayMenuSe(id);
}

void EquipSlotWindow::Setup() {
    // The closed state has no update function, so Tick polls input only while the window is
    // active.
    states_.AddState(
        kClosed, [this] { EnterClosed(); }, nullptr, [this] { ExitClosed(); });
    states_.AddState(
        kActive, [this] { EnterActive(); }, [this] { UpdateActive(); }, [this] { ExitActive(); });
    EquipSlotWindowSetActive(root, false);
    UiExtensions::SetComponentActive(descriptionText.get(), false);
    // Both objects go off and on again, so they end active whatever state the scene left them in.
    EquipSlotWindowSetActive(root, true);
    UiExtensions::SetComponentActive(descriptionText.get(), true);
    cursor_ = MenuCursor::Create(cursorParent ? cursorParent.get() : gameObject(), false);
    if (cursor_)
        cursor_->gameObject()->SetActive(false);
    // This follows the cursor's creation because entering the closed state puts the cursor on row
    // 0 and hides it.
    states_.ChangeState(kClosed);
    if (guideEntry) {
        guideEntry->Hide(true);
        guideEntry->Show(
            MessageRequest(MessageKeys::At(MessageKeys::SlotWindowGuide), 0, {&InputAction::FromId(2)}),
            false);
    }
}

void EquipSlotWindow::Open(EntryCallback select, std::function<void()> cancel,
                           std::function<void()> switchView, BattleUnit* unit) {
    onSelect_ = std::move(select);
    onCancel_ = std::move(cancel);
    onSwitch_ = std::move(switchView);
    // Only the pointer is kept, and closing does not clear it, so the unit has to stay valid while
    // the window can still move its cursor.
    unit_ = unit;
    // The state change comes last because EnterActive reads the unit stored above.
    states_.ChangeState(kActive);
}

void EquipSlotWindow::Close() {
    states_.ChangeState(kClosed);
}

void EquipSlotWindow::Tick() {
    states_.Update();
}

void EquipSlotWindow::Show() {
    EquipSlotWindowSetActive(root, true);
}

void EquipSlotWindow::Hide() {
    EquipSlotWindowSetActive(root, false);
}

std::int32_t EquipSlotWindow::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

OwnedCharacter* EquipSlotWindow::Character() const {
    return unit_ != nullptr ? unit_->GetCharacter() : nullptr;
}

EquipSlotRow* EquipSlotWindow::RowAt(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(rows.size()))
        return nullptr;
    return rows[static_cast<std::size_t>(index)].get();
}

// MoveByHeldInput uses this count as the upper bound for an index into rows, so the shown rows are
// expected to fill the front of the list with the hidden ones after them.
std::int32_t EquipSlotWindow::ShownRowCount() const {
    std::int32_t count = 0;
    for (const auto& row : rows)
        if (row && row->isActiveAndEnabled())
            ++count;
    return count;
}

void EquipSlotWindow::EnterClosed() {
    // The choice is dropped before the cursor check, so it is forgotten on closing even when there
    // is no cursor.
    selectedEntry_ = nullptr;
    if (!cursor_)
        return;
    cursor_->SetIndex(0);
    if (EquipSlotRow* row = RowAt(0); row != nullptr && row->rowView)
        cursor_->Follow(row->rowView->root ? row->rowView->root.get() : row->gameObject());
    cursor_->gameObject()->SetActive(false);
}

void EquipSlotWindow::ExitClosed() {
    if (!cursor_)
        return;
    if (EquipSlotRow* row = RowAt(cursor_->Index()); row != nullptr && row->rowView)
        cursor_->Follow(row->rowView->root ? row->rowView->root.get() : row->gameObject());
}

void EquipSlotWindow::EnterActive() {
    OwnedCharacter* character = Character();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EquipSlotRow* row = rows[i].get();
        if (row == nullptr)
            continue;
        // Slot kind 0 marks a row that is not in use; it is hidden and gets neither an entry nor a
        // click index.
        if (row->slotKind == 0) {
            if (row->rowView)
                row->rowView->SetMarkerVisible(false);
            row->gameObject()->SetActive(false);
            continue;
        }
        // This also resets the row's view, so it has to come before the marker and the data are
        // set.
        row->SetCallback([this](const std::shared_ptr<OwnedItem>& entry) { SelectEntry(entry); });
        row->SetMarkerVisible(true);
        // A slot the character lacks shows an empty row (with its marker on) rather than reading a
        // missing entry.
        std::shared_ptr<OwnedItem> item;
        if (character != nullptr && character->Equipment().contains(row->slotKind))
            item = character->Equipment().at(row->slotKind);
        if (character != nullptr)
            row->SetData(*character, item);
        row->gameObject()->SetActive(true);
        // The index is the position in rows, hidden rows included, so a click's number can go
        // straight to RowAt.
        row->clickTarget.SetIntValue(static_cast<std::int32_t>(i));
    }
    const bool memoryOn = BattleMenuRules::Current().cursorMemoryOn();
    // Without cursor memory or a character the cursor starts on row 0.
    const std::int32_t start =
        memoryOn && character != nullptr ? character->GetCursorMemory().GetSlotRow() : 0;
    if (cursor_)
        cursor_->gameObject()->SetActive(true);
    repeatTimer_.Reset();
    // The rows have to be filled by now, because MoveCursor shows the description of the entry
    // held by the row it lands on. It also writes the start row back to the character's memory,
    // even when cursor memory is switched off.
    MoveCursor(start);
    AttachClickActions();
}

void EquipSlotWindow::UpdateActive() {
    // Repainting on each update lets the highlight follow the cursor however it was moved, by key
    // or by click.
    RefreshRowColours();
    float delay = 0.23f;
    for (std::int32_t action : {4, 5, 6, 7, 10, 11})
        if (IsPressed(action)) {
            // A fresh press restarts the timer and replaces the 0.23 delay with 0 for this update;
            // a key that is merely held goes on with the normal delay.
            repeatTimer_.Reset();
            delay = 0.0f;
            break;
        }
    repeatTimer_.Tick([this] { MoveByHeldInput(); }, delay, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    // At most one of the three actions is handled per update, with 0 before 1 before 2. Deciding
    // leaves the window open, whereas the other two close it.
    if (IsPressed(0)) {
        Decide();
        PlaySe(2);
    } else if (IsPressed(1)) {
        // The callback is copied first, so it may replace onCancel_ while it runs. Closing comes
        // after it, so a callback that reopens this window would still find it closed afterwards.
        if (const auto callback = onCancel_)
            callback();
        states_.ChangeState(kClosed);
        PlaySe(902);
    } else if (IsPressed(2)) {
        if (const auto callback = onSwitch_)
            callback();
        states_.ChangeState(kClosed);
        PlaySe(2);
    }
}

void EquipSlotWindow::ExitActive() {
    UiExtensions::SetTextSafe(descriptionText.get(), "");
}

void EquipSlotWindow::MoveByHeldInput() {
    const std::int32_t count = ShownRowCount();
    const std::int32_t index = CursorIndex();
    // A step that would leave the list keeps the old index, with no wrapping. If kColumns were 2
    // and five rows were shown, moving down from 2 gives 4, while from 3 the sum 5 fails the test
    // against 5 and the cursor stays.
    std::int32_t target = index;
    if (IsHeld(4))
        target = index - kColumns >= 0 ? index - kColumns : index;
    else if (IsHeld(5))
        target = index + kColumns < count ? index + kColumns : index;
    else if (IsHeld(6))
        target = index > 0 ? index - 1 : index;
    else if (IsHeld(7))
        target = index + 1 < count ? index + 1 : index;
    else
        return;
    // At an edge the target equals the current index, yet the move and its sound still run; only
    // the absence of a held direction returns earlier.
    MoveCursor(target);
    PlaySe(2);
}

void EquipSlotWindow::MoveCursor(std::int32_t index) {
    // Without a cursor nothing below happens either: no flags, no description and no remembered
    // row.
    if (!cursor_)
        return;
    cursor_->SetIndex(index);
    if (EquipSlotRow* row = RowAt(index); row != nullptr && row->rowView)
        cursor_->Follow(row->rowView->root ? row->rowView->root.get() : row->gameObject());
    // All flags are cleared before one is set, so at most one row is flagged.
    for (const auto& row : rows)
        if (row)
            row->selectedFlag = 0;
    if (EquipSlotRow* row = RowAt(index))
        row->selectedFlag = 1;
    ShowDescriptionFor(index);
    if (OwnedCharacter* character = Character())
        character->GetCursorMemory().SetSlotRow(index);
}

void EquipSlotWindow::RefreshRowColours() {
    const std::int32_t index = CursorIndex();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i])
            rows[i]->SetHighlighted(static_cast<std::int32_t>(i) == index);
}

void EquipSlotWindow::Decide() {
    EquipSlotRow* row = RowAt(CursorIndex());
    if (row == nullptr)
        return;
    // An empty slot can be chosen too, so the select callback has to accept a null entry; the slot
    // kind stored next tells which slot was meant.
    selectedEntry_ = row->entry();
    selectedSlotKind_ = row->slotKind;
    if (const auto callback = onSelect_)
        callback(selectedEntry_);
}

void EquipSlotWindow::SelectEntry(const std::shared_ptr<OwnedItem>& entry) {
    // Row 0 is the fallback when the entry is null or no row matches it.
    std::int32_t index = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The conditional yields a temporary shared pointer, which this const reference keeps
        // alive until the end of the pass.
        const std::shared_ptr<OwnedItem>& held = rows[i] ? rows[i]->entry() : nullptr;
        // Entries are compared by count and kind, not by identity, so the first of two rows with
        // equal values wins.
        if (held != nullptr && entry != nullptr && held->GetCount() == entry->GetCount() &&
            held->GetKind() == entry->GetKind()) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    }
    // This has to be read before MoveCursor changes the index. With the cursor on row 2, an entry
    // found in row 2 is decided at once, while one in row 3 only draws the cursor there.
    const bool already = CursorIndex() == index;
    MoveCursor(index);
    if (already)
        Decide();
}

void EquipSlotWindow::AttachClickActions() {
    for (const auto& row : rows)
        if (row)
            row->clickTarget.onClick = [this](std::int32_t index) {
                // The first click on another row moves the cursor and a second one decides. The
                // handler holds this window's pointer, so the window must outlive the rows' use of
                // it.
                if (index == CursorIndex())
                    Decide();
                else
                    MoveCursor(index);
                PlaySe(2);
            };
}

void EquipSlotWindow::ShowDescriptionFor(std::int32_t index) {
    EquipSlotRow* row = RowAt(index);
    if (row == nullptr || row->entry() == nullptr) {
        // An empty slot only blanks the text; the frame and placeholder stay as they were, unlike
        // with an empty string given to SetDescription.
        UiExtensions::SetTextSafe(descriptionText.get(), "");
        return;
    }
    SetDescription(row->entry()->GetDescription());
}

void EquipSlotWindow::SetDescriptionLines(const std::string& text) {
    // Each line handed to the callback replaces the whole description text; the frame and
    // placeholder are not touched.
    lines_.ShowOn(*this, text, kLineSeconds, [this](const std::string& line) {
        UiExtensions::SetTextSafe(descriptionText.get(), line);
    });
}

void EquipSlotWindow::SetDescription(const std::string& text) {
    if (text.empty()) {
        UiExtensions::SetTextSafe(descriptionText.get(), "");
        // The placeholder stands in for an empty description and is hidden again by the next text
        // that is not empty; the frame keeps its state here.
        EquipSlotWindowSetActive(placeholder, true);
        return;
    }
    EquipSlotWindowSetActive(descriptionFrame, true);
    EquipSlotWindowSetActive(placeholder, false);
    UiExtensions::SetTextSafe(descriptionText.get(), text);
}

}  // namespace game::lists
