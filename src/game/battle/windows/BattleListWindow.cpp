/*
 * Runs a battle list of owned items as a small state machine: hidden, a main list that can be
 * paired with a pane of equipped items, the main list alone, and a state that only holds its
 * context. SetupRoutine has to finish first, since it builds the states, the row pools and the
 * cursor. A caller then hands over items with SetEntries and opens the window; entering a state
 * fills the rows and binds the decide functions. Row clicks and Decide end in the stored decide
 * callback with the chosen entry. Selections are written to the character's cursor memory, which
 * the next opening reads.
 */
#include "game/battle/windows/BattleListWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/ListRows.h"
#include "game/battle/windows/WindowText.h"
#include "game/core/MessageKeys.h"
#include "game/core/StringUtil.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/ItemNoteHook.h"
#include "game/data/hooks/ListModifyHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

// Hiding moves the root this far along x and leaves it active; ExitHidden puts it back at the
// origin.
constexpr float kBattleListWindowOffScreen = 10000.0f;

// The hook picks a colour code for the item under this command, with 0 standing for no command.
// Without a hook, or with a code outside 0 to kCount - 1, the normal text colour is used, so the
// table is not read out of range.
std::uint32_t EntryColour(const MasterRecord* command, std::int32_t entryId) {
    const ItemNoteHook* hook = ServiceHub::Instance().Hook<ItemNoteHook>();
    const std::int32_t code = hook != nullptr
                                  ? hook->GetTextColour(entryId, command != nullptr ? command->GetId() : 0)
                                  : UiColorTable::kNormalText;
    const bool known = code >= 0 && static_cast<std::size_t>(code) < UiColorTable::kCount;
    return UiColorTable::Get(known ? code : UiColorTable::kNormalText);
}

// IsAvailable reads field 18 of this record to find the conditions that forbid the item; a null
// record forbids nothing.
const MasterRecord* SecondRecordOf(const OwnedItem& entry) {
    return entry.GetKindOneDetail();
}

// FillMainRows reads field 15 of this record when checkThirdRecord is set; a zero there dims the
// row.
const MasterRecord* ThirdRecordOf(const OwnedItem& entry) {
    return entry.GetExtraRecord();
}

// Null means either an index outside the vector or an empty reference at that place, so callers
// need just one test. The cursor index may lie past the rows, for instance 0 with no rows made.
ListRowSlot* RowAt(const std::vector<eng::Ref<ListRowSlot>>& rows, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    return rows[static_cast<std::size_t>(index)].get();
}

// The smallest multiple of 3 not below n.
std::int32_t RoundUpToThree(std::size_t n) {
    // Integer division drops the remainder: 4 gives 6 / 3 * 3 = 6, 3 gives 5 / 3 * 3 = 3, and 0
    // stays 0.
    return static_cast<std::int32_t>((n + 2) / 3 * 3);
}

}  // namespace

// --- the view
// --------------------------------------------------------------------------------------------------

void BattleListWindowView::Build(eng::GameObject* rootObject) {
    // Makes the parts as direct children of the given object, without keeping the object's world
    // placement. No scroll list is set here, which is why the scrolling code tests for one before
    // using it.
    auto* parts = rootObject->AddComponent<BattleListWindowView>();
    const auto child = [rootObject](const char* name) {
        eng::GameObject* object = eng::GameObject::CreateUI(name);
        object->transform()->SetParent(rootObject->transform(), false);
        return object;
    };
    parts->root = child("Root");
    parts->descriptionBox = child("DescriptionBox");
    parts->cursorParent = child("Cursors");
    parts->descriptionLabel = child("Description")->AddComponent<eng::Text>();
    parts->header = child("Header");
    parts->rowParent = child("Rows");
    parts->listOnlyPart = child("ListOnlyPart");
    parts->animatedPart = child("SlotPaneMark")->AddComponent<eng::Animator>();
    parts->secondPart = child("SecondPart");
    parts->emptyListObject = child("Empty");
    parts->captionLabel = child("Caption")->AddComponent<eng::Text>();
    parts->canvasGroup = rootObject->AddComponent<eng::CanvasGroup>();
}

