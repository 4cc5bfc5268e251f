/*
 * Lists a battle unit's commands as cost rows and hands the decided one to the owner's callback.
 * Opening builds the rows and two cursors; SetData then gathers the candidates and enters state 1,
 * where the list is browsed. For one particular command, EnterLinkedMode goes on to state 4, which
 * adds a separate linked row with its own cursor. Both states store their own decision step in
 * closedAction, so the same confirm acts on the list or on the linked row. Candidates and row
 * views are paired by index throughout.
 */
#include "game/battle/windows/BattleCommandEntryList.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CharacterListHook.h"
#include "game/data/hooks/CommandListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLearning.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/panels/CostEntryRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

constexpr float kOffScreen = 10000.0f;

// Gives an empty string for an empty key or without a message table; Assign and FocusLinkedRow
// hide the description when they get one.
std::string Message(const std::string& key) {
    if (key.empty() || !MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(key, true);
}

const MasterRecord* CommandById(std::int32_t id) {
    const eng::Ref<MasterData>& data = MasterData::Instance();
    return data ? data->Get<CommandRecord>(id) : nullptr;
}

}  // namespace

BattleCommandEntryList::BattleCommandEntryList() {
    // State 0 is the hidden state: Hide runs for it and Show undoes the same two changes.
    states().AddState(
        0, [this] { Hide(); }, nullptr, [this] { Show(); });
    states().AddState(1, [this] { EnterBrowse(); });
    states().AddState(4, [this] { RefreshLinkedRow(); });
}

void BattleCommandEntryList::Play(std::int32_t soundId) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(soundId);
}

// Null without a unit and for a unit that has no character, so the callers test the result.
OwnedCharacter* BattleCommandEntryList::Character() const {
    return battleUnit != nullptr ? battleUnit->GetCharacter() : nullptr;
}

// Despite the name, rows holds menu cursors; the cost rows are in candidateViews. Only the first
// cursor is used, and there is none until CreateRowsRoutine has made it.
MenuCursor* BattleCommandEntryList::CurrentCursor() const {
    return rows.empty() ? nullptr : rows.front().get();
}

// The base value comes from the entry's first record, 0 without one, and is then adjusted for the
// character. CanUse tests against this adjusted value, not the base.
std::int32_t BattleCommandEntryList::CostOf(const IdPairRecord* entry) const {
    const std::int32_t base = entry != nullptr && entry->GetFirst() != nullptr
                                  ? RecordValueSelector::GetValue(entry->GetFirst())
                                  : 0;
    return VariantImplSelector::GetDisplayValue(Character(), base);
}

// MP equal to the cost is enough: a cost of 12 passes with 12 MP and fails with 11. The null tests
// come first because the status and the entry are dereferenced below.
bool BattleCommandEntryList::CanUse(const IdPairRecord* entry) const {
    OwnedCharacter* character = Character();
    if (entry == nullptr || character == nullptr || character->GetParameters() == nullptr)
        return false;
    PartyMemberStatus& status = *character->GetParameters();
    return status.GetCurrentMp() >= CostOf(entry) &&
           BattleUtility::CanExecuteCommand(status, slotRecord, entry->GetFirst());
}

bool BattleCommandEntryList::CanSelect(CostEntryRow* candidateView) const {
    return candidateView != nullptr && CanUse(candidateView->entry.get());
}

// --- data
// --------------------------------------------------------------------------------------------------------------

