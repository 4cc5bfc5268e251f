/*
 * Builds a small grid of portrait cells from the entry table and lets the player choose one by key
 * or click. Setup creates the cells, hooks their clicks and puts a cursor on the first. From then
 * on the cursor's index is the one record of the selection: highlight, description and the id
 * given to onDecide are all derived from it. Update runs the movement first and then handles
 * Decide or Cancel for the cell reached.
 */
#include "game/menu/owned/PortraitGridScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/MasterTable.h"
#include "game/data/master/RecordDictionary.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/owned/PortraitCell.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::owned {

namespace {
bool PortraitGridPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool PortraitGridHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}

const RecordDictionaryBase* PortraitGridRecords(TableId id) {
    if (!MasterData::HasInstance())
        return nullptr;
    const MasterTable* table = MasterData::Instance()->GetTableById(id);
    return table != nullptr ? table->records.get() : nullptr;
}
}  // namespace

void PortraitGridScreen::Setup() {
    // A second call, say from an owner before Start, must not add the cells and click listeners
    // again.
    if (built_)
        return;
    built_ = true;
    BuildCells();
    HookClickHandlers();
    // This needs the cells built above. Without a first cell or its anchor there is no cursor, and
    // cursorIndex answers 0.
    if (!cells_.empty() && cells_.front() && cells_.front()->anchor)
        cursor_ = MenuCursor::Create(cells_.front()->anchor.get(), false);
}

void PortraitGridScreen::BuildCells() {
    const RecordDictionaryBase* records = PortraitGridRecords(entryTable);
    if (records == nullptr)
        return;
    // A table shorter than the grid gives as many cells as it has records.
    const std::size_t count = std::min<std::size_t>(kCellCount, records->size());
    for (std::size_t i = 0; i < count; ++i) {
        PortraitCell* cell = CreateCell(&records->RecordAt(i));
        if (cell != nullptr)
            cell->position = static_cast<std::int32_t>(i);
        // A cell that could not be made is still stored, as null, so that a cell's place in the
        // list stays equal to its record's place and to its position. Loops over the list
        // therefore test each entry.
        cells_.emplace_back(cell);
    }
}

PortraitCell* PortraitGridScreen::CreateCell(const MasterRecord* record) {
    eng::GameObject* parent = gridParent ? gridParent.get() : gameObject();
    PortraitCell* cell = items::MenuPartMaker::Instance().MakePart<PortraitCell>(kCellKey, parent);
    if (cell == nullptr)
        return nullptr;
    // The parts are reset before the data is set; the other way round the new name would be
    // emptied.
    cell->parts.Reset();
    cell->SetData(record, linkedTable);
    return cell;
}

void PortraitGridScreen::HookClickHandlers() {
    // The listener holds this reference and tests it at each click, in place of a bare pointer to
    // the screen.
    const eng::Ref<PortraitGridScreen> self(this);
    for (const eng::Ref<PortraitCell>& cell : cells_) {
        if (!cell || !cell->clickTarget)
            continue;
        // Copied by value, since the click comes long after this loop has ended.
        const std::int32_t index = cell->position;
        cell->clickTarget->onClick.AddListener([self, index] {
            if (self)
                self->OnCellClicked(index);
        });
    }
}

// Cells that are null, inactive or disabled do not count. The result serves as the upper limit of
// the cursor index, which fits as long as the shown cells are the first ones.
std::int32_t PortraitGridScreen::ActiveCellCount() const {
    return static_cast<std::int32_t>(
        std::count_if(cells_.begin(), cells_.end(),
                      [](const eng::Ref<PortraitCell>& c) { return c && c->isActiveAndEnabled(); }));
}

PortraitCell* PortraitGridScreen::CellAt(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(cells_.size()))
        return nullptr;
    return cells_[static_cast<std::size_t>(index)].get();
}

void PortraitGridScreen::PlaceCursor() {
    if (!cursor_)
        return;
    // The index may have been changed before this call; here the visible cursor catches up with
    // it.
    const std::int32_t index = cursor_->Index();
    if (index >= ActiveCellCount()) {
        UiExtensions::SetObjectActive(cursor_->gameObject(), false);
        return;
    }
    PortraitCell* cell = CellAt(index);
    if (cell != nullptr && eng::Alive(cell->anchor.get()))
        cursor_->Follow(cell->anchor.get());
}

void PortraitGridScreen::RefreshHighlights() {
    // All cells are set back first, so the former selection needs no tracking.
    for (const eng::Ref<PortraitCell>& cell : cells_)
        if (cell)
            cell->SetHighlighted(false);
    if (PortraitCell* cell = CellAt(cursorIndex()))
        cell->SetHighlighted(true);
}