// Leaves the header, the row parent and the description box as they are; only the parts a fresh
// opening has to switch on again are turned off, and the caption goes back to the normal colour.
void BattleListWindowView::Clear() {
    UiExtensions::SetObjectActive(root.get(), false);
    UiExtensions::SetComponentActive(descriptionLabel.get(), false);
    UiExtensions::SetComponentActive(animatedPart.get(), false);
    UiExtensions::SetObjectActive(secondPart.get(), false);
    UiViewUtil::ResetLabel(captionLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

// Clears first, then switches on the root, description and caption. The animated part and the
// second part stay off after this; Open shows the animated one when the slot pane is allowed.
void BattleListWindowView::Reset() {
    Clear();
    UiExtensions::SetObjectActive(root.get(), true);
    UiExtensions::SetComponentActive(descriptionLabel.get(), true);
    UiExtensions::SetComponentActive(captionLabel.get(), true);
    UiExtensions::SetTextSafe(captionLabel.get(), WindowText::Place(MessageKeys::BattleListCaption));
}

void BattleListWindowView::SetPartsVisible(bool visible) {
    UiExtensions::SetObjectActive(header.get(), visible);
    UiExtensions::SetComponentActive(descriptionLabel.get(), visible);
}

void BattleListWindowView::SetAnimatedPartVisible(bool visible) {
    UiExtensions::SetComponentActive(animatedPart.get(), visible);
}

// --- set-up
// ------------------------------------------------------------------------------------------------------

eng::GameObject* BattleListWindow::LoadPrefab() {
    // A missing prefab is logged and returned as null, so the caller has to test the result.
    eng::GameObject* prefab = FindNamedPrefab(kPrefabGroup, kWindowKey);
    if (prefab == nullptr)
        eng::Debug::LogError(fmt::format("BattleListWindow: the window prefab '{}' / '{}' is not loaded",
                                         kPrefabGroup, kWindowKey));
    return prefab;
}

void BattleListWindow::Start() {
    StartCoroutine(SetupRoutine());
}

void BattleListWindow::Play(std::int32_t soundId) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(soundId);
}

// State 0 is hidden, 1 the main list with the slot pane, 2 the main list alone, 3 context only.
// Only state 1 has a per-frame step. States 1 and 2 drop the callbacks on exit, state 3 drops the
// unit and records.
void BattleListWindow::BuildStates() {
    states_.AddState(
        0, [this] { EnterHidden(); }, nullptr, [this] { ExitHidden(); });
    states_.AddState(
        1, [this] { EnterSlotMode(); }, [this] { CheckExecutable(); }, [this] { ClearCallbacks(); });
    states_.AddState(
        2, [this] { EnterListMode(); }, nullptr, [this] { ClearCallbacks(); });
    states_.AddState(3, nullptr, nullptr, [this] { ClearContext(); });
}

// Builds the window over several frames so that the row copies are spread out. The states come
// first because ChangeState(0) below needs them, and setUp_ is set last, once rows and cursor are
// there.
eng::Routine BattleListWindow::SetupRoutine() {
    BuildStates();
    if (view)
        view->Reset();
    eng::GameObject* parent = view ? view->rowParent.get() : nullptr;
    for (std::int32_t i = 0; i < kSlotRows; ++i) {
        // A row that could not be made is skipped, so the vector holds only real rows. New rows
        // start inactive; ShowSlotRows switches them on.
        if (ListRowSlot* row = CreateSlotRow(parent)) {
            row->SetSortIndex(i);
            row->gameObject()->SetActive(false);
            slotRows.emplace_back(row);
        }
        co_yield nullptr;
    }
    for (std::int32_t i = 0; i < kMainRows; ++i) {
        if (ListRowSlot* row = CreateMainRow(parent)) {
            row->SetSortIndex(i);
            row->gameObject()->SetActive(false);
            rows.emplace_back(row);
        }
        // Yields after rows 0, 2, 4 and so on: row 0 has a frame to itself, then rows 1 and 2
        // share one, then 3 and 4.
        if (i == 0 || i % 2 == 0)
            co_yield nullptr;
    }
    // Entered after the rows exist, so that EnterHidden can switch them off and move the root
    // away.
    states_.ChangeState(0);
    eng::GameObject* cursorParent = view ? view->cursorParent.get() : nullptr;
    if (cursorParent != nullptr) {
        cursor = MenuCursor::Create(cursorParent, false);
        if (cursor)
            cursor->gameObject()->SetActive(false);
    }
    setUp_ = true;
}

// A factory, when set, replaces the prefab copy entirely. FillMainRows also calls this to grow the
// pool when the list is longer than the rows made at set-up.
ListRowSlot* BattleListWindow::CreateMainRow(eng::GameObject* parent) {
    ListRowSlot* row = nullptr;
    if (mainRowFactory) {
        row = mainRowFactory(parent);
    } else {
        row = CopyNamedPrefabPart<ListRowSlot>(kPrefabGroup, kRowKey, parent);
    }
    if (row == nullptr) {
        eng::Debug::LogError(
            fmt::format("BattleListWindow: no list row from '{}' / '{}'", kPrefabGroup, kRowKey));
        return nullptr;
    }
    // The handler holds a reference to the window and tests it on each click, so a row that
    // outlives the window does nothing when clicked.
    row->SetupItemRow(
        [self = eng::Ref<BattleListWindow>(this)](const ItemRowRecord& record) {
            if (self)
                self->OnRowClicked(record);
        },
        ListRowSlot::kItemMode);
    return row;
}

ListRowSlot* BattleListWindow::CreateSlotRow(eng::GameObject* parent) {
    ListRowSlot* row = nullptr;
    if (slotRowFactory) {
        row = slotRowFactory(parent);
    } else {
        row = CopyNamedPrefabPart<ListRowSlot>(kPrefabGroup, kSlotRowKey, parent);
    }
    if (row == nullptr) {
        eng::Debug::LogError(
            fmt::format("BattleListWindow: no slot row from '{}' / '{}'", kPrefabGroup, kSlotRowKey));
        return nullptr;
    }
    // Slot rows report their index, not only their record, because slotEntries is looked up by
    // position.
    row->SetupSlotRow(
        [self = eng::Ref<BattleListWindow>(this)](const ItemRowRecord&, std::int32_t index) {
            if (self)
                self->OnSlotClicked(index);
        },
        ListRowSlot::kSlotMode);
    return row;
}

// --- the caller's operations
// ---------------------------------------------------------------------------------------

void BattleListWindow::SetEntries(EntryList list, bool checkThird) {
    // Clearing filled is what makes the next FillMainRows rebuild the rows; without it the new
    // entries would not be shown. The rows themselves do not change until a state is entered.
    entries = std::move(list);
    filled = false;
    checkThirdRecord = checkThird;
}

// Null without a unit or when the unit has no character; callers then neither restore nor record a
// cursor position.
CharacterCursorMemory* BattleListWindow::Memory() const {
    OwnedCharacter* character = actor != nullptr ? actor->GetCharacter() : nullptr;
    return character != nullptr ? &character->GetCursorMemory() : nullptr;
}

// The unit's own parameters win; the character's are only the fallback. Null when neither exists,
// which IsAvailable takes as nothing forbidding the item.
CharacterParameter* BattleListWindow::Conditions() const {
    if (actor == nullptr)
        return nullptr;
    if (CharacterParameter* status = actor->GetParameters())
        return status;
    OwnedCharacter* character = actor->GetCharacter();
    return character != nullptr ? character->GetParameters() : nullptr;
}

// Stores the context before changing state, because EnterSlotMode reads the unit and command for
// filling, colouring and cursor memory. The pane shown here is the one last used for this command,
// if cursor memory is on; EnterSlotMode later picks the cursor's place by the same memory.
void BattleListWindow::Open(BattleUnit* unit, const MasterRecord* commandRecord, DecideCallback onDecide,
                            Callback onClose) {
    actor = unit;
    command = commandRecord;
    decideCallback = std::move(onDecide);
    closeCallback = std::move(onClose);
    eng::Animator* mark = view ? view->animatedPart.get() : nullptr;
    // A nonzero field 8 on the command rules out the slot pane, and its mark is hidden. A null
    // command counts as zero, so the pane is allowed.
    if (MasterRecord::IntOrZero(command, 8) != 0) {
        slotPaneAllowed = false;
        UiViewUtil::Hide(mark);
    } else {
        slotPaneAllowed = true;
        UiViewUtil::Show(mark);
        UiViewUtil::PlayKeyedAnimation(mark, 0);
    }
    const std::int32_t commandId = command != nullptr ? command->GetId() : 0;
    CharacterCursorMemory* memory = Memory();
    // Without a memory this is a default iterator that must not be compared. The condition below
    // tests memory before it looks at pane, so that order has to stay.
    const auto pane =
        memory != nullptr ? memory->MemoryH().find(commandId) : CharacterCursorMemory::Memory::iterator{};
    if (ConfigManager::Instance().IsCursorMemoryOn() && memory != nullptr &&
        pane != memory->MemoryH().end()) {
        // 1 stands for the slot pane and 0 for the main list, as SelectSlotRow and SelectMainRow
        // record them. The mark is hidden while the slot pane is already open.
        if (pane->second == 1) {
            ShowSlotRows(true);
            UiViewUtil::Hide(mark);
        } else {
            ShowSlotRows(false);
        }
    } else {
        ShowSlotRows(false);
    }
    for (const eng::Ref<ListRowSlot>& row : rows)
        if (row && row->mode == ListRowSlot::kItemMode)
            row->SetColor(EntryColour(command, row->hasData ? row->data.masterId : 0));
    states_.ChangeState(1);
}

// Opens the main list without the slot pane. State 2 has no per-frame executability check, and its
// decision skips the usable and blocked tests.
void BattleListWindow::OpenListOnly(BattleUnit* unit, const MasterRecord* commandRecord,
                                    DecideCallback onDecide, Callback onClose) {
    actor = unit;
    command = commandRecord;
    decideCallback = std::move(onDecide);
    closeCallback = std::move(onClose);
    UiExtensions::SetObjectActive(view ? view->listOnlyPart.get() : nullptr, false);
    slotPaneAllowed = false;
    states_.ChangeState(2);
}

// Only holds the unit and the two records until the state is left; no rows are filled and the
// callbacks are not touched. Leaving state 0 still brings the root back on screen.
void BattleListWindow::OpenWithRecord(BattleUnit* unit, const MasterRecord* commandRecord,
                                      const MasterRecord* second) {
    actor = unit;
    command = commandRecord;
    secondRecord = second;
    slotPaneAllowed = false;
    states_.ChangeState(3);
}

void BattleListWindow::Close() {
    states_.ChangeState(0);
}

void BattleListWindow::UpdateFrame() {
    states_.Update();
}

// Does nothing while hidden, since EnterHidden empties decideActive.
void BattleListWindow::Decide() {
    if (decideActive)
        decideActive();
}

void BattleListWindow::SetDescriptionBoxVisible(bool visible) {
    UiExtensions::SetObjectActive(view ? view->descriptionBox.get() : nullptr, visible);
}

// --- states
// ----------------------------------------------------------------------------------------------------------

void BattleListWindow::EnterHidden() {
    // Switches the main rows off but leaves filled as it is. They are switched on again by a
    // refill, so SetEntries or ResetCursor belongs before the next opening.
    for (const eng::Ref<ListRowSlot>& row : rows)
        if (row)
            row->gameObject()->SetActive(false);
    if (view && view->root)
        view->root->transform()->set_localPosition({kBattleListWindowOffScreen, 0.0f, 0.0f});
    decideActive = nullptr;
}

void BattleListWindow::ExitHidden() {
    if (view && view->root)
        view->root->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
}

// Runs on each update in state 1 and asks the owner to close once the command can no longer be
// executed. The window does not change state itself; that is left to the close callback. Without
// conditions there is nothing to test.
void BattleListWindow::CheckExecutable() {
    CharacterParameter* conditions = Conditions();
    if (conditions == nullptr)
        return;
    if (!BattleUtility::CanExecuteCommand(*conditions, command, secondRecord) && closeCallback)
        closeCallback();
}

// Runs on leaving state 1 or 2, so the callbacks last for one showing. Open stores them before its
// state change, which works from state 0 because that exit only moves the root.
void BattleListWindow::ClearCallbacks() {
    decideCallback = nullptr;
    closeCallback = nullptr;
}

void BattleListWindow::ClearContext() {
    actor = nullptr;
    command = nullptr;
    secondRecord = nullptr;
}

void BattleListWindow::SetAlpha(float alpha) {
    if (view && view->canvasGroup)
        view->canvasGroup->set_alpha(alpha);
}

// The callback goes in as a parameter so that it lives in the coroutine's own frame. A capture
// would belong to the temporary lambda object, which is gone by the time the routine resumes at
// the end of the frame.
void BattleListWindow::FinishLater(Callback finish) {
    StartCoroutine([](Callback then) -> eng::Routine {
        co_yield eng::WaitForEndOfFrame{};
        then();
    }(std::move(finish)));
}

// Keeps the window transparent while rows are filled, and leaves selection and scrolling to the
// end of the frame. Every branch below ends in a FinishLater whose callback sets alpha back to 1;
// a new branch without one would leave the window invisible.
void BattleListWindow::EnterSlotMode() {
    SetAlpha(0.0f);
    FillMainRows();
    selection.clear();
    if (view)
        view->SetPartsVisible(true);
    FillSlotRows();
    cursorRef = cursor;
    decideMain = [this] { DecideMainChecked(); };
    decideSlot = [this] { DecideSlot(); };
    decideActive = [this] { DecideActive(); };

    // The cursor index is read when the callback runs, not when it is made, so a change made
    // earlier in the same frame counts. Scroll mode 0 moves the list only if the row is out of
    // view, 1 scrolls to it regardless.
    const auto mainFinish = [this](std::int32_t scrollMode) {
        return [self = eng::Ref<BattleListWindow>(this), scrollMode] {
            if (!self)
                return;
            self->SelectMainRow(self->cursor.get(), self->cursor ? self->cursor->Index() : 0, scrollMode);
            self->SetAlpha(1.0f);
        };
    };
    MenuCursor* main = cursor.get();
    const auto setIndex = [main](std::int32_t index) {
        if (main != nullptr)
            main->SetIndex(index);
    };
    const auto scrollTop = [this] {
        if (view && view->scrollList)
            view->scrollList->ScrollToIndex(0, 0);
    };
    if (!entries.empty()) {
        const std::int32_t commandId = command != nullptr ? command->GetId() : 0;
        CharacterCursorMemory* memory = Memory();
        const bool memoryOn = ConfigManager::Instance().IsCursorMemoryOn() && memory != nullptr;
        const auto pane =
            memoryOn ? memory->MemoryH().find(commandId) : CharacterCursorMemory::Memory::iterator{};
        // False whenever memoryOn is false, so the default iterator is neither compared nor
        // dereferenced.
        const bool hasPane = memoryOn && pane != memory->MemoryH().end();
        if (hasPane && pane->second == 0) {
            std::int32_t index = 0;
            const auto remembered = memory->MemoryF().find(commandId);
            if (remembered != memory->MemoryF().end()) {
                // The memory keeps an item id, not a position. If the remembered item now stands
                // third, index becomes 2; if it is no longer in the list, the cursor starts at 0.
                const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
                    return entry != nullptr && entry->GetId() == remembered->second;
                });
                if (found != entries.end())
                    index = static_cast<std::int32_t>(found - entries.begin());
            }
            setIndex(index);
            FinishLater(mainFinish(0));
        } else if (hasPane && pane->second == 1) {
            // The slot index is a single value for the character, not one per command. It is used
            // only when memory F has an entry for this command; otherwise the cursor starts at
            // slot 0.
            const bool remembered = memory->MemoryF().contains(commandId);
            setIndex(remembered ? memory->GetValueC() : 0);
            FinishLater([self = eng::Ref<BattleListWindow>(this)] {
                if (!self)
                    return;
                self->SelectSlotRow(self->cursor.get(), self->cursor ? self->cursor->Index() : 0, 0);
                self->SetAlpha(1.0f);
            });
        } else if (memoryOn) {
            setIndex(0);
            FinishLater(mainFinish(0));
        } else {
            setIndex(0);
            scrollTop();
            FinishLater(mainFinish(1));
        }
    } else {
        setIndex(0);
        scrollTop();
        FinishLater(mainFinish(1));
    }
    // An empty list hides the cursor and shows the empty-list part instead. The deferred selection
    // keeps the cursor hidden, because PlaceOnRow also tests for entries on the main list.
    if (main != nullptr)
        main->gameObject()->SetActive(!entries.empty());
    UiExtensions::SetObjectActive(view ? view->emptyListObject.get() : nullptr, entries.empty());
}