void BattleCommandEntryList::SetData(BattleUnit* unit, const MasterRecord* commandRecord,
                                     DecidedCallback onDecided) {
    SetLinkedRowsVisible(false);
    if (view)
        UiExtensions::SetObjectActive(view->gameObject(), true);
    // Stored before anything is looked up: Character() reads battleUnit, and the rows and the
    // cursor memory read slotRecord.
    slotRecord = commandRecord;
    battleUnit = unit;
    decided_ = std::move(onDecided);
    // Copied from decided_ because onDecided has just been moved from.
    valuesChanged = decided_;
    candidates.clear();
    const std::int32_t commandId = commandRecord != nullptr ? commandRecord->GetId() : 0;
    // The shared list command borrows the entries of kLinkedCommand. slotRecord still holds the
    // command that was passed in, so the cursor memory, the usability test and the cost display go
    // by that one.
    const MasterRecord* source =
        commandId == kSharedListCommand ? CommandById(kLinkedCommand) : commandRecord;
    if (commandId == kSharedListCommand && source == nullptr)
        eng::Debug::LogError(
            fmt::format("BattleCommandEntryList: command {} lists command {}, which has no record", commandId,
                        kLinkedCommand));
    OwnedCharacter* character = Character();
    const CommandListHook* hook = ServiceHub::Instance().Hook<CommandListHook>();
    // A hook that accepts the character id, 0 without a character, replaces the learned entries.
    // Otherwise the list stays empty unless both a character and a source record exist.
    if (hook != nullptr && hook->TestId(character != nullptr ? character->GetCharacterId() : 0)) {
        candidates = hook->GetCommands(source);
    } else if (character != nullptr && source != nullptr) {
        candidates = CharacterLearning::CompleteEntries(*character, source);
    }
    // Follows the command passed in, not the source, so a list that only borrows the entries does
    // not get the linked row.
    linkedMode = commandId == kLinkedCommand;
    // Must come last: entering state 1 runs EnterBrowse, which reads the candidates, slotRecord
    // and linkedMode set above.
    states().ChangeState(1);
}

eng::Routine BattleCommandEntryList::GetOpenWait() {
    return CreateRowsRoutine();
}

// Builds the linked row and up to two spare rows beside it. The spares are never filled with an
// entry here and are shown and hidden together with the linked row.
void BattleCommandEntryList::AfterOpen() {
    eng::GameObject* parent = content.get();
    linkedRow = CreateLinkedRow(parent);
    if (linkedRow)
        linkedRow->gameObject()->SetActive(false);
    for (int i = 0; i < 2; ++i)
        if (CostEntryRow* spare = CreateRow(parent)) {
            UiExtensions::SetObjectActive(spare->Badge(), false);
            spareRows.emplace_back(spare);
        }
}

eng::Routine BattleCommandEntryList::CreateRowsRoutine() {
    eng::GameObject* parent = content.get();
    for (std::int32_t n = 0; n < kRowCount; ++n) {
        if (CostEntryRow* row = CreateRow(parent)) {
            row->gameObject()->SetActive(false);
            candidateViews.emplace_back(row);
        }
        // Spreads the work out: it yields after rows 0, 5, 10 and so on, so one row is built first
        // and then five at a time.
        if (n % 5 == 0)
            co_yield nullptr;
    }
    // The opening's second step: hidden, with the list cursor and the linked row's cursor.
    if (cursorParent) {
        if (MenuCursor* main = MenuCursor::Create(cursorParent.get(), false)) {
            main->gameObject()->SetActive(false);
            rows.emplace_back(main);
        }
        secondCursor = MenuCursor::Create(cursorParent.get(), false);
        if (secondCursor) {
            secondCursor->gameObject()->SetActive(false);
            // Attached here only if the linked row already exists; FocusLinkedRow attaches the
            // cursor again whenever the row takes the focus.
            if (linkedRow)
                secondCursor->Follow(linkedRow->FirstAnchor());
        }
    }
}

// Takes the row from rowFactory when one is set, else from the named prefab. A failure is logged
// and gives null, which the callers have to expect.
CostEntryRow* BattleCommandEntryList::CreateRow(eng::GameObject* parent) {
    CostEntryRow* row = nullptr;
    if (rowFactory) {
        row = rowFactory(parent);
    } else {
        row = CopyNamedPrefabPart<CostEntryRow>(kPrefabGroup, kRowKey, parent);
    }
    if (row == nullptr) {
        eng::Debug::LogError(
            fmt::format("BattleCommandEntryList: no row from '{}' / '{}'", kPrefabGroup, kRowKey));
        return nullptr;
    }
    // The handler holds a Ref and tests it at each click instead of using a bare this. A row
    // without an entry decides nothing.
    row->BindEntry(
        [self = eng::Ref<BattleCommandEntryList>(this)](const std::shared_ptr<IdPairRecord>& entry) {
            if (self && entry != nullptr)
                self->Decide(entry);
        },
        0);
    return row;
}

