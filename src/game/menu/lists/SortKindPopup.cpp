/*
 * Lets the player pick a sort kind from a column of rows, and prepares command lists for sorting
 * by a kind. Tick turns up and down into Step, which moves the cursor and leads to SelectRow; a
 * tap on another row gets there too. selected_ holds the chosen row, whose kind decide hands to
 * onDecide. The list functions leave the popup's state alone: they swap, place or merge entries in
 * a copy, and the sorting ones pass the result to CharacterLearning. Initialize makes the cursor,
 * without which Step does nothing.
 */
#include "game/menu/lists/SortKindPopup.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/party/CharacterLearning.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
bool Pressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
// Step asks this instead of Pressed, because a repeated step comes while the button is kept down,
// not newly pressed.
bool Held(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
// 0 stands for an empty place: a null entry or one without a first record. Exchange and Place rely
// on it.
std::int32_t SortKindPopupIdOf(const SortKindPopup::EntryPtr& entry) {
    return entry != nullptr && entry->GetFirst() != nullptr ? entry->GetFirst()->GetId() : 0;
}
}  // namespace

void SortKindRow::Reset() {
    SetText("");
    SetHighlighted(false);
    UiExtensions::SetComponentActive(label.get(), false);
    UiExtensions::SetComponentActive(label.get(), true);
    // Outside its one language this row is switched off, which also drops it from ActiveRows and
    // so from the count the cursor steps through.
    if (kind == SortKindPopup::kLanguageOnlyKind &&
        ConfigManager::Instance().GetLanguageId() != SortKindPopup::kLanguageOfKind6)
        gameObject()->SetActive(false);
}

void SortKindRow::SetText(const std::string& text) {
    UiExtensions::SetTextSafe(label.get(), text);
}

void SortKindRow::SetHighlighted(bool highlighted) {
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(highlighted ? UiColorTable::kHighlight
                                                                               : UiColorTable::kNormalText));
}

std::int32_t SortKindPopup::CaptionPlace(std::int32_t kind) {
    switch (kind) {
        case 1:
            return MessageKeys::SortKindFirst;
        case 2:
            return MessageKeys::SortByHand;
        case 3:
            return MessageKeys::SortKindThird;
        case 4:
            return MessageKeys::SortKindFourth;
        case 5:
            return MessageKeys::SortKindFifth;
        case 6:
            return MessageKeys::SortByReading;
        default:
            return 0;
    }
}

// 0 means the kind has no note; SetDescription turns it into an empty text.
std::int32_t SortKindPopup::DescriptionPlace(std::int32_t kind) {
    switch (kind) {
        case 1:
            return MessageKeys::SortKindFirstNote;
        case 2:
            return MessageKeys::SortKindSecondNote;
        case 3:
            return MessageKeys::SortKindThirdNote;
        case 4:
            return MessageKeys::SortKindFourthNote;
        case 5:
            return MessageKeys::SortKindFifthNote;
        case 6:
            return MessageKeys::SortKindSixthNote;
        default:
            return 0;
    }
}