// Always starts at the first row and does not read the cursor memory, though SelectMainRow still
// writes to it. With no entries the cursor is switched on for existing rows, then hidden again by
// PlaceOnRow within SelectMainRow.
void BattleListWindow::EnterListMode() {
    ShowSlotRows(false);
    FillMainRows();
    startIndex = 0;
    selection.clear();
    if (view) {
        view->SetPartsVisible(true);
        if (view->scrollList)
            view->scrollList->ScrollToIndex(0, 0);
    }
    if (MenuCursor* main = cursor.get()) {
        main->gameObject()->SetActive(!rows.empty());
        if (!rows.empty())
            SelectMainRow(main, startIndex, 0);
    }
    decideMain = [this] { DecideMainUnchecked(); };
    cursorRef = cursor;
    // This mode decides on the main list whatever slotPaneActive says.
    decideActive = [this] { DecideIfAny(); };
    if (view) {
        UiExtensions::SetObjectActive(view->emptyListObject.get(), false);
        view->SetAnimatedPartVisible(false);
    }
}

// --- filling
// ------------------------------------------------------------------------------------------------------------

bool BattleListWindow::IsBlocked(std::int32_t masterId) const {
    // Works on a copy, so the hook can add or remove ids without touching the stored list. The
    // list is fetched anew for each call, once per row during a fill.
    std::vector<std::int32_t> ids = UserDataManager::Instance().ReservedIds();
    if (const ListModifyHook* hook = ServiceHub::Instance().Hook<ListModifyHook>())
        hook->Modify(ids);
    return std::find(ids.begin(), ids.end(), masterId) != ids.end();
}