// Binds the row a second time so that a click reaches OnLinkedRowClicked. This handler ignores the
// entry, so a linked row that has none can still take the focus.
CostEntryRow* BattleCommandEntryList::CreateLinkedRow(eng::GameObject* parent) {
    CostEntryRow* row = CreateRow(parent);
    if (row != nullptr)
        row->BindEntry(
            [self = eng::Ref<BattleCommandEntryList>(this)](const std::shared_ptr<IdPairRecord>&) {
                if (self)
                    self->OnLinkedRowClicked();
            },
            0);
    return row;
}

// --- rows
// ---------------------------------------------------------------------------------------------------------------

std::shared_ptr<IdPairRecord> BattleCommandEntryList::LinkedEntry() const {
    OwnedCharacter* character = Character();
    if (character == nullptr)
        return nullptr;
    const CharacterListHook* hook = ServiceHub::Instance().Hook<CharacterListHook>();
    // The entry is worked out anew on each call from the character's saved option, which the hook
    // maps to an ability id. Without a hook, or with id 0, there is no linked entry, and that is
    // not logged as an error.
    const std::int32_t optionId = character->GetSaveBlock().SavedIntB;
    const std::int32_t id = hook != nullptr ? hook->LinkedEntryId(optionId) : 0;
    if (id == 0)
        return nullptr;
    const eng::Ref<MasterData>& data = MasterData::Instance();
    const MasterRecord* ability = data ? data->Get<AbilityRecord>(id) : nullptr;
    if (ability == nullptr) {
        eng::Debug::LogError(
            fmt::format("BattleCommandEntryList: the linked entry {} has no ability record", id));
        return nullptr;
    }
    // data needs no test here: an ability was found, so the master data exists. The ability goes
    // in first because the cost and the decision read GetFirst.
    return std::make_shared<IdPairRecord>(ability, data->Get<ContentRecord>(optionId), 0);
}

void BattleCommandEntryList::RefreshRows() {
    if (view && !candidates.empty())
        UiExtensions::SetComponentActive(view->captionLabel.get(), false);
    // Runs over the longer of the two lists. With 20 rows and 23 candidates three rows are added;
    // with 5 candidates the other 15 rows are hidden.
    const std::size_t count = std::max(candidateViews.size(), candidates.size());
    const std::int32_t commandId = slotRecord != nullptr ? slotRecord->GetId() : 0;
    const bool showCost = commandId == 7 || commandId == 17 || commandId == kSharedListCommand;
    for (std::size_t i = 0; i < count; ++i) {
        // A failed CreateRow still takes up a slot as null, which keeps row i paired with
        // candidate i.
        if (i >= candidateViews.size())
            candidateViews.emplace_back(CreateRow(content.get()));
        CostEntryRow* row = candidateViews[i].get();
        if (row == nullptr)
            continue;
        if (i >= candidates.size() || candidates[i] == nullptr) {
            row->gameObject()->SetActive(false);
            continue;
        }
        row->SetEntry(candidates[i], Character(), !showCost);
        row->gameObject()->SetActive(true);
        // CanSelect looks at the row's own entry, so the colour can only be chosen after SetEntry.
        row->SetColor(UiColorTable::Get(CanSelect(row) ? UiColorTable::kNormalText : UiColorTable::kDimmed));
    }
    if (candidates.empty()) {
        for (const eng::Ref<CostEntryRow>& row : candidateViews)
            if (row)
                row->gameObject()->SetActive(false);
        if (view)
            UiExtensions::SetComponentActive(view->captionLabel.get(), true);
    }
    if (CostEntryRow* linked = linkedRow.get()) {
        if (const std::shared_ptr<IdPairRecord> entry = LinkedEntry()) {
            linked->SetEntry(entry, Character(), false);
        } else {
            // Emptied by hand, so the entry of an earlier character or option does not stay on the
            // row.
            linked->entry = nullptr;
            linked->SetEmptyName();
            linked->ShowCost(false);
        }
    }
    // The linked row is filled but kept hidden; EnterLinkedMode is what shows it.
    SetLinkedRowsVisible(false);
}