void SortKindPopup::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void SortKindPopup::Initialize() {
    for (const auto& ref : rows)
        if (SortKindRow* row = ref.get()) {
            row->Reset();
            // A kind outside 1 to 6 keeps the caption its row has.
            if (const std::int32_t place = CaptionPlace(row->kind); place != 0)
                row->SetText(FixedText::Get(place));
        }
    // Without a first row there is no cursor, and the code that uses it checks for that.
    if (!rows.empty() && rows.front()) {
        cursor_ = MenuCursor::Create(rows.front()->anchor.get(), false);
        if (MenuCursor* made = cursor_.get()) {
            made->SetIndex(0);
            SelectRow(0);
            made->SetGraphicActive(false);
        }
    }
    UiExtensions::SetTextSafe(caption.get(), FixedText::Get(MessageKeys::SortPopupCaption));
    UiExtensions::SetColorSafe(caption.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    // Hidden only after SelectRow has run: that method counts active rows, and hiding the popup
    // first could leave it none to select.
    SetVisible(false);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (SortKindRow* row = rows[i].get())
            row->index = static_cast<std::int32_t>(i);
}

void SortKindPopup::SetVisible(bool visible) {
    UiExtensions::SetObjectActive(gameObject(), visible);
    UiExtensions::SetObjectActive(frame.get(), visible);
    if (MenuCursor* made = cursor_.get())
        made->SetGraphicActive(visible);
}

std::vector<SortKindRow*> SortKindPopup::ActiveRows() const {
    std::vector<SortKindRow*> active;
    for (const auto& ref : rows)
        if (SortKindRow* row = ref.get(); row != nullptr && row->isActiveAndEnabled())
            active.push_back(row);
    return active;
}

// The index counts active rows only: with rows A, B, C and B switched off, index 1 selects C. An
// index out of range changes nothing. The cursor's own index is not set here, so Initialize and
// OnRowTapped set it before they call.
void SortKindPopup::SelectRow(std::int32_t index) {
    const std::vector<SortKindRow*> active = ActiveRows();
    if (index < 0 || static_cast<std::size_t>(index) >= active.size())
        return;
    SortKindRow* row = active[static_cast<std::size_t>(index)];
    // Cleared on all rows, inactive ones too, so that one highlight is left.
    for (const auto& ref : rows)
        if (ref)
            ref->SetHighlighted(false);
    selected_ = row;
    row->SetHighlighted(true);
    if (MenuCursor* made = cursor_.get())
        made->AttachTo(row->anchor.get(), true);
    OnSelect(row->kind);
}

// Moves the cursor and the highlight to the first row but leaves selected_ as it was; Open brings
// it in line by reading the cursor's index again.
void SortKindPopup::ResetCursor() {
    MenuCursor* made = cursor_.get();
    if (made == nullptr)
        return;
    made->SetIndex(0);
    if (!rows.empty() && rows.front())
        made->AttachTo(rows.front()->anchor.get(), true);
    for (const auto& ref : rows)
        if (ref)
            ref->SetHighlighted(false);
    if (!rows.empty() && rows.front())
        rows.front()->SetHighlighted(true);
}

// Takes the selection from the cursor's index without touching highlight or anchor. When the index
// has no row, the old selection stays.
void SortKindPopup::RefreshSelection() {
    const std::int32_t index = CursorIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size() || !rows[static_cast<std::size_t>(index)])
        return;
    selected_ = rows[static_cast<std::size_t>(index)];
    OnSelect(selected_->kind);
}

// Does not make the popup visible; that is SetVisible's part.
void SortKindPopup::Open() {
    RefreshSelection();
}

void SortKindPopup::SetDescription(std::int32_t kind) {
    const std::int32_t place = DescriptionPlace(kind);
    UiExtensions::SetTextSafe(description.get(), place != 0 ? FixedText::Get(place) : std::string());
}

std::int32_t SortKindPopup::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

void SortKindPopup::Tick() {
    const bool fresh = Pressed(InputAction::Up) || Pressed(InputAction::Down);
    repeat_.TickMenu(fresh, [this] { Step(); });
    // Tested after the step, so a decide in the same frame takes the row just moved to. It also
    // wins over a cancel pressed at the same time.
    if (Pressed(InputAction::Decide)) {
        if (onDecide && selected_)
            onDecide(selected_->kind);
        PlaySe(2);
    } else if (Pressed(InputAction::Cancel)) {
        if (onCancel)
            onCancel();
        PlaySe(902);
    }
}

void SortKindPopup::Step() {
    MenuCursor* made = cursor_.get();
    if (made == nullptr)
        return;
    const auto count = static_cast<std::int32_t>(ActiveRows().size());
    // The cursor may run past an end to the other side only while shrink() is exactly 0.
    const bool wrap = repeat_.shrink() == 0.0f;
    const auto select = [this](std::int32_t index) { SelectRow(index); };
    // Up wins when both directions are held. With neither held the method returns before the
    // sound.
    if (Held(InputAction::Up))
        made->Prev(select, count, wrap);
    else if (Held(InputAction::Down))
        made->Next(select, count, wrap);
    else
        return;
    PlaySe(2);
}

void SortKindPopup::OnRowTapped(const SortKindRow& row) {
    // A tap on the row under the cursor decides; a tap on another row only moves there, so
    // choosing that one takes a second tap.
    if (row.index == CursorIndex()) {
        if (onDecide && selected_)
            onDecide(selected_->kind);
    } else if (MenuCursor* made = cursor_.get()) {
        made->SetIndex(row.index);
        SelectRow(row.index);
    }
    PlaySe(2);
}

