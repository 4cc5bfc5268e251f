/*
 * Shows a unit's entries for one category in a pooled, scrolling list, with a separate extra row
 * reached from the top of it, and hands the chosen record to a callback. Open gathers the entries,
 * binds the extra row, fills the rows and enters state 1; Tick then runs state 1 for the list or
 * state 4 for the extra row, and Close enters state 0, which hides the window. Setup must run
 * before Open, because the state handlers use both cursors without a test. Row, entry and cursor
 * share one index: the row at a place shows the entry at that place.
 */
#include "game/menu/lists/BattleEntryListWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/EntryListRule.h"
#include "game/data/hooks/ExtraEntryRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCommandUser.h"
#include "game/state/party/CharacterLearning.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"

namespace game::lists {

namespace {

// The category whose list holds the extra row, the one that lists it too, and those that show costs.
constexpr std::int32_t kExtraCategory = 7;
constexpr std::int32_t kAliasCategory = 31;

// Gives an empty string for an empty key or when there is no message table, which
// ShowEntryDescription takes as having no text.
std::string Message(const std::string& key) {
    return MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->Get(key, true)
                                                       : std::string();
}

// A missing entry and an entry without a first record both read as 0. SelectCursor stores this id
// in the cursor memory and EnterList looks it up again.
std::int32_t FirstId(const BattleEntryListWindow::EntryPtr& entry) {
    return entry != nullptr && entry->GetFirst() != nullptr ? entry->GetFirst()->GetId() : 0;
}

}  // namespace

// --- the row ------------------------------------------------------------------------------------------

void EntryRowWidget::SetData(const std::shared_ptr<IdPairRecord>& entry, const OwnedCharacter* /*character*/,
                             bool showCost) {
    // The row keeps the entry because RecolourRows later asks it whether the row can be used. The
    // value text is written even when showCost is off; the flag only decides whether it is seen.
    entry_ = entry;
    const MasterRecord* first = entry != nullptr ? entry->GetFirst() : nullptr;
    UiExtensions::SetTextSafe(nameText.get(),
                              first != nullptr ? Message(first->GetString(0)) : std::string());
    UiExtensions::SetTextSafe(valueText.get(),
                              entry != nullptr ? std::to_string(entry->GetValue()) : std::string());
    SetValuePartsVisible(showCost);
}

// Dropping the entry matters as much as the placeholder name, since the row would otherwise go on
// answering for its former entry.
void EntryRowWidget::Clear() {
    entry_ = nullptr;
    UiExtensions::SetTextSafe(nameText.get(), Message(MessageKeys::At(MessageKeys::EmptyEntryName)));
    SetValuePartsVisible(false);
}

void EntryRowWidget::SetValuePartsVisible(bool on) {
    UiExtensions::SetComponentActive(valueText.get(), on);
}

// Overwrites whatever colour the texts had, the dimmed one included, so RecolourRows calls it only
// for rows that can be used.
void EntryRowWidget::SetHighlighted(bool on) {
    SetTextColor(UiColorTable::Get(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

void EntryRowWidget::SetTextColor(std::uint32_t packed) {
    UiExtensions::SetColorSafe(nameText.get(), UiColorTable::Unpack(packed));
    UiExtensions::SetColorSafe(valueText.get(), UiColorTable::Unpack(packed));
}

// --- the window ---------------------------------------------------------------------------------------

void BattleEntryListWindow::PlaySe(std::int32_t id) {
    PlayMenuSe(id);
}

void BattleEntryListWindow::Setup() {
    // Showing the window is the exit step of the closed state, so leaving state 0 makes it visible
    // without Open having to do it.
    states_.AddState(
        0, [this] { Hide(); }, nullptr, [this] { Show(); });
    // States 1 and 4 have no exit step. EnterList and EnterExtra therefore each switch off the
    // other's panel and cursor themselves.
    states_.AddState(
        1, [this] { EnterList(); }, [this] { UpdateState(true); });
    states_.AddState(
        4, [this] { EnterExtra(); }, [this] { UpdateState(false); });
    cursor_ = MenuCursor::Create(RowParent(), false);
    cursor_->gameObject()->SetActive(false);
    eng::GameObject* anchor = extraRow ? extraRow->cursorAnchor.get() : nullptr;
    // Without an anchor on the extra row the window's own object carries this cursor, so it exists
    // in either case and the state handlers can use it untested.
    extraCursor_ = MenuCursor::Create(anchor != nullptr ? anchor : gameObject(), false);
    extraCursor_->gameObject()->SetActive(false);
    if (extraRow) {
        extraRow->clickTarget.SetIntValue(0);
        extraRow->clickTarget.onClick = [this](std::int32_t index) { OnExtraRowClicked(index); };
    }
    // The scroll list's cursor watcher shows and hides the list cursor with itself.
    if (cursorWatcher) {
        cursorWatcher->Bind(cursor_->gameObject());
        // The action holds its own reference to the cursor instead of the window pointer, and
        // tests it on each call.
        cursorWatcher->visibilityAction = [cursor = eng::Ref<MenuCursor>(cursor_)](bool shown) {
            if (cursor)
                cursor->gameObject()->SetActive(shown);
        };
    }
    // The pool fills in the background, a row a frame, while the window waits closed.
    if (poolRows && isActiveAndEnabled())
        StartCoroutine(CreateRowsRoutine());
}

// Only the alpha changes here and in Hide. The object stays active, so the routine that fills the
// row pool goes on while the window is closed.
void BattleEntryListWindow::Show() {
    if (canvasGroup)
        canvasGroup->set_alpha(1.0f);
}

void BattleEntryListWindow::Hide() {
    if (canvasGroup)
        canvasGroup->set_alpha(0.0f);
}

// The actor's character is kept as a plain pointer and read on later ticks, so it must stay alive
// while the window is in use. A null actor or category still opens the window, with an empty list.
void BattleEntryListWindow::Open(BattleUnit* actor, const MasterRecord* category,
                                 std::function<void(const RecordList&)> decided,
                                 std::function<void()> cancelled) {
    UiExtensions::SetObjectActive(root.get(), true);
    actor_ = actor;
    character_ = actor != nullptr ? actor->GetCharacter() : nullptr;
    onDecide = std::move(decided);
    onCancel = std::move(cancelled);
    entries_.clear();
    category_ = category;
    // The alias is resolved before anything reads category_, so a window opened with 31 gathers,
    // judges and remembers its entries as category 7. If that record is missing, category_ stays
    // null and the list is empty.
    if (category != nullptr && category->GetId() == kAliasCategory) {
        category_ = BattleMenuRules::Current().command(kExtraCategory);
        if (category_ == nullptr)
            eng::Debug::LogError(
                fmt::format("BattleEntryListWindow: category {} lists category {}, which has no record",
                            kAliasCategory, kExtraCategory));
    }
    entries_ = GatherEntries();
    extraMode_ = category_ != nullptr && category_->GetId() == kExtraCategory;
    BindExtraRow();
    // The rows are filled before the state changes, because EnterList places the cursor on them.
    BuildRows();
    states_.ChangeState(1);
    if (BattleMenuRules::Current().hintRule()) {
        // Only the first entry decides: its first record must hold kHintValue in column 4. An
        // empty list gives no hint.
        hintPending_ = !entries_.empty() && entries_.front() != nullptr &&
                       MasterRecord::IntOrZero(entries_.front()->GetFirst(), 4) == kHintValue;
        if (hintPending_)
            StartHint();
    }
}

// Asks the rule anew on each call, by the character's kind; 0 means there is no extra entry.
std::int32_t BattleEntryListWindow::ExtraEntryId() const {
    if (character_ == nullptr)
        return 0;
    return ServiceHub::Instance().GetSideHook<ExtraEntryRule>().GetExtraEntryId(
        BattleMenuRules::Current().kindId(*character_));
}

// Clears the old entry first, so nothing of the previous character remains when the new one has
// none. The row object is switched on in each case, showing the placeholder if need be; whether it
// is seen depends on the panel that EnterExtra and EnterList switch.
void BattleEntryListWindow::BindExtraRow() {
    extraEntry_ = nullptr;
    if (!extraRow)
        return;
    const std::int32_t id = ExtraEntryId();
    const MasterRecord* record = id != 0 ? BattleMenuRules::Current().extraEntry(id) : nullptr;
    if (id != 0 && record == nullptr)
        eng::Debug::LogError(fmt::format("BattleEntryListWindow: extra entry {} has no record", id));
    if (record != nullptr) {
        // The kind's own record is not kept by the character: the pair holds the entry alone.
        extraEntry_ = std::make_shared<IdPairRecord>(record, nullptr, 0);
        extraRow->SetData(extraEntry_, character_, true);
    } else {
        extraRow->Clear();
    }
    extraRow->gameObject()->SetActive(true);
}

// Needs a record, enough MP and the command check to pass. An MP equal to the cost is enough: with
// a cost of 10, 10 passes and 9 fails. testMark adds the command mark test, which RefreshExtraRow
// asks for and DecideExtra leaves out.
bool BattleEntryListWindow::ExtraEntryUsable(const MasterRecord* record, bool testMark) const {
    if (record == nullptr || character_ == nullptr)
        return false;
    const std::int32_t cost =
        VariantImplSelector::GetDisplayValue(character_, RecordValueSelector::GetValue(record));
    if (testMark && BattleManager::Instance().GetCommandMark(character_->GetCharacterId()))
        return false;
    PartyMemberStatus* parameters = character_->GetParameters();
    if (parameters == nullptr || parameters->GetCurrentMp() < cost)
        return false;
    return BattleUtility::CanExecuteCommand(*parameters, record, category_);
}

void BattleEntryListWindow::RefreshExtraRow() {
    if (!extraCursor_ || !extraRow)
        return;
    ShowEntryDescription(extraEntry_);
    const MasterRecord* record =
        ExtraEntryId() != 0 && extraEntry_ != nullptr ? extraEntry_->GetFirst() : nullptr;
    // The answer is stored on the row, and DecideExtra reads it later together with a second
    // check.
    extraRow->usable = ExtraEntryUsable(record, true);
    FollowExtraRow();
    extraRow->SetHighlighted(true);
}

void BattleEntryListWindow::FollowExtraRow() {
    if (extraCursor_ && extraRow && extraRow->cursorAnchor)
        extraCursor_->Follow(extraRow->cursorAnchor.get());
    UpdateScrollArrows();
}

void BattleEntryListWindow::StartHint() {
    if (MenuWindowHost::HasInstance())
        MenuWindowHost::Instance()->ShowMatchingItems(entries_);
    // An inactive object cannot run a coroutine, so the hint is switched on directly, without the
    // timer.
    if (!isActiveAndEnabled()) {
        UiExtensions::SetComponentActive(hint.get(), true);
        return;
    }
    // An earlier timer is stopped first; left running, it would hide the new hint before its own
    // time was up.
    if (hintRunning_)
        StopCoroutine(hintRoutine_);
    hintRoutine_ = StartCoroutine(ShowHint());
    hintRunning_ = true;
}

eng::Routine BattleEntryListWindow::ShowHint() {
    UiExtensions::SetComponentActive(hint.get(), true);
    co_yield eng::WaitForSeconds{kHintSeconds};
    UiExtensions::SetComponentActive(hint.get(), false);
    hintRunning_ = false;
}

// Characters with a list of their own take it from the rule and skip the learning data. Without a
// character or a category the result is empty.
BattleEntryListWindow::EntryList BattleEntryListWindow::GatherEntries() const {
    if (character_ == nullptr || category_ == nullptr)
        return {};
    const EntryListRule& rule = ServiceHub::Instance().GetSideHook<EntryListRule>();
    if (rule.HasOwnList(character_->GetCharacterId()))
        return rule.GetOwnList(category_);
    // The cached list (refreshed from the query, its complete entries) or the query's evaluation.
    return CharacterLearning::CompleteEntries(*character_, category_);
}

bool BattleEntryListWindow::CanUse(const EntryPtr& entry) const {
    return CharacterCommandUser::CanSelectEntry(character_, category_, entry.get(), false);
}

// Entries and callbacks are kept on closing and replaced by the next Open.
void BattleEntryListWindow::Close() {
    states_.ChangeState(0);
}

void BattleEntryListWindow::Tick() {
    states_.Update();
}

// Fills the pool from the front and hides the surplus. With 5 entries and 8 rows, rows 0 to 4 are
// shown and 5 to 7 hidden; with 12 entries and 8 rows, 4 more are made.
void BattleEntryListWindow::BuildRows() {
    if (entries_.empty()) {
        for (const auto& row : rows_)
            if (row)
                row->gameObject()->SetActive(false);
        UiExtensions::SetComponentActive(emptyIndicator.get(), true);
        return;
    }
    UiExtensions::SetComponentActive(emptyIndicator.get(), false);
    const bool showCost = category_ != nullptr &&
                          (category_->GetId() == 7 || category_->GetId() == 17 || category_->GetId() == 31);
    for (std::size_t i = 0; i < std::max(entries_.size(), rows_.size()); ++i) {
        // The index rises by one at a time, so a single new row is enough to make rows_[i] valid.
        if (i >= rows_.size() && MakeRow() == nullptr)
            return;
        EntryRowWidget* row = rows_[i].get();
        const bool shown = i < entries_.size();
        if (shown)
            row->SetData(entries_[i], character_, showCost);
        UiExtensions::SetObjectActive(row->gameObject(), shown);
    }
    // The shown rows are the front part of the pool, so these numbers match the places in
    // entries_, and a click value can be compared directly with the cursor index.
    std::int32_t counter = 0;
    for (const auto& row : rows_)
        if (row && row->gameObject()->activeSelf())
            row->clickTarget.SetIntValue(counter++);
}

EntryRowWidget* BattleEntryListWindow::MakeRow() {
    EntryRowWidget* made = nullptr;
    eng::GameObject* parent = RowParent();
    if (rowMaker) {
        made = rowMaker(parent);
    } else if (eng::GameObject* copy = CopyNamedPrefab(kRowGroup, kRowKey, parent)) {
        made = copy->GetComponent<EntryRowWidget>();
    }
    if (made == nullptr) {
        eng::Debug::LogError("BattleEntryListWindow: the entry row prefab gave no row");
        return nullptr;
    }
    // The click handler is attached once, when the row is made, and reads the window's current
    // entries, so refilling the row does not need a new one.
    made->clickTarget.onClick = [this](std::int32_t index) { OnRowClicked(index); };
    // A new row starts hidden so that one made by the background routine does not show up behind
    // an open list or count in ActiveRowCount.
    made->gameObject()->SetActive(false);
    rows_.emplace_back(made);
    return made;
}

eng::Routine BattleEntryListWindow::CreateRowsRoutine() {
    // Rows the list made meanwhile count towards the pool; a row that cannot be made ends the routine.
    while (rows_.size() < static_cast<std::size_t>(kPooledRows)) {
        if (MakeRow() == nullptr)
            co_return;
        co_yield nullptr;
    }
}

// The row parent set on the window comes first, then the scroll list's content, then the window
// itself, so the result is never null for want of a setting.
eng::GameObject* BattleEntryListWindow::RowParent() {
    if (rowParent)
        return rowParent.get();
    if (scrollList && scrollList->content)
        return scrollList->content->gameObject();
    return gameObject();
}

std::int32_t BattleEntryListWindow::ActiveRowCount() const {
    return static_cast<std::int32_t>(std::count_if(
        rows_.begin(), rows_.end(), [](const auto& row) { return row && row->gameObject()->activeSelf(); }));
}

void BattleEntryListWindow::EnterList() {
    UiExtensions::SetComponentActive(extraPanel.get(), false);
    UiExtensions::SetObjectActive(listPanel.get(), true);
    extraCursor_->gameObject()->SetActive(false);
    // The delay starts over so that the press that led here is not read as a decide in the list.
    inputDelay_ = 0.0f;
    cursor_->gameObject()->SetActive(false);
    // A vertical position of 1 is the top of the scroll area; SelectCursor below scrolls on from
    // there if the remembered row is further down.
    if (scrollList && scrollList->scrollRect)
        scrollList->scrollRect->set_verticalNormalizedPosition(1.0f);
    std::int32_t index = 0;
    if (!rows_.empty() && character_ != nullptr && category_ != nullptr &&
        BattleMenuRules::Current().cursorMemoryOn()) {
        // The memory maps a category id to the id of an entry's first record, not to a place, so
        // it survives a changed list. If category 7 holds 42 and the fourth entry has id 42, the
        // index is 3; an id no longer listed leaves it at 0.
        auto& memory = character_->GetCursorMemory().ListSelections();
        if (const auto found = memory.find(category_->GetId()); found != memory.end())
            for (std::size_t i = 0; i < entries_.size(); ++i)
                if (FirstId(entries_[i]) == found->second) {
                    index = static_cast<std::int32_t>(i);
                    break;
                }
    }
    cursor_->SetIndex(index);
    if (!rows_.empty()) {
        cursor_->gameObject()->SetActive(true);
        SelectCursor();
    }
    // This comes after SelectCursor, which can run on a hidden pooled row while the list is empty
    // and would leave the former description standing.
    if (entries_.empty()) {
        UiExtensions::SetComponentActive(emptyIndicator.get(), true);
        UiExtensions::SetTextSafe(descriptionText.get(), "");
        UiExtensions::SetObjectActive(noDescriptionMark.get(), true);
    } else {
        UiExtensions::SetComponentActive(emptyIndicator.get(), false);
    }
    UiExtensions::SetObjectActive(descriptionPanel.get(), true);
}

void BattleEntryListWindow::EnterExtra() {
    UiExtensions::SetComponentActive(extraPanel.get(), true);
    UiExtensions::SetObjectActive(listPanel.get(), false);
    extraCursor_->gameObject()->SetActive(true);
    inputDelay_ = 0.0f;
    cursor_->gameObject()->SetActive(false);
    UiExtensions::SetObjectActive(descriptionPanel.get(), true);
    UiExtensions::SetComponentActive(emptyIndicator.get(), false);
    RefreshExtraRow();
}

// Both open states share this input path, and the flag picks the list or the extra row. After the
// delay a move is handled first, then decide, then cancel, then button 2.
void BattleEntryListWindow::UpdateState(bool list) {
    // Input is dropped altogether until the delay has passed, key repeat included.
    if (inputDelay_ <= kInputDelay) {
        inputDelay_ += FrameDelta();
        return;
    }
    float start = RepeatTimer::kStartInterval;
    // A fresh press resets the repeat and starts it at 0, so the move happens in this frame.
    if (AnyDirectionPressed() || IsPressed(10) || IsPressed(11)) {
        repeat_.Reset();
        start = 0.0f;
    }
    repeat_.Tick([this, list] { list ? OnListRepeat() : OnExtraRepeat(); }, start, RepeatTimer::kShrinkStep,
                 RepeatTimer::kFloor);
    if (IsPressed(0)) {
        list ? DecideList() : DecideExtra();
        return;
    }
    if (IsPressed(1)) {
        // The window does not close itself on cancel; that is left to the owner's callback. The
        // callback runs from a copy, so it may replace onCancel while running.
        if (const auto callback = onCancel)
            callback();
        PlaySe(CommonSe::Cancel);
        return;
    }
    if (IsPressed(2) && BattleMenuRules::Current().hintRule() && hintPending_ &&
        MenuWindowHost::HasInstance() && !MenuWindowHost::Instance()->IsLocked())
        MenuWindowHost::Instance()->SetLocked(true);
}

void BattleEntryListWindow::OnListRepeat() {
    const std::int32_t n = ActiveRowCount();
    // With no entries there is no row to move over, and the only move left is up to the extra row.
    if (entries_.empty()) {
        if (IsHeld(4) && extraMode_) {
            states_.ChangeState(4);
            PlaySe(CommonSe::Confirm);
        }
        return;
    }
    const auto none = [](std::int32_t) {};
    const std::int32_t before = cursor_->Index();
    if (IsHeld(4)) {
        cursor_->PageUp(none, n, kLineStep, false, false);
        // An index that PageUp leaves unchanged means the cursor was already on the top line, so
        // the move goes on to the extra row. Outside extra mode the cursor stays where it is.
        if (cursor_->Index() == before && extraMode_) {
            states_.ChangeState(4);
        } else {
            SelectCursor();
        }
    } else if (IsHeld(5)) {
        cursor_->PageDown(none, n, kLineStep, false, false);
        SelectCursor();
    } else if (IsHeld(6)) {
        cursor_->Prev(none, n, false);
        SelectCursor();
    } else if (IsHeld(7)) {
        cursor_->Next(none, n, false);
        SelectCursor();
    } else if (IsHeld(10)) {
        cursor_->PageUp(none, n, kPageStep, true, false);
        AdjustPage(n);
    } else if (IsHeld(11)) {
        cursor_->PageDown(none, n, kPageStep, true, false);
        AdjustPage(n);
    } else {
        return;
    }
    PlaySe(CommonSe::Confirm);
}

// Tries to move the list cursor up a line to learn whether it is on the top one. If the index
// stays the same, the list is entered; otherwise the extra row is kept and refreshed.
void BattleEntryListWindow::OnExtraRepeat() {
    if (!IsHeld(5))
        return;
    const std::int32_t before = cursor_->Index();
    cursor_->PageUp([](std::int32_t) {}, ActiveRowCount(), kLineStep, false, false);
    if (cursor_->Index() == before)
        states_.ChangeState(1);
    else
        RefreshExtraRow();
    PlaySe(CommonSe::Confirm);
}

// Pulls the index back so that a full page still fits behind it, then makes it even, so it is the
// first of a pair. If the page step were 10, index 20 of 25 rows would become 15 and then 14; with
// 10 rows or fewer it would become 0.
void BattleEntryListWindow::AdjustPage(std::int32_t count) {
    std::int32_t index = cursor_->Index();
    if (index + kPageStep > count)
        index = count <= kPageStep ? 0 : count - kPageStep;
    if (index % 2 != 0)
        index -= 1;
    cursor_->SetIndex(index);
    SelectCursor(1);
}

// Has to follow each change of the list cursor's index, since the picture, scroll position,
// arrows, description, colours and memory are brought up to date here.
void BattleEntryListWindow::SelectCursor(std::int32_t side) {
    const std::int32_t index = cursor_->Index();
    if (index >= 0 && static_cast<std::size_t>(index) < rows_.size() &&
        rows_[static_cast<std::size_t>(index)]) {
        EntryRowWidget* row = rows_[static_cast<std::size_t>(index)].get();
        if (eng::GameObject* anchor = row->cursorAnchor.get())
            cursor_->Follow(anchor);
        ScrollRowIntoView(scrollList.get(), row->gameObject(), side);
    } else {
        // An index without a row hides the cursor, so it does not stay on the row it last
        // followed.
        cursor_->gameObject()->SetActive(false);
    }
    UpdateScrollArrows();
    ShowDescription(index);
    RecolourRows(index);
    if (character_ != nullptr && category_ != nullptr && index >= 0 &&
        static_cast<std::size_t>(index) < entries_.size())
        character_->GetCursorMemory().ListSelections()[category_->GetId()] =
            FirstId(entries_[static_cast<std::size_t>(index)]);
}

// An index outside the pool clears the text and the mark. A pooled row without an entry leaves
// both as they are.
void BattleEntryListWindow::ShowDescription(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size()) {
        UiExtensions::SetTextSafe(descriptionText.get(), "");
        UiExtensions::SetObjectActive(noDescriptionMark.get(), false);
        return;
    }
    if (static_cast<std::size_t>(index) >= entries_.size())
        return;
    ShowEntryDescription(entries_[static_cast<std::size_t>(index)]);
}

void BattleEntryListWindow::ShowEntryDescription(const EntryPtr& entry) {
    const std::string text = entry != nullptr ? Message(entry->GetSecondDescriptionKey()) : std::string();
    // An empty text stands for a null entry, a missing key or an absent message table, and each of
    // them shows the mark instead.
    if (!text.empty()) {
        UiExtensions::SetObjectActive(descriptionPanel.get(), true);
        UiExtensions::SetObjectActive(noDescriptionMark.get(), false);
        SetDescriptionLines(text);
    } else {
        UiExtensions::SetTextSafe(descriptionText.get(), "");
        UiExtensions::SetObjectActive(noDescriptionMark.get(), true);
    }
}

void BattleEntryListWindow::SetDescriptionLines(const std::string& text) {
    lines_.ShowOn(*this, text, kLineSeconds, [this](const std::string& line) {
        UiExtensions::SetTextSafe(descriptionText.get(), line);
    });
}

// A row that cannot be used stays dimmed even under the cursor. Usability is asked again here, so
// colours are as recent as the last cursor move, not the last frame.
void BattleEntryListWindow::RecolourRows(std::int32_t index) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        EntryRowWidget* row = rows_[i].get();
        if (row == nullptr)
            continue;
        if (CanUse(row->entry()))
            row->SetHighlighted(static_cast<std::int32_t>(i) == index);
        else
            row->SetTextColor(UiColorTable::Get(UiColorTable::kDimmed));
    }
}

// The result is emptied first, so a refused decide does not leave the previous choice in it.
void BattleEntryListWindow::DecideList() {
    result_.clear();
    const std::int32_t index = cursor_->Index();
    // A place past the entries decides nothing: refused.
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) {
        PlaySe(CommonSe::Cursor);
        return;
    }
    const EntryPtr& entry = entries_[static_cast<std::size_t>(index)];
    // The check is made again at the moment of deciding, because the row's colour may be older
    // than the character's present state.
    if (!CanUse(entry)) {
        PlaySe(CommonSe::Cursor);
        return;
    }
    result_.push_back(entry->GetFirst());
    // The entry is not read after this call, as a callback that opens the window again clears
    // entries_ and ends the reference.
    if (const auto callback = onDecide)
        callback(result_);
    PlaySe(CommonSe::Confirm);
}