// Places a cursor on the row its index names and, if asked, scrolls that row into view.
void BattleCommandEntryList::FollowRow(MenuCursor* target, bool scroll, std::int32_t side) {
    if (target == nullptr)
        return;
    std::int32_t active = 0;
    for (const eng::Ref<CostEntryRow>& row : candidateViews)
        if (row && row->gameObject()->activeSelf())
            ++active;
    const std::int32_t index = target->Index();
    // With five active rows, indices 0 to 4 are valid; -1 or 5 hides the cursor instead of moving
    // it.
    if (index < 0 || index >= active || static_cast<std::size_t>(index) >= candidateViews.size()) {
        target->gameObject()->SetActive(false);
        return;
    }
    CostEntryRow* row = candidateViews[static_cast<std::size_t>(index)].get();
    target->gameObject()->SetActive(true);
    target->Follow(row->FirstAnchor());
    if (scroll && scrollList) {
        // Side 0 asks the list how the row lies. The answers 1 and 2 scroll with opposite flags,
        // and any other value leaves the list where it is.
        if (side == 0)
            side = scrollList->GetRowVisibility(row->gameObject());
        if (side == 1)
            scrollList->ScrollToRow(row->gameObject(), false);
        else if (side == 2)
            scrollList->ScrollToRow(row->gameObject(), true);
    }
}

// Moves the list cursor to a position and brings the rest in line: highlight, description and
// cursor memory. It also takes the focus away from the linked row, so only one of the two cursors
// shows.
void BattleCommandEntryList::Assign(MenuCursor* row, std::int32_t position, bool flag) {
    if (row == nullptr)
        return;
    if (secondCursor)
        secondCursor->gameObject()->SetActive(false);
    if (linkedRow)
        linkedRow->SetMark(false);
    linkedFocus = false;
    // FollowRow reads the position from the cursor itself, so the index is set before it is
    // called.
    row->SetIndex(position);
    RefreshRow(row, true, flag);
    FollowRow(row, true, 0);
    HighlightCandidate(position, true);
    const Candidate entry = CandidateAt(position);
    const std::string description = Message(CandidateKey(entry));
    if (view) {
        view->SetShown(!description.empty());
        UiExtensions::SetTextSafe(view->nameLabel.get(), description);
    }
    // Stored at every move, not only on a decision, and under the command's id, so each command
    // keeps its own place. EnterBrowse looks it up under the same key.
    if (OwnedCharacter* character = Character(); character != nullptr && entry != nullptr)
        character->GetCursorMemory().RememberF(slotRecord != nullptr ? slotRecord->GetId() : 0,
                                               CandidateId(entry));
}

// --- states
// -------------------------------------------------------------------------------------------------------------

void BattleCommandEntryList::Show() {
    if (canvasGroup)
        canvasGroup->set_alpha(1.0f);
    if (view)
        view->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
}

// Hides by alpha and by moving the view 10000 units aside; the object is not deactivated. Show has
// to undo both.
void BattleCommandEntryList::Hide() {
    if (canvasGroup)
        canvasGroup->set_alpha(0.0f);
    if (view)
        view->transform()->set_localPosition({kOffScreen, 0.0f, 0.0f});
}

void BattleCommandEntryList::SetLinkedRowsVisible(bool visible) {
    UiExtensions::SetObjectActive(linkedRow ? linkedRow->gameObject() : nullptr, visible);
    for (const eng::Ref<CostEntryRow>& spare : spareRows)
        UiExtensions::SetObjectActive(spare ? spare->gameObject() : nullptr, visible);
}