// Units already pending or counted in the id list are not free. With a count of 5 and 2 listed, 3
// remain: 2 pending is still usable, 3 pending is not. The unit's conditions must not forbid the
// item either.
bool BattleListWindow::IsUsable(const OwnedItem& entry) const {
    return entry.GetPendingCount() < entry.GetCount() - entry.CountIdListEntries() &&
           IsAvailable(Conditions(), &entry);
}

// Does nothing until SetEntries or ResetCursor clears filled. Rows are switched off first, so that
// those beyond a shorter new list do not stay visible.
void BattleListWindow::FillMainRows() {
    if (filled)
        return;
    for (const eng::Ref<ListRowSlot>& row : rows)
        if (row)
            row->gameObject()->SetActive(false);
    // records[i] is read beside entries[i] below, so the conversion has to give one record per
    // entry in the same order.
    std::vector<ItemRowRecord> records = ItemRowRecord::FromItems(entries);
    eng::GameObject* parent = view ? view->rowParent.get() : nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const OwnedItem* entry = entries[i].get();
        const MasterRecord* third = entry != nullptr ? ThirdRecordOf(*entry) : nullptr;
        // The third record matters only if the check is on, the item's slotted flag is zero and
        // such a record exists; then its field 15 must be nonzero.
        const bool thirdPasses = !checkThirdRecord || (entry != nullptr && entry->GetSlottedFlag() != 0) ||
                                 third == nullptr || MasterRecord::IntOrZero(third, 15) != 0;
        const bool usable = entry != nullptr && thirdPasses && IsUsable(*entry);
        // Grows the pool to reach row i. If a row cannot be made the loop stops, and the entry is
        // passed over below instead of looping forever.
        while (rows.size() <= i) {
            ListRowSlot* extra = CreateMainRow(parent);
            if (extra == nullptr)
                break;
            extra->SetSortIndex(static_cast<std::int32_t>(rows.size()));
            rows.emplace_back(extra);
        }
        ListRowSlot* row = RowAt(rows, static_cast<std::int32_t>(i));
        if (row == nullptr)
            continue;
        row->SetRow(records[i], usable);
        // A blocked item is only dimmed here; the row is still told it is usable, and
        // DecideMainChecked does the refusing.
        const bool blocked = IsBlocked(records[i].masterId);
        if (row->mode == ListRowSlot::kItemMode)
            row->SetColor(usable && !blocked ? EntryColour(command, records[i].masterId)
                                             : UiColorTable::Get(UiColorTable::kDimmed));
        row->gameObject()->SetActive(true);
    }
    filled = true;
    // Moved last because the loop still reads records. Clicks and the cursor resolve their items
    // through rowData.
    rowData = std::move(records);
}

