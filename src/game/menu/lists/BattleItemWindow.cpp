/*
 * Runs the battle window that lists a unit's items, from the row pools behind it to the states
 * that show it. Entries are handed over first, an open call then stores the unit, command record
 * and callbacks, turns the entries into rows and picks a state, and that state's enter handler
 * shows the panels, places the cursor and sets the confirm action. The tick checks that the
 * command can still be executed, updates the current state and then applies a requested state that
 * differs from it. Main and wide rows share one build path, while the shortcut rows are filled
 * from the character's equipment.
 */
#include "game/menu/lists/BattleItemWindow.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/RecordGroups.h"
#include "game/menu/lists/BattleItemWindowView.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/menu/lists/ItemRows.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game::lists {

namespace {

void SetActive(eng::GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

template <class Row>
void SetRowActive(const eng::Ref<Row>& row, bool active) {
    if (row)
        row->gameObject()->SetActive(active);
}

// The unit's own parameters win, and those of its character are used only when the unit gives
// none. Null comes back without a unit or when neither source has parameters, and callers read
// that as nothing to check.
CharacterParameter* ConditionsOf(const BattleUnit* unit) {
    if (unit == nullptr)
        return nullptr;
    if (CharacterParameter* status = unit->GetParameters())
        return status;
    OwnedCharacter* character = unit->GetCharacter();
    return character != nullptr ? character->GetParameters() : nullptr;
}

// The entry's block record (its use record: int 18 names the blocking set) and its use-rule record (int 15
// not 0 lets it be used although its use flag is 0).
const MasterRecord* BlockRecordOf(const OwnedItem& entry) {
    return entry.GetKindOneDetail();
}

const MasterRecord* UseRuleRecordOf(const OwnedItem& entry) {
    return entry.GetExtraRecord();
}

}  // namespace

// --- creation ---------------------------------------------------------------------------------------------

BattleItemRow* BattleItemWindow::MakeRow(eng::GameObject* parent) {
    // A rowMaker, when set, replaces the prefab copy entirely. Either way the made object must
    // carry a BattleItemRow component, otherwise the error is logged and null returned, so callers
    // have to cope with a null row.
    eng::GameObject* made = rowMaker ? rowMaker(parent) : CopyNamedPrefab(kPrefabGroup, kRowKey, parent);
    BattleItemRow* row = made != nullptr ? made->GetComponent<BattleItemRow>() : nullptr;
    if (row == nullptr) {
        eng::Debug::LogError(fmt::format("BattleItemWindow: the group '{}' has no item row prefab '{}'",
                                         kPrefabGroup, kRowKey));
        return nullptr;
    }
    if (row->view)
        row->view->Clear();
    return row;
}

IconLabelRow* BattleItemWindow::MakeShortcutRow(eng::GameObject* parent) {
    eng::GameObject* made =
        shortcutRowMaker ? shortcutRowMaker(parent) : CopyNamedPrefab(kPrefabGroup, kShortcutRowKey, parent);
    IconLabelRow* row = made != nullptr ? made->GetComponent<IconLabelRow>() : nullptr;
    if (row == nullptr) {
        eng::Debug::LogError(fmt::format("BattleItemWindow: the group '{}' has no shortcut row prefab '{}'",
                                         kPrefabGroup, kShortcutRowKey));
        return nullptr;
    }
    row->Clear();
    return row;
}

void BattleItemWindow::AdoptView() {
    if (!view)
        return;
    // Copies a view part only when the view has it, so a field that was filled in beforehand keeps
    // its value where the view has no such part.
    const auto take = [](auto& field, const auto& part) {
        if (part)
            field = part;
    };
    take(root, view->root);
    take(descriptionFrame, view->descriptionFrame);
    take(descriptionText, view->descriptionText);
    take(noDescription, view->noDescription);
    take(cursorParent, view->cursorParent);
    take(rowParent, view->rowParent);
    take(shortcutPanel, view->shortcutPanel);
    take(scrollList, view->listScroll);
    if (view->listScroll)
        listScroll = eng::Ref<eng::GameObject>(view->listScroll->gameObject());
    if (view->emptyLabelA)
        emptyLabel = eng::Ref<eng::GameObject>(view->emptyLabelA->gameObject());
}

// A coroutine that spreads row creation over several frames. BuildRows can add item rows past
// these pools later, but BuildShortcutRows only fills the rows made here, so kShortcutRows is the
// limit of what the shortcut list can show.
eng::Routine BattleItemWindow::Initialize() {
    AdoptView();
    RegisterStates();
    ShowEmptyLabels(false);
    // The main rows: the first alone, then two a frame.
    for (std::int32_t i = 0; i < kMainRows; ++i) {
        BattleItemRow* row = MakeRow(rowParent ? rowParent.get() : gameObject());
        // A row that could not be made is still appended as a null reference, which keeps the
        // vector index equal to the row's position. Code that walks the pool therefore tests each
        // row before using it.
        rows_.emplace_back(row);
        SetRowActive(rows_.back(), false);
        if (i % 2 == 0)
            co_yield nullptr;
    }
    for (std::int32_t i = 0; i < kShortcutRows; ++i) {
        IconLabelRow* row = MakeShortcutRow(shortcutPanel ? shortcutPanel.get() : gameObject());
        shortcutRows_.emplace_back(row);
        SetRowActive(shortcutRows_.back(), false);
        co_yield nullptr;
    }
    SetActive(shortcutPanel.get(), false);
    for (std::int32_t i = 0; i < kWideRows; ++i) {
        BattleItemRow* row = MakeRow(wideListHolder ? wideListHolder.get() : gameObject());
        wideRows_.emplace_back(row);
        SetRowActive(wideRows_.back(), false);
        co_yield nullptr;
    }
    holdTime_ = 0.0f;
    ChangeStateNow(kClosed);
    cursor_ = MenuCursor::Create(cursorParent ? cursorParent.get() : gameObject(), false);
    // The closed state was entered before the cursor existed, so EnterClosed could not hide it,
    // and it has to be hidden here.
    if (cursor_)
        cursor_->gameObject()->SetActive(false);
    if (guideEntry) {
        guideEntry->Hide(true);
        guideEntry->Show(
            MessageRequest(MessageKeys::At(MessageKeys::ItemWindowGuide), 0, {&InputAction::FromId(2)}),
            false);
    }
}

void BattleItemWindow::RegisterStates() {
    // Initialize, ChangeStateNow and Tick all call this, so the states exist whichever runs first.
    // The flag keeps the handlers from being added a second time.
    if (statesRegistered_)
        return;
    statesRegistered_ = true;
    states_.AddState(
        kClosed, [this] { EnterClosed(); }, nullptr, nullptr);
    states_.AddState(
        kMainList, [this] { EnterList(false); }, [this] { UpdateMainList(); }, [this] { ExitMainList(); });
    states_.AddState(
        kShortcutList, [this] { EnterList(true); }, [this] { UpdateShortcutList(); },
        [this] { SetActive(shortcutPanel.get(), false); });
    states_.AddState(
        kSingleList, [this] { EnterSingleList(); }, [this] { UpdateSingleList(); },
        [this] { ExitSingleList(); });
    states_.AddState(
        kSuspended, [this] { EnterSuspended(); }, nullptr,
        [this] {
            unit_ = nullptr;
            secondRecord_ = nullptr;
            commandRecord_ = nullptr;
        });
}

// --- opening ----------------------------------------------------------------------------------------------

void BattleItemWindow::SetEntries(EntryList list, bool checkUsability) {
    // Only marks the rows as out of date. They are rebuilt by the BuildRows call in Open or
    // OpenSingleList, so new entries have to be set before the window is opened.
    entries_ = std::move(list);
    checkUsability_ = checkUsability;
    rowsBuilt_ = false;
    description_.Clear();
}

// Opens the main list or the shortcut list. The rows are built before the state changes, because
// EnterList works on the current rows as soon as it is entered.
void BattleItemWindow::Open(BattleUnit* unit, const MasterRecord* commandRecord, EntryCallback onSelect,
                            Callback onCancel, Callback onExtra) {
    commandRecord_ = commandRecord;
    unit_ = unit;
    onSelect_ = std::move(onSelect);
    onCancel_ = std::move(onCancel);
    wideLayout_ = false;
    const std::int32_t linkedId = MasterRecord::IntOrZero(commandRecord, kLinkedColumn);
    // A command with a linked ability gets no extra action, even when the caller passed one. The
    // wide layout is chosen only if that ability is also of kind kWideAbilityKind.
    if (linkedId != 0) {
        onExtra_ = nullptr;
        const MasterRecord* ability = BattleMenuRules::Current().ability(linkedId);
        if (MasterRecord::IntOrZero(ability, kAbilityKindColumn) == kWideAbilityKind)
            wideLayout_ = true;
    } else {
        onExtra_ = std::move(onExtra);
    }
    std::int32_t start = kMainList;
    OwnedCharacter* character = unit != nullptr ? unit->GetCharacter() : nullptr;
    if (character != nullptr && BattleMenuRules::Current().cursorMemoryOn()) {
        // The list kind is remembered per command, keyed by the command record's int 0. A stored 1
        // reopens the shortcut list; another value, or no stored value, opens the main list.
        CharacterCursorMemory::Memory& kinds = character->GetCursorMemory().MemoryH();
        const auto found = kinds.find(MasterRecord::IntOrZero(commandRecord, 0));
        if (found != kinds.end())
            start = found->second == 1 ? kShortcutList : kMainList;
    }
    BuildRows();
    ChangeStateNow(start);
}

void BattleItemWindow::OpenSingleList(BattleUnit* unit, const MasterRecord* commandRecord,
                                      EntryCallback onSelect, Callback onCancel, bool hasDefaultEntry) {
    unit_ = unit;
    commandRecord_ = commandRecord;
    onSelect_ = std::move(onSelect);
    onCancel_ = std::move(onCancel);
    onExtra_ = nullptr;
    BuildRows();
    SetActive(shortcutPanel.get(), false);
    // The cursor stays hidden until EnterSingleList shows it. That handler neither sets the
    // cursor's index nor activates the list, so both are prepared here before the state is
    // requested.
    if (cursor_)
        cursor_->gameObject()->SetActive(false);
    SetActive(root.get(), true);
    SetActive(listScroll.get(), true);
    // Entry 0 is skipped only when it is the owner's default entry and another entry follows it.
    if (cursor_)
        cursor_->SetIndex(hasDefaultEntry && entries_.size() > 1 ? 1 : 0);
    ScrollToTop();
    RequestState(kSingleList);
}

// Hides the window while keeping a command under watch: Tick passes both records to
// CanExecuteCommand. The cancel callback is not replaced here, so one that is still held can fire
// while the window is out of sight.
void BattleItemWindow::Suspend(BattleUnit* unit, const MasterRecord* commandRecord,
                               const MasterRecord* secondRecord) {
    unit_ = unit;
    commandRecord_ = commandRecord;
    secondRecord_ = secondRecord;
    onExtra_ = nullptr;
    ChangeStateNow(kSuspended);
}

void BattleItemWindow::Close() {
    ChangeStateNow(kClosed);
}

void BattleItemWindow::ChangeStateNow(std::int32_t state) {
    RegisterStates();
    // Set before the change so that Tick finds the request equal to the current state and does not
    // switch back. A different state requested by a handler during the change also survives, since
    // nothing overwrites it afterwards.
    requestedState_ = state;
    states_.ChangeState(state);
}

void BattleItemWindow::Tick() {
    // The check needs a cancel callback, a command record and parameters for the unit; if one is
    // missing, no cancel is raised. It runs ahead of the state update, so the update already sees
    // whatever the callback changed.
    if (onCancel_ && commandRecord_ != nullptr) {
        CharacterParameter* conditions = ConditionsOf(unit_);
        if (conditions != nullptr &&
            !BattleUtility::CanExecuteCommand(*conditions, commandRecord_, secondRecord_)) {
            // Called once: the callback is dropped before it runs, so a callback that reopens is kept.
            Callback cancel = std::move(onCancel_);
            onCancel_ = nullptr;
            cancel();
        }
    }
    RegisterStates();
    states_.Update();
    // Compared after the update, so a state requested during Update is entered in the same tick.
    if (!states_.HasCurrentState() || states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

std::int32_t BattleItemWindow::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

// --- rows -------------------------------------------------------------------------------------------------

bool BattleItemWindow::IsUsableBy(const BattleUnit* unit, const OwnedItem* entry) const {
    // An entry counts as usable when nothing can block it: no entry, no detail record, or no
    // parameters to read conditions from.
    const MasterRecord* block = entry != nullptr ? BlockRecordOf(*entry) : nullptr;
    if (block == nullptr)
        return true;
    const CharacterParameter* conditions = ConditionsOf(unit);
    if (conditions == nullptr)
        return true;
    // One shared id is enough to block. If the entry's blocking set links the ids 5 and 8 and the
    // unit has condition 8, the loop finds it and returns false; with condition 6 alone the result
    // is true.
    const RecordGroups::IdList blocking =
        RecordGroups::GetLinkedIds(MasterRecord::IntOrZero(block, kBlockSetColumn));
    for (const ConditionRecord* record : conditions->Conditions())
        if (record != nullptr &&
            std::find(blocking.begin(), blocking.end(), record->GetId()) != blocking.end())
            return false;
    return true;
}

void BattleItemWindow::BuildRows() {
    if (rowsBuilt_)
        return;
    // A reference, not a copy: rows appended below stay in the pool of the chosen layout and are
    // reused by the next build.
    std::vector<eng::Ref<BattleItemRow>>& list = wideLayout_ ? wideRows_ : rows_;
    eng::GameObject* parent = wideLayout_ ? wideListHolder.get() : rowParent.get();
    // The rows of the other layout go too, so that a list opened in the other layout before leaves none
    // of its rows on show.
    for (const auto* pool : {&rows_, &wideRows_})
        for (const eng::Ref<BattleItemRow>& row : *pool)
            SetRowActive(row, false);
    rowRecords_ = ItemRowRecord::FromItems(entries_);
    for (std::size_t i = 0; i < rowRecords_.size(); ++i) {
        const OwnedItem* entry = entries_[i].get();
        bool enabled = true;
        // The use rule is read only when usability checking is on and the entry's slotted flag is
        // 0. An entry without a rule record stays enabled; one with a record needs a value other
        // than 0 in kUseRuleColumn.
        if (checkUsability_ && entry != nullptr && entry->GetSlottedFlag() == 0) {
            if (const MasterRecord* rule = UseRuleRecordOf(*entry))
                enabled = MasterRecord::IntOrZero(rule, kUseRuleColumn) != 0;
        }
        const bool usable = IsUsableBy(unit_, entry);
        // Since i rises by one, at most one row is missing at this point, and the append lands
        // exactly at index i. If MakeRow fails, the null row is skipped and the later entries
        // still line up with their rows.
        if (i >= list.size())
            list.emplace_back(MakeRow(parent != nullptr ? parent : gameObject()));
        BattleItemRow* row = list[i].get();
        if (row == nullptr)
            continue;
        const ItemRowRecord& record = rowRecords_[i];
        // At least one copy must be neither held nor pending. With 5 owned and 2 held, 3 are left:
        // 2 pending gives 2 < 3 and the row can be enabled, while 3 pending gives 3 < 3 and it
        // cannot.
        const bool free = record.pendingCount < record.ownedCount - record.heldCount;
        row->Set(record, enabled && free && usable);
        row->gameObject()->SetActive(true);
        // The click value is the entry's index in entries_, so rows and entries must keep the same
        // order.
        row->clickTarget.SetIntValue(static_cast<std::int32_t>(i));
    }
    rowsBuilt_ = true;
}

void BattleItemWindow::BuildShortcutRows() {
    const std::vector<std::int32_t> slotIds = BattleMenuRules::Current().shortcutSlotIds();
    OwnedCharacter* character = unit_ != nullptr ? unit_->GetCharacter() : nullptr;
    // The map sorts by slot id, and that sorted order, not the order of slotIds, decides which row
    // shows which item.
    std::map<std::int32_t, Entry> found;
    if (character != nullptr)
        for (std::int32_t id : slotIds) {
            const auto slot = character->Equipment().find(id);
            if (slot != character->Equipment().end())
                found.emplace(id, slot->second);
        }
    if (found.empty())
        return;
    for (const eng::Ref<IconLabelRow>& row : shortcutRows_)
        SetRowActive(row, false);
    auto pair = found.begin();
    // Rows are filled without gaps. With slot ids 1, 2 and 3 and equipment in 1 and 3 only, rows 0
    // and 1 show the two items and row 2 is hidden. The iterator stops at the end because
    // advancing it further would be undefined.
    for (std::size_t i = 0; i < shortcutRows_.size(); ++i, pair != found.end() ? ++pair : pair) {
        IconLabelRow* row = shortcutRows_[i].get();
        if (row == nullptr)
            break;
        if (i >= slotIds.size() || slotIds[i] == 0 || pair == found.end()) {
            row->gameObject()->SetActive(false);
            continue;
        }
        const OwnedItem* entry = pair->second.get();
        row->SetData(ItemRowRecord::FromItem(entry, entry != nullptr ? entry->GetCount() : 0));
        row->gameObject()->SetActive(true);
        row->clickTarget.SetIntValue(static_cast<std::int32_t>(i));
    }
    // Filled in the same map order as the rows, so a shortcut row's click value is also the index
    // of its entry here.
    shortcutEntries_.clear();
    for (const auto& [id, entry] : found)
        shortcutEntries_.push_back(entry);
}

void BattleItemWindow::ResetShortcutCursor() {
    // Makes the next BuildRows call rebuild the rows even if no new entries are set in between.
    rowsBuilt_ = false;
    if (cursor_) {
        cursor_->SetIndex(0);
        // Only placed: the description and the cursor memory wait for the list to be entered, so the item
        // remembered for a command is not overwritten by the reset every other command brings.
        const RowList& list = CurrentRows();
        if (!list.empty() && list.front()) {
            if (eng::GameObject* anchor = list.front()->anchor())
                cursor_->Follow(anchor);
            ScrollRowIntoView(CurrentScrollList(), list.front()->gameObject(), 0);
        }
    }
    if (view) {
        view->SetMarkAVisible(false);
        view->SetMarkBVisible(false);
    }
}

// --- states -----------------------------------------------------------------------------------------------

void BattleItemWindow::ShowEmptyLabels(bool visible) {
    SetActive(emptyLabel.get(), visible);
    SetActive(emptyDescription.get(), visible);
}

void BattleItemWindow::EnterClosed() {
    SetActive(root.get(), false);
    if (cursor_)
        cursor_->gameObject()->SetActive(false);
    holdTime_ = 0.0f;
}

// Shared enter handler of the main and the shortcut list. The shortcut branch returns early, so
// everything after it applies to the main list only.
void BattleItemWindow::EnterList(bool shortcut) {
    holdTime_ = 0.0f;
    selection.clear();
    SetActive(root.get(), true);
    SetActive(descriptionFrame.get(), true);
    CharacterCursorMemory* memory = Memory();
    const std::int32_t commandId = MasterRecord::IntOrZero(commandRecord_, 0);
    // Includes the null test, so the code below may use memory without testing it again wherever
    // memoryOn holds.
    const bool memoryOn = memory != nullptr && BattleMenuRules::Current().cursorMemoryOn();
    if (shortcut) {
        BuildShortcutRows();
        // The list kind is stored even with the cursor-memory option off; the option is tested
        // when Open reads it back.
        if (memory != nullptr)
            memory->SetItemListKind(commandId, 1);
        // The main list's row under the cursor loses its highlight while the shortcut rows have the cursor.
        const RowList& list = CurrentRows();
        // The cursor still holds the main list's index here. This has to come before
        // MoveShortcutCursor, after which the row to restore could no longer be told from the
        // index.
        const std::int32_t at = CursorIndex();
        if (at >= 0 && static_cast<std::size_t>(at) < list.size() && list[static_cast<std::size_t>(at)])
            list[static_cast<std::size_t>(at)]->SetColor(UiColorTable::Get(UiColorTable::kNormalText));
        SetActive(shortcutPanel.get(), true);
        confirmAction_ = [this] { ChooseInShortcutList(); };
        MoveShortcutCursor(memoryOn ? memory->GetShortcutIndex() : 0);
        BindRowClicks();
        ScrollToTop();
        SetActive(listScroll.get(), false);
        SetGuideVisible(ExtraAllowed());
        return;
    }
    SetActive(listScroll.get(), true);
    if (memory != nullptr)
        memory->SetItemListKind(commandId, 0);
    // The main list's guide also depends on an extra callback being set, unlike the shortcut
    // list's, which depends on ExtraAllowed alone.
    SetGuideVisible(onExtra_ && ExtraAllowed());
    const bool empty = entries_.empty();
    ShowEmptyLabels(empty);
    if (cursor_)
        cursor_->gameObject()->SetActive(!empty);
    confirmAction_ = [this] { ChooseInMainList(); };
    std::int32_t index = 0;
    if (memoryOn) {
        // The memory holds an item id, not a position, so it survives a changed list order. With
        // entries of ids 4, 9 and 12 and 9 remembered, the cursor starts at index 1; if that item
        // is gone, it starts at 0.
        const auto remembered = memory->RememberedItems().find(commandId);
        if (remembered != memory->RememberedItems().end()) {
            const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
                return entry != nullptr && entry->GetId() == remembered->second;
            });
            if (found != entries_.end())
                index = static_cast<std::int32_t>(found - entries_.begin());
        }
    }
    if (cursor_)
        cursor_->SetIndex(index);
    if (!empty)
        RefreshCursor();
    BindRowClicks();
    if (index == 0)
        ScrollToTop();
    UpdateScrollMarks();
}

// Keeps the cursor index that OpenSingleList chose, and uses neither the list kind nor the
// remembered item.
void BattleItemWindow::EnterSingleList() {
    holdTime_ = 0.0f;
    selection.clear();
    SetGuideVisible(false);
    SetActive(root.get(), true);
    SetActive(descriptionFrame.get(), true);
    ShowEmptyLabels(entries_.empty());
    if (cursor_)
        cursor_->gameObject()->SetActive(true);
    confirmAction_ = [this] { ChooseInSingleList(); };
    RefreshCursor();
    BindRowClicks();
}

void BattleItemWindow::ExitMainList() {
    // Of the two states that share EnterList, only the main list raises these labels, so they are
    // taken down on leaving it and do not stay up over the shortcut list.
    ShowEmptyLabels(false);
    ShowDescriptionText("", true);
}

void BattleItemWindow::ExitSingleList() {
    onSelect_ = nullptr;
    onCancel_ = nullptr;
    ShowDescriptionText("", true);
}

// Hides the same parts as EnterClosed but leaves holdTime_ as it is. The unit and both records are
// cleared by this state's exit handler, not here.
void BattleItemWindow::EnterSuspended() {
    SetActive(root.get(), false);
    if (cursor_)
        cursor_->gameObject()->SetActive(false);
}

}  // namespace game::lists