// Entry into state 1: fills the rows, resets the linked row's focus and places the list cursor. It
// also runs after every SetData.
void BattleCommandEntryList::EnterBrowse() {
    // Has to come before Assign, whose FollowRow counts the active rows to judge whether the index
    // is valid.
    RefreshRows();
    linkedFocus = false;
    currentRow = 0;
    if (secondCursor)
        secondCursor->gameObject()->SetActive(false);
    if (linkedRow)
        linkedRow->SetMark(false);
    for (const eng::Ref<MenuCursor>& row : rows)
        if (row)
            row->gameObject()->SetActive(false);
    if (view) {
        if (linkedMode)
            UiViewUtil::PlayKeyedAnimation(view->firstMark.get(), 0);
        else
            UiViewUtil::Hide(view->firstMark.get());
    }
    // Back to the top first; Assign then scrolls on to a remembered row if that lies further down.
    if (scrollList)
        scrollList->ScrollToIndex(0, 0);
    MenuCursor* main = CurrentCursor();
    if (main != nullptr) {
        std::int32_t index = 0;
        if (ConfigManager::Instance().IsCursorMemoryOn()) {
            if (OwnedCharacter* character = Character()) {
                const auto& memory = character->GetCursorMemory();
                // The lookup uses find, which adds nothing to the map for a command that has no
                // memory yet.
                const auto remembered = const_cast<CharacterCursorMemory&>(memory).MemoryF().find(
                    slotRecord != nullptr ? slotRecord->GetId() : 0);
                if (remembered != const_cast<CharacterCursorMemory&>(memory).MemoryF().end())
                    for (std::size_t i = 0; i < candidates.size(); ++i)
                        if (CandidateId(candidates[i]) == remembered->second) {
                            index = static_cast<std::int32_t>(i);
                            break;
                        }
            }
        }
        main->SetIndex(index);
        if (!candidates.empty()) {
            main->gameObject()->SetActive(true);
            Assign(main, index, false);
            if (view)
                UiExtensions::SetComponentActive(view->captionLabel.get(), false);
        } else if (view) {
            view->SetShown(false);
            UiExtensions::SetComponentActive(view->captionLabel.get(), true);
        }
    }
    cursorRef = main;
    secondCursorRef = secondCursor;
    // The confirm step of this state; RefreshLinkedRow puts DecideLinked in its place for state 4.
    closedAction = [this] { DecideCurrent(); };
}

// Decides the entry under the list cursor. An empty list or a missing cursor decides nothing.
void BattleCommandEntryList::DecideCurrent() {
    MenuCursor* main = CurrentCursor();
    if (candidates.empty() || main == nullptr)
        return;
    Decide(CandidateAt(main->Index()));
}

// Does nothing unless SetData was given kLinkedCommand. The rows are shown first, then state 4
// refreshes the linked row.
void BattleCommandEntryList::EnterLinkedMode() {
    if (!linkedMode)
        return;
    SetLinkedRowsVisible(true);
    if (view) {
        UiExtensions::SetComponentActive(view->captionLabel.get(), false);
        UiExtensions::SetComponentActive(view->firstMark.get(), false);
    }
    states().ChangeState(4);
}

void BattleCommandEntryList::RefreshLinkedRow() {
    if (scrollList)
        scrollList->ScrollToIndex(0, 0);
    if (CostEntryRow* linked = linkedRow.get()) {
        const std::shared_ptr<IdPairRecord> entry = LinkedEntry();
        OwnedCharacter* character = Character();
        // A command mark on the character bars the linked row even when the MP and the command
        // rules would allow it.
        const bool marked =
            character != nullptr && BattleManager::Instance().GetCommandMark(character->GetCharacterId());
        linkedUsable_ = entry != nullptr && !marked && CanUse(entry.get());
        linked->usable = linkedUsable_;
        linked->SetColor(
            UiColorTable::Get(linkedUsable_ ? UiColorTable::kNormalText : UiColorTable::kDimmed));
    }
    closedAction = [this] { DecideLinked(); };
}