// Collects the character's equipment in the order of the configured ids. Ids with no equipment are
// left out and the rest close up: for ids 1, 2, 3 with nothing at 2, the item of id 3 lands at
// index 1. Rows and slotEntries share that index, which DecideSlot relies on.
void BattleListWindow::FillSlotRows() {
    const std::vector<std::int32_t> ids = ConfigManager::GetSlotPaneIds();
    EntryList collected;
    OwnedCharacter* character = actor != nullptr ? actor->GetCharacter() : nullptr;
    if (character != nullptr)
        for (std::int32_t id : ids) {
            const auto found = character->Equipment().find(id);
            if (found != character->Equipment().end())
                collected.push_back(found->second);
        }
    if (!collected.empty())
        for (std::size_t i = 0; i < slotRows.size(); ++i)
            if (i < ids.size() && ids[i] != 0 && i < collected.size() && slotRows[i]) {
                const OwnedItem* entry = collected[i].get();
                slotRows[i]->SetRow(ItemRowRecord::FromItem(entry, entry != nullptr ? entry->GetCount() : 0),
                                    true);
            }
    // Replaced even when nothing was collected, so a decision on the slot pane cannot pick an item
    // from an earlier opening.
    slotEntries = std::move(collected);
}

// Hiding switches off all slot rows. Showing fills whole groups of three: 4 configured ids make
// rows 0 to 5 visible, and rows past that only if they hold data.
void BattleListWindow::ShowSlotRows(bool show) {
    if (!show) {
        for (const eng::Ref<ListRowSlot>& row : slotRows)
            if (row)
                row->gameObject()->SetActive(false);
        return;
    }
    const std::int32_t bound = RoundUpToThree(ConfigManager::GetSlotPaneIds().size());
    for (std::size_t i = 0; i < slotRows.size(); ++i)
        if (slotRows[i] && (static_cast<std::int32_t>(i) < bound || slotRows[i]->hasData))
            slotRows[i]->gameObject()->SetActive(true);
}