void PortraitGridScreen::SelectById(std::int32_t id) {
    // Index 0 stands unless a match is found. Testing hasRecord keeps an empty cell, whose id is
    // 0, from matching a search for 0.
    std::int32_t found = 0;
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] && cells_[i]->hasRecord() && cells_[i]->recordId() == id) {
            found = static_cast<std::int32_t>(i);
            break;
        }
    if (cursor_)
        cursor_->SetIndex(found);
    PlaceCursor();
}

// Both records are looked up anew from the id, so no record pointer is held between frames. A
// break anywhere in the chain gives an empty text.
void PortraitGridScreen::SetDescription(std::int32_t id) {
    const RecordDictionaryBase* entries = PortraitGridRecords(entryTable);
    const MasterRecord* entry = entries != nullptr ? entries->FindRecord(id) : nullptr;
    const RecordDictionaryBase* linkedRecords = PortraitGridRecords(linkedTable);
    const MasterRecord* linked = entry != nullptr && linkedRecords != nullptr
                                     ? linkedRecords->FindRecord(MasterRecord::IntOrZero(entry, 6))
                                     : nullptr;
    UiExtensions::SetTextSafe(descriptionLabel.get(),
                              linked != nullptr ? FixedText::OfKey(linked->GetString(1)) : std::string());
}

void PortraitGridScreen::SetPicture(const eng::Sprite* sprite) {
    if (picture)
        picture->set_texture(sprite != nullptr ? sprite->texture() : nullptr);
}

std::int32_t PortraitGridScreen::cursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

void PortraitGridScreen::Update() {
    // This comes before the movement, so a key move made below is coloured in the next Update; a
    // click recolours at once.
    RefreshHighlights();
    const bool pressedNow = PortraitGridPressed(InputAction::Up) || PortraitGridPressed(InputAction::Down) ||
                            PortraitGridPressed(InputAction::Left) || PortraitGridPressed(InputAction::Right);
    repeat_.TickMenu(pressedNow, [this] { OnRepeat(); });
    // Read after the movement, so the description and Decide belong to the cell just reached.
    PortraitCell* cell = cursor_ ? CellAt(cursor_->Index()) : nullptr;
    if (cell == nullptr || !cell->hasRecord())
        return;
    const std::int32_t id = cell->recordId();
    SetDescription(id);
    // Decide wins when both keys come in one frame. The sound plays even if no handler is set.
    if (PortraitGridPressed(InputAction::Decide)) {
        if (onDecide)
            onDecide(id);
        PlaySe(CommonSe::Confirm);
    } else if (PortraitGridPressed(InputAction::Cancel)) {
        if (onCancel)
            onCancel();
        PlaySe(CommonSe::Cancel);
    }
}

void PortraitGridScreen::OnRepeat() {
    if (!cursor_)
        return;
    const std::int32_t count = ActiveCellCount();
    const auto moved = [this](std::int32_t) { PlaceCursor(); };
    // Up and down move between the two rows and stop there; left and right walk every cell and wrap.
    if (PortraitGridHeld(InputAction::Up)) {
        // With three columns, Up goes from 4 to 1, and from 1 it goes nowhere.
        cursor_->PageUp(moved, count, kColumns, false, false);
        PlaySe(CommonSe::Confirm);
    } else if (PortraitGridHeld(InputAction::Down)) {
        cursor_->PageDown(moved, count, kColumns, false, false);
        PlaySe(CommonSe::Confirm);
    }
    // A separate test, not an else: Up and Left held together make both moves in one step, from 4
    // to 1 and then to 0.
    if (PortraitGridHeld(InputAction::Left)) {
        // The wrap joins the ends of the list: with six cells, Left from 0 reaches 5 and Right
        // from 5 reaches 0.
        cursor_->Prev(moved, count, true);
        PlaySe(CommonSe::Confirm);
    } else if (PortraitGridHeld(InputAction::Right)) {
        cursor_->Next(moved, count, true);
        PlaySe(CommonSe::Confirm);
    }
}

void PortraitGridScreen::OnCellClicked(std::int32_t index) {
    // With the cursor on 0, a click on cell 4 only selects it; a second click there passes its
    // record id to onDecide.
    if (cursor_ && index == cursor_->Index()) {
        if (PortraitCell* cell = CellAt(index); cell != nullptr && cell->hasRecord() && onDecide)
            onDecide(cell->recordId());
    } else if (cursor_) {
        cursor_->SetIndex(index);
        PlaceCursor();
        RefreshHighlights();
    }
    PlaySe(CommonSe::Confirm);
}

void PortraitGridScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::owned