void BattleCommandEntryList::FocusLinkedRow() {
    if (secondCursor && linkedRow)
        secondCursor->Follow(linkedRow->FirstAnchor());
    const std::shared_ptr<IdPairRecord> entry = LinkedEntry();
    const std::string description = Message(CandidateKey(entry));
    if (view) {
        view->SetShown(!description.empty());
        UiExtensions::SetTextSafe(view->nameLabel.get(), description);
    }
    if (linkedRow)
        linkedRow->SetMark(true);
    // Position -1 belongs to no candidate, so no list entry is highlighted while the linked row
    // has the focus.
    HighlightCandidate(-1, false);
}

// Hands the linked ability to the callback if it may be used, else only plays the cursor sound.
void BattleCommandEntryList::CheckLinked() {
    const std::shared_ptr<IdPairRecord> entry = LinkedEntry();
    OwnedCharacter* character = Character();
    const bool marked =
        character != nullptr && BattleManager::Instance().GetCommandMark(character->GetCharacterId());
    // The mark, the MP and the entry are tested again because they can change after state 4 was
    // entered. linkedUsable_ must hold too, so a row dimmed on entry stays refused until the next
    // refresh.
    if (linkedUsable_ && entry != nullptr && !marked && CanUse(entry.get())) {
        chosenValues = {entry->GetFirst()};
        if (decided_)
            decided_(chosenValues);
        Play(CommonSe::Confirm);
        return;
    }
    Play(CommonSe::Cursor);
}

// Works in two steps: the first click only moves the focus here, and a second one while
// linkedFocus is still set decides. Assign clears the flag, so going back to the list starts the
// two steps over.
void BattleCommandEntryList::OnLinkedRowClicked() {
    if (secondCursor)
        secondCursor->gameObject()->SetActive(true);
    for (const eng::Ref<MenuCursor>& row : rows)
        if (row) {
            // Index -1 keeps the list cursor off the rows, since FollowRow hides a cursor with a
            // negative index.
            row->SetIndex(-1);
            row->gameObject()->SetActive(false);
        }
    FocusLinkedRow();
    if (!linkedFocus) {
        linkedFocus = true;
        Play(CommonSe::Confirm);
        return;
    }
    CheckLinked();
}

void BattleCommandEntryList::DecideLinked() {
    // The active cursor tells which part a confirm is meant for. On the linked row it takes the
    // same two steps as a click; otherwise the list entry is decided.
    if (secondCursor && secondCursor->gameObject()->activeSelf()) {
        const bool wasFocused = linkedFocus;
        linkedFocus = true;
        if (!wasFocused)
            Play(CommonSe::Confirm);
        else
            CheckLinked();
        return;
    }
    DecideCurrent();
}

// --- description lines
// --------------------------------------------------------------------------------------------------

void BattleCommandEntryList::SetDescription(const std::string& text) {
    // Splits the text at line breaks and shows the first line. Text without a break, even empty
    // text, still gives one line, so front() below is valid; "a\nb" gives two.
    descriptionLines.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        descriptionLines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    lineIndex = 0;
    if (view)
        UiExtensions::SetTextSafe(view->nameLabel.get(), descriptionLines.front());
    if (isActiveAndEnabled()) {
        // The running routine is stopped first, or two of them would advance lineIndex together.
        // While the list is inactive, only the first line is shown and no routine starts.
        StopCoroutine(lineRoutine);
        lineRoutine = StartCoroutine(LineRoutine());
    }
}

eng::Routine BattleCommandEntryList::LineRoutine() {
    while (!descriptionLines.empty()) {
        co_yield eng::WaitForSeconds{kLineInterval};
        // Wraps round: three lines show as 0, 1, 2, 0.
        lineIndex = (lineIndex + 1) % static_cast<std::int32_t>(descriptionLines.size());
        const std::string& line = descriptionLines[static_cast<std::size_t>(lineIndex)];
        // An empty line is not written, so the line before it stays up for another interval.
        if (!line.empty() && view)
            UiExtensions::SetTextSafe(view->nameLabel.get(), line);
    }
}

}  // namespace game