// Changes only what is visible. The cursor and slotPaneActive stay as they were until
// SelectSlotRow is called.
void BattleListWindow::ShowSlotPane() {
    if (!slotPaneAllowed)
        return;
    ShowSlotRows(true);
    if (view) {
        UiExtensions::SetObjectActive(view->emptyListObject.get(), false);
        view->SetAnimatedPartVisible(false);
    }
}

// Returns true when the entry, its second record or the conditions are missing, so a caller that
// needs a real entry has to test for null itself. Otherwise one current condition whose id is in
// the group named by field 18 is enough to refuse.
bool BattleListWindow::IsAvailable(const CharacterParameter* conditions, const OwnedItem* entry) const {
    const MasterRecord* second = entry != nullptr ? SecondRecordOf(*entry) : nullptr;
    if (entry == nullptr || second == nullptr || conditions == nullptr)
        return true;
    const RecordGroups::IdList forbidding = RecordGroups::GetLinkedIds(MasterRecord::IntOrZero(second, 18));
    for (const ConditionRecord* record : conditions->Conditions())
        if (record != nullptr &&
            std::find(forbidding.begin(), forbidding.end(), record->GetId()) != forbidding.end())
            return false;
    return true;
}

// --- cursor and choice
// -----------------------------------------------------------------------------------------------

BattleListWindow::Entry BattleListWindow::EntryOfMainRow(std::int32_t index) const {
    // Goes from row to item by id, not by position. If two entries share an id, the first one is
    // returned for both rows.
    if (index < 0 || static_cast<std::size_t>(index) >= rowData.size())
        return nullptr;
    const std::int32_t id = rowData[static_cast<std::size_t>(index)].masterId;
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const Entry& entry) {
        return entry != nullptr && entry->GetId() == id;
    });
    return found != entries.end() ? *found : nullptr;
}

// Shared by both panes: moves the cursor to the row at its own index, so SetIndex has to come
// first. Without such a row the cursor is hidden and nothing scrolls.
void BattleListWindow::PlaceOnRow(const std::vector<eng::Ref<ListRowSlot>>& paneRows, MenuCursor* target,
                                  bool scroll, std::int32_t scrollMode, bool needsEntries) {
    if (target == nullptr)
        return;
    ListRowSlot* row = RowAt(paneRows, target->Index());
    if (row != nullptr) {
        target->Follow(row->GetAnchor());
        // Mode 0 scrolls only a row out of view, towards the side it is out on; both panes' rows sit under
        // the main list's row parent.
        if (scroll && view && view->scrollList) {
            // After mode 0 is replaced by the row's visibility, only 1 and 2 scroll; another
            // result means the list stays where it is.
            std::int32_t mode = scrollMode;
            if (mode == 0)
                mode = view->scrollList->GetRowVisibility(row->gameObject());
            if (mode == 1)
                view->scrollList->ScrollToRow(row->gameObject(), false);
            else if (mode == 2)
                view->scrollList->ScrollToRow(row->gameObject(), true);
        }
    }
    // The slot pane passes needsEntries as false, so its cursor can show even when the main list
    // is empty.
    target->gameObject()->SetActive(row != nullptr && (!needsEntries || !entries.empty()));
}

void BattleListWindow::PlaceOnMainRow(MenuCursor* target, bool scroll, std::int32_t scrollMode) {
    PlaceOnRow(rows, target, scroll, scrollMode, true);
}

void BattleListWindow::PlaceOnSlotRow(MenuCursor* target, bool scroll, std::int32_t scrollMode) {
    PlaceOnRow(slotRows, target, scroll, scrollMode, false);
}