void BattleEntryListWindow::DecideExtra() {
    result_.clear();
    const MasterRecord* record =
        ExtraEntryId() != 0 && extraEntry_ != nullptr ? extraEntry_->GetFirst() : nullptr;
    // The stored flag carries the command mark test from the last refresh, and the second check
    // reads MP and the command rules as they are now. Both have to pass.
    if (extraRow && extraRow->usable && ExtraEntryUsable(record, false)) {
        result_.push_back(record);
        if (const auto callback = onDecide)
            callback(result_);
        PlaySe(CommonSe::Confirm);
        return;
    }
    PlaySe(CommonSe::Cursor);
}

void BattleEntryListWindow::OnExtraRowClicked(std::int32_t index) {
    // The extra row's click value is fixed at 0 in Setup, so a click decides at once whenever this
    // cursor's index is 0.
    if (index == extraCursor_->Index()) {
        DecideExtra();
        return;
    }
    PlaySe(CommonSe::Confirm);
    extraCursor_->SetIndex(index);
    FollowExtraRow();
    RefreshExtraRow();
}

void BattleEntryListWindow::OnRowClicked(std::int32_t index) {
    // As with the command rows, the first click moves the cursor and a click on the row under it
    // decides.
    if (index == cursor_->Index()) {
        if (index >= 0 && static_cast<std::size_t>(index) < rows_.size() &&
            rows_[static_cast<std::size_t>(index)] &&
            rows_[static_cast<std::size_t>(index)]->isActiveAndEnabled())
            DecideList();
        else
            PlaySe(CommonSe::Cursor);
        return;
    }
    PlaySe(CommonSe::Confirm);
    cursor_->SetIndex(index);
    SelectCursor();
}

// The scroll position sets both arrows first, and the states then override it. In extra mode the
// up arrow stays on even at the top of the list, because the extra row can still be reached; on
// the extra row only the down arrow shows.
void BattleEntryListWindow::UpdateScrollArrows() {
    ShowScrollMarks(scrollList.get(), upArrow.get(), downArrow.get());
    if (states_.CurrentKey() == 1 && extraMode_) {
        ShowScrollMark(upArrow.get(), true, 0);
    } else if (states_.CurrentKey() == 4) {
        ShowScrollMark(upArrow.get(), false, 0);
        ShowScrollMark(downArrow.get(), true, 1);
    }
}

}  // namespace game::lists