const SortKindPopup::Table* SortKindPopup::SortByKind(std::int32_t characterId, std::int32_t kind,
                                                      const MasterRecord* command, const EntryList& list) {
    return CharacterLearning::SortCommandEntries(characterId, command, list, kind);
}

const SortKindPopup::Table* SortKindPopup::SortWithExchange(std::int32_t characterId, std::int32_t kind,
                                                            const MasterRecord* command,
                                                            const EntryList& list, const EntryPtr& a,
                                                            const EntryPtr& b) {
    // The exchanged list is a temporary that lives only for this call; the caller's list is not
    // changed.
    return SortByKind(characterId, kind, command, Exchange(list, a, b));
}

SortKindPopup::EntryList SortKindPopup::Exchange(const EntryList& list, const EntryPtr& a,
                                                 const EntryPtr& b) {
    // An exchange names both entries: a missing one is a caller's fault, not a list left as it was.
    if (SortKindPopupIdOf(a) == 0 || SortKindPopupIdOf(b) == 0)
        throw eng::NullReferenceException("SortKindPopup: an exchange needs both entries and their records");
    EntryList exchanged;
    exchanged.reserve(list.size());
    for (const EntryPtr& entry : list) {
        const std::int32_t id = SortKindPopupIdOf(entry);
        // Entries are matched by record id, not by pointer. Exchanging 3 and 8 in 3, 5, 8 gives 8,
        // 5, 3. Empty places have id 0 and never match, as both ids were checked above.
        exchanged.push_back(id == SortKindPopupIdOf(a) ? b : id == SortKindPopupIdOf(b) ? a : entry);
    }
    return exchanged;
}

const SortKindPopup::Table* SortKindPopup::SortWithPlacement(std::int32_t characterId, std::int32_t kind,
                                                             const MasterRecord* command,
                                                             const EntryList& list, const EntryPtr& a,
                                                             const EntryPtr& b, std::int32_t posA,
                                                             std::int32_t posB) {
    return SortByKind(characterId, kind, command, Place(list, a, b, posA, posB));
}

SortKindPopup::EntryList SortKindPopup::Place(const EntryList& list, const EntryPtr& a, const EntryPtr& b,
                                              std::int32_t posA, std::int32_t posB) {
    // With both entries filled this is a plain exchange and the positions are not used.
    if (SortKindPopupIdOf(a) != 0 && SortKindPopupIdOf(b) != 0)
        return Exchange(list, a, b);
    // One side is empty, so the filled entry goes to the other side's position. With ids 3, 0, 5,
    // a as 3 and an empty b at posB 1, the result is empty, 3, 5.
    const EntryPtr& moved = SortKindPopupIdOf(a) != 0 ? a : b;
    const std::int32_t position = SortKindPopupIdOf(a) != 0 ? posB : posA;
    // Two empty entries or a position outside the list leave the order as it was.
    if (SortKindPopupIdOf(moved) == 0 || position < 0 || static_cast<std::size_t>(position) >= list.size())
        return list;
    EntryList placed;
    placed.reserve(list.size());
    // The old place is emptied before the new one is written; in the reverse order the entry would
    // be wiped from its new place as well. Whatever stood at the target position is replaced.
    for (const EntryPtr& entry : list)
        placed.push_back(SortKindPopupIdOf(entry) == SortKindPopupIdOf(moved) ? nullptr : entry);
    placed[static_cast<std::size_t>(position)] = moved;
    return placed;
}

// The result keeps the length of list, and overrides beyond it are ignored. A null override keeps
// the entry: A, B, C with null, X gives A, X, C. The pointer is tested here, not the id, so an
// entry without a record still overrides.
SortKindPopup::EntryList SortKindPopup::MergeLists(const EntryList& list, const EntryList& overrides) {
    EntryList merged = list;
    for (std::size_t i = 0; i < merged.size() && i < overrides.size(); ++i)
        if (overrides[i] != nullptr)
            merged[i] = overrides[i];
    return merged;
}

}  // namespace game