// The single path for choosing a main row: cursor, highlight, description, active pane and memory
// change together. Without a cursor nothing happens, and slotPaneActive keeps its value.
void BattleListWindow::SelectMainRow(MenuCursor* target, std::int32_t index, std::int32_t scrollMode) {
    if (target == nullptr)
        return;
    target->SetIndex(index);
    PlaceOnMainRow(target, true, scrollMode);
    for (const eng::Ref<ListRowSlot>& row : rows)
        if (row)
            row->SetSelected(false);
    if (ListRowSlot* row = RowAt(rows, index))
        row->SetSelected(true);
    ShowMainDescription(index);
    slotPaneActive = false;
    const std::int32_t commandId = command != nullptr ? command->GetId() : 0;
    // Written whether or not cursor memory is switched on; the setting is tested only when
    // reading. The item id survives a reordered list, and a row without an item leaves the last id
    // in place. The 0 marks the main list as the last pane.
    if (CharacterCursorMemory* memory = Memory()) {
        if (const Entry entry = EntryOfMainRow(index))
            memory->RememberF(commandId, entry->GetId());
        memory->RememberH(commandId, 0);
    }
}

// Counterpart of SelectMainRow. It takes the highlight off the main rows but sets none on the slot
// row, where only the cursor marks the choice. Memory keeps the slot index and 1 for the pane.
void BattleListWindow::SelectSlotRow(MenuCursor* target, std::int32_t index, std::int32_t scrollMode) {
    if (target == nullptr)
        return;
    for (const eng::Ref<ListRowSlot>& row : rows)
        if (row)
            row->SetSelected(false);
    target->SetIndex(index);
    PlaceOnSlotRow(target, true, scrollMode);
    ShowSlotDescription(index);
    slotPaneActive = true;
    if (CharacterCursorMemory* memory = Memory()) {
        memory->SetValueC(index);
        memory->RememberH(command != nullptr ? command->GetId() : 0, 1);
    }
}

// The first click selects a row, a second click on the same row decides. With the cursor on row 2,
// clicking row 4 only moves it; clicking row 4 again runs decideMain. A record not found gives the
// size of rowData, for which EntryOfMainRow returns null.
void BattleListWindow::OnRowClicked(const ItemRowRecord& record) {
    const auto found = std::find_if(rowData.begin(), rowData.end(), [&](const ItemRowRecord& data) {
        return data.masterId == record.masterId;
    });
    const std::int32_t index = static_cast<std::int32_t>(found - rowData.begin());
    // The old index and pane are read before SelectMainRow overwrites them; read afterwards, every
    // click would look like a second one.
    const std::int32_t previous = cursor ? cursor->Index() : 0;
    const bool wasSlot = slotPaneActive;
    // Set here as well because SelectMainRow returns early without a cursor.
    slotPaneActive = false;
    SelectMainRow(cursor.get(), index, 0);
    if (index == previous && !wasSlot) {
        if (decideMain)
            decideMain();
    } else {
        Play(CommonSe::Confirm);
    }
}

void BattleListWindow::OnSlotClicked(std::int32_t index) {
    const std::int32_t previous = cursor ? cursor->Index() : 0;
    const bool wasSlot = slotPaneActive;
    slotPaneActive = true;
    SelectSlotRow(cursor.get(), index, 0);
    // The same index in the other pane is not a repeat, so the pane is compared too. The decide
    // function plays its own sound, hence none in this branch.
    if (wasSlot && index == previous) {
        if (decideSlot)
            decideSlot();
    } else {
        Play(CommonSe::Confirm);
    }
}

// Follows slotPaneActive, which the last selection set, so a decision from a button or key goes to
// the pane the cursor is on.
void BattleListWindow::DecideActive() {
    if (entries.empty())
        return;
    const Callback& decide = slotPaneActive ? decideSlot : decideMain;
    if (decide)
        decide();
}

// Refuses with the cursor sound when the row has no item, no free unit is left, a condition
// forbids it or its id is blocked. The dimmed colour is not consulted; the tests run again against
// the current state.
void BattleListWindow::DecideMainChecked() {
    const Entry entry = EntryOfMainRow(cursor ? cursor->Index() : 0);
    if (entry == nullptr || !IsUsable(*entry) || IsBlocked(entry->GetId())) {
        Play(CommonSe::Cursor);
        return;
    }
    // Marked before the callback runs, so the receiver can tell a choice from the main list (0)
    // from one in the slot pane (1).
    entry->SetFromSlotPane(0);
    selection = {entry};
    if (decideCallback)
        decideCallback(selection.front());
    Play(CommonSe::Confirm);
}

// Picks by position in slotEntries, so a visible row without an item is refused. The item needs
// its slotted flag set and no forbidding condition; free units and blocked ids are not tested
// here.
void BattleListWindow::DecideSlot() {
    const std::int32_t index = cursor ? cursor->Index() : 0;
    const Entry entry = index >= 0 && static_cast<std::size_t>(index) < slotEntries.size()
                            ? slotEntries[static_cast<std::size_t>(index)]
                            : nullptr;
    if (entry == nullptr || !IsAvailable(Conditions(), entry.get()) || entry->GetSlottedFlag() == 0) {
        Play(CommonSe::Cursor);
        return;
    }
    entry->SetFromSlotPane(1);
    selection = {entry};
    if (decideCallback)
        decideCallback(selection.front());
    Play(CommonSe::Confirm);
}

// Used by the list-only mode: an existing item is enough. It does not set the slot pane mark, so
// the entry keeps its earlier value.
void BattleListWindow::DecideMainUnchecked() {
    const Entry entry = EntryOfMainRow(cursor ? cursor->Index() : 0);
    if (entry == nullptr) {
        Play(CommonSe::Cursor);
        return;
    }
    selection = {entry};
    if (decideCallback)
        decideCallback(selection.front());
    Play(CommonSe::Confirm);
}

void BattleListWindow::DecideIfAny() {
    if (!entries.empty() && decideMain)
        decideMain();
}

// Forces a refill at the next opening and drops the third-record check. Only the cursor moves to
// row 0; highlight, description and memory stay, since SelectMainRow is not used.
void BattleListWindow::ResetCursor() {
    filled = false;
    checkThirdRecord = false;
    if (MenuCursor* main = cursor.get()) {
        main->SetIndex(0);
        PlaceOnMainRow(main, true, 0);
    }
}

// --- descriptions
// -------------------------------------------------------------------------------------------------------

void BattleListWindow::ShowDescription(const std::string& text) {
    // An empty text also hides the box, so an item without a description leaves no blank panel.
    if (!view)
        return;
    UiExtensions::SetObjectActive(view->descriptionBox.get(), !text.empty());
    UiExtensions::SetTextSafe(view->descriptionLabel.get(), text);
}

// An index outside the rows clears the label but leaves the box as it is. A spare row beyond the
// current data passes that test, finds no item and hides the box through the empty text.
void BattleListWindow::ShowMainDescription(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        UiExtensions::SetTextSafe(view ? view->descriptionLabel.get() : nullptr, "");
        return;
    }
    const Entry entry = EntryOfMainRow(index);
    ShowDescription(entry != nullptr ? entry->GetDescription() : std::string());
}

void BattleListWindow::ShowSlotDescription(std::int32_t index) {
    // RowAt turns down a negative index first, so the cast that follows sees only indexes of
    // existing rows.
    if (RowAt(slotRows, index) == nullptr || static_cast<std::size_t>(index) >= slotEntries.size()) {
        UiExtensions::SetTextSafe(view ? view->descriptionLabel.get() : nullptr, "");
        return;
    }
    ShowEntryDescription(slotEntries[static_cast<std::size_t>(index)].get());
}

void BattleListWindow::ShowEntryDescription(const OwnedItem* entry) {
    ShowDescription(entry != nullptr ? entry->GetDescription() : std::string());
}

// Splits the description, plus a note for this command if the hook has one, into one page per line
// and shows the first. If the window is inactive the pages are kept but do not turn.
void BattleListWindow::ShowEntryDescriptionPaged(const OwnedItem* entry) {
    descriptionPages.clear();
    pageIndex = 0;
    const std::string description = entry != nullptr ? entry->GetDescription() : std::string();
    if (description.empty()) {
        UiExtensions::SetTextSafe(view ? view->descriptionLabel.get() : nullptr, "");
        return;
    }
    std::string text = description;
    const std::int32_t commandId = command != nullptr ? command->GetId() : 0;
    // The entry can be used without a test here: a null one gave an empty description and returned
    // above.
    if (const ItemNoteHook* hook = ServiceHub::Instance().Hook<ItemNoteHook>())
        if (hook->HasNote(entry->GetId(), commandId))
            text += "\n" + hook->GetNote(entry->GetId(), commandId).value_or("");
    std::size_t start = 0;
    while (true) {
        // Cuts at each newline: "a\nb" gives the pages a and b, and a newline at the end adds an
        // empty last page. At least one page is always pushed, so front() below is valid.
        const std::size_t end = text.find('\n', start);
        descriptionPages.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    UiExtensions::SetTextSafe(view ? view->descriptionLabel.get() : nullptr, descriptionPages.front());
    if (isActiveAndEnabled()) {
        // The old routine is stopped first; two running at once would both advance pageIndex and
        // skip pages.
        StopCoroutine(pageRoutine);
        pageRoutine = StartCoroutine(PageRoutine());
    }
}

// Waits before the first turn because page 0 is already on the label when it starts. The modulo
// wraps the index: three pages run 1, 2, 0, 1.
eng::Routine BattleListWindow::PageRoutine() {
    if (descriptionPages.empty())
        co_return;
    while (!descriptionPages.empty()) {
        co_yield eng::WaitForSeconds{kPageInterval};
        const auto count = static_cast<std::int32_t>(descriptionPages.size());
        pageIndex = (pageIndex + 1) % count;
        const std::string& page = descriptionPages[static_cast<std::size_t>(pageIndex)];
        // An empty page uses up its interval, but the previous text stays on the label.
        if (!page.empty())
            UiExtensions::SetTextSafe(view ? view->descriptionLabel.get() : nullptr, page);
    }
}

}  // namespace game
