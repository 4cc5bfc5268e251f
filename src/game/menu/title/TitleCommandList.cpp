/*
 * Builds the title menu's command rows and moves a cursor over those on show. Build fills rows_
 * and makes the cursor mark; after a group is switched, RebuildVisibleRows has to run, because
 * cursor indexes count positions in shownRows_, not in rows_. UpdateInput recolours the rows and
 * turns input into moves, decide or cancel, while clicks arrive through OnRowClicked. Both routes
 * hand the chosen row's command to decideAction.
 */
#include "game/menu/title/TitleCommandList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/title/TitlePrefabCopies.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SystemDataStore.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::title {

namespace {
constexpr std::uint32_t kShadowGrey = UiColorTable::Pack(178, 178, 178, 255);
constexpr std::uint32_t kShadowBlack = UiColorTable::Pack(0, 0, 0, 255);

// Without an input manager nothing counts as pressed, so the list simply stays idle.
bool TitleCommandListPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool TitleCommandListHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

bool IsScreenRevealed() {
    // No fader counts as revealed; otherwise a scene without one would never accept input in
    // UpdateInput.
    return !UiFader::HasInstance() || UiFader::Instance()->IsRevealedAfterFade();
}

// --- rows -----------------------------------------------------------------------------------------------

eng::GameObject* TitleCommandRow::rootObject() const {
    // A row without a separate root stands in with its own object, so the cursor mark always has
    // something to attach to.
    return root ? root.get() : gameObject();
}

void TitleCommandRow::SetLabelColour(std::int32_t entry) {
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(entry));
}

void TitleCommandRow::Setup(const TitleCommandRecord& record) {
    selected_ = false;
    // Must come before the label and the root are set up, because Reset hides both and the lines
    // below turn them on again.
    Reset();
    record_ = record;
    command_ = record.command;
    SetLabel(record.label);
    UiExtensions::SetObjectActive(rootObject(), true);
}

void TitleCommandRow::Reset() {
    UiExtensions::SetObjectActive(root.get(), false);
    UiExtensions::SetComponentActive(label.get(), false);
    SetLabelColour(UiColorTable::kBlack);
    SetShadowColour(kShadowGrey);
    SetSelected(false);
}

void TitleCommandRow::SetEnabled(bool value) {
    enabled_ = value;
    // Repaints at once, whatever the selection; an enabled row under the cursor gets its highlight
    // back at the next RefreshColours.
    SetLabelColour(value ? UiColorTable::kBlack : UiColorTable::kDimmed);
}

// Paints the label only and leaves selected_ alone, so it also works when the selection has not
// changed.
void TitleCommandRow::SetHighlighted(bool on) {
    SetLabelColour(on ? UiColorTable::kHighlight : UiColorTable::kBlack);
}

void TitleCommandRow::SetSelected(bool on) {
    // The label is repainted only on a change, so clearing an unselected, disabled row keeps its
    // dimmed colour. The shadow is set every time.
    if (on != selected_) {
        SetLabelColour(on ? UiColorTable::kHighlight : UiColorTable::kBlack);
        selected_ = on;
    }
    SetShadowColour(on ? kShadowBlack : kShadowGrey);
}

void TitleCommandRow::SetLabel(const std::string& text) {
    UiExtensions::SetComponentActive(label.get(), true);
    UiExtensions::SetTextSafe(label.get(), text);
}

void TitleCommandRow::SetShadowColour(std::uint32_t packed) {
    if (shadow)
        shadow->set_effectColor(UiColorTable::Unpack(packed));
}

// --- the list -------------------------------------------------------------------------------------------

TitleCommandRow* TitleCommandList::CreateRow(eng::GameObject* container, const TitleCommandRecord& record) {
    TitleCommandRow* row = nullptr;
    // A rowMaker, when set, replaces the prefab lookup entirely. Either way the new row is set up
    // from the record below, and a null result means that no row could be made.
    if (rowMaker) {
        row = rowMaker(container);
    } else {
        const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(kRowGroup, kRowKey);
        const eng::GameObject* prefab =
            name.empty() || !AssetLoader::HasInstance()
                ? nullptr
                : AssetLoader::Instance()->GetByName<eng::GameObject>(kRowGroup, name);
        if (prefab != nullptr) {
            eng::GameObject* instance =
                CopyTitlePrefab(prefab, container != nullptr ? container->transform() : nullptr);
            row = instance->GetComponent<TitleCommandRow>();
        }
    }
    if (row != nullptr)
        row->Setup(record);
    return row;
}

void TitleCommandList::Build(const std::vector<TitleCommandRecord>& records) {
    rows_.clear();
    for (const TitleCommandRecord& record : records) {
        const auto group = static_cast<std::size_t>(GroupOf(record.command));
        // Records whose row could not be made are skipped, so positions in rows_ need not match
        // positions in records.
        if (TitleCommandRow* row = CreateRow(groups[group].get(), record))
            rows_.emplace_back(row);
    }
    // The first back record gets one more row, under the Other container and after all the rest.
    // rows_ can therefore hold two rows with the same command, and a search by command finds the
    // earlier one.
    for (const TitleCommandRecord& record : records) {
        if (record.command != kBackCommand)
            continue;
        if (TitleCommandRow* row =
                CreateRow(groups[static_cast<std::size_t>(TitleCommandGroup::Other)].get(), record))
            rows_.emplace_back(row);
        break;
    }
    // With no rows there is nothing to attach the mark to, so cursor_ is left as it was and the
    // methods using it check it first.
    if (!rows_.empty()) {
        cursor_ = MenuCursor::Create(rows_.front()->rootObject(), false);
        HookRowClicks();
    }
}

void TitleCommandList::HookRowClicks() {
    for (const eng::Ref<TitleCommandRow>& row : rows_) {
        if (!row || !row->clickTarget)
            continue;
        TitleCommandRow* target = row.get();
        // Must be added once per row: with two listeners a single click would first move the
        // cursor and then decide. The listener holds plain pointers, so the list and the row have
        // to outlive it.
        row->clickTarget->onClick.AddListener([this, target] { OnRowClicked(target); });
    }
}

// Gives null outside the list: with 4 shown rows, -1 and 4 are null and 3 is the last row. Callers
// rely on this when the stored index no longer fits after a rebuild.
TitleCommandRow* TitleCommandList::ShownAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= shownRows_.size())
        return nullptr;
    return shownRows_[static_cast<std::size_t>(index)].get();
}

TitleCommandRow* TitleCommandList::FindRow(std::int32_t command) const {
    for (const eng::Ref<TitleCommandRow>& row : rows_)
        if (row && row->command() == command)
            return row.get();
    return nullptr;
}

std::vector<std::int32_t> TitleCommandList::ShownCommands() const {
    std::vector<std::int32_t> commands;
    for (const eng::Ref<TitleCommandRow>& row : shownRows_)
        if (row)
            commands.push_back(row->command());
    return commands;
}

std::int32_t TitleCommandList::CursorIndex() const {
    return index_;
}

void TitleCommandList::SetCursorIndex(std::int32_t index) {
    // index_ is what the list itself reads; the cursor object gets a copy. The value is not
    // clamped, and the mark is not moved here.
    index_ = index;
    if (cursor_)
        cursor_->SetIndex(index);
}

void TitleCommandList::OnRowClicked(TitleCommandRow* row) {
    if (row == nullptr)
        return;
    // Taken before the cursor moves, to tell a click on the current row from a click on another.
    // The first click on a row only moves the cursor there; a second one decides.
    const TitleCommandRow* before = ShownAt(index_);
    std::int32_t position = 0;
    // Compares commands, not pointers, so the first shown row with the command is taken. If none
    // matches, the position stays 0.
    for (std::size_t i = 0; i < shownRows_.size(); ++i)
        if (shownRows_[i] && shownRows_[i]->command() == row->command()) {
            position = static_cast<std::int32_t>(i);
            break;
        }
    SetCursorIndex(position);
    TitleCommandRow* now = ShownAt(index_);
    if (now != nullptr && before != nullptr && now->command() == before->command()) {
        if (now->enabled()) {
            PlaySe(CommonSe::Confirm);
            if (decideAction) {
                // Runs a copy, so the handler may replace or clear decideAction without destroying
                // the function that is still running.
                const DecideAction action = decideAction;
                action(now->command());
            }
        } else {
            PlaySe(CommonSe::Cursor);
        }
        return;
    }
    MoveCursorMark(index_);
    RefreshColours();
    PlaySe(CommonSe::Confirm);
}

void TitleCommandList::UpdateInput() {
    // Comes before the reveal check, so the colours are kept up to date even while input is
    // blocked. A pad move made below is coloured on the next call.
    RefreshColours();
    if (!IsScreenRevealed())
        return;
    float start = RepeatTimer::kStartInterval;
    // A fresh press resets the timer and passes a start interval of 0 instead of kStartInterval,
    // so the first step need not wait out the usual delay.
    if (TitleCommandListPressed(InputAction::Up) || TitleCommandListPressed(InputAction::Down)) {
        repeatTimer_.Reset();
        start = 0.0f;
    }
    repeatTimer_.Tick([this] { OnRepeat(); }, start, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    // Decide is tested first, so when both are pressed in one frame cancel is ignored. It uses the
    // index after any move made by the tick above.
    if (TitleCommandListPressed(InputAction::Decide)) {
        TitleCommandRow* row = ShownAt(index_);
        if (row != nullptr && row->enabled()) {
            PlaySe(CommonSe::Confirm);
            if (decideAction) {
                const DecideAction action = decideAction;
                action(row->command());
            }
        } else {
            PlaySe(CommonSe::Cursor);
        }
    } else if (TitleCommandListPressed(InputAction::Cancel)) {
        if (cancelAction) {
            const CancelAction action = cancelAction;
            action();
        }
    }
}

void TitleCommandList::OnRepeat() {
    const auto count = static_cast<std::int32_t>(shownRows_.size());
    if (count == 0)
        return;
    // Only the move made at the moment of the press wraps; a held key stops at the ends.
    const bool wrap = repeatTimer_.shrink() == 0.0f;
    std::int32_t index = index_;
    // With 4 rows and the cursor on 0, Up goes to 3 on the press but stays on 0 while held; from
    // 3, Down goes to 0 or stays on 3. Up wins if both are held.
    if (TitleCommandListHeld(InputAction::Up)) {
        index = index - 1 < 0 ? (wrap ? count - 1 : 0) : index - 1;
    } else if (TitleCommandListHeld(InputAction::Down)) {
        index = index + 1 >= count ? (wrap ? 0 : count - 1) : index + 1;
    } else {
        return;
    }
    SetCursorIndex(index);
    MoveCursorMark(index);
    PlaySe(CommonSe::Confirm);
}

void TitleCommandList::RefreshColours() {
    for (const eng::Ref<TitleCommandRow>& row : shownRows_) {
        // Disabled rows are left out here and below, since painting them would replace their
        // dimmed colour, even under the cursor.
        if (!row || !row->enabled())
            continue;
        row->SetHighlighted(false);
        row->SetSelected(false);
    }
    if (TitleCommandRow* row = ShownAt(index_); row != nullptr && row->enabled()) {
        row->SetHighlighted(true);
        row->SetSelected(true);
    }
}

void TitleCommandList::SetGroupShown(TitleCommandGroup group, bool shown) {
    eng::GameObject* container = groups[static_cast<std::size_t>(group)].get();
    if (container == nullptr)
        return;
    UiExtensions::SetObjectActive(container, shown);
    eng::Transform* transform = container->transform();
    // The direct children are switched one by one as well, so rows that were hidden on their own
    // come back with their group. shownRows_ is not updated here.
    for (int i = 0; i < transform->childCount(); ++i)
        UiExtensions::SetObjectActive(transform->GetChild(i)->gameObject(), shown);
}

void TitleCommandList::SetMainGroupShown(bool shown) {
    SetGroupShown(TitleCommandGroup::Main, shown);
}
void TitleCommandList::SetSceneGroupShown(bool shown) {
    SetGroupShown(TitleCommandGroup::Scenes, shown);
}
void TitleCommandList::SetOtherGroupShown(bool shown) {
    SetGroupShown(TitleCommandGroup::Other, shown);
}
void TitleCommandList::SetSettingsGroupShown(bool shown) {
    SetGroupShown(TitleCommandGroup::Settings, shown);
}

// Commands without a case leave the groups as they are, so this can be called for any command.
void TitleCommandList::ShowGroupFor(std::int32_t command) {
    switch (command) {
        case 3:
            SetOtherGroupShown(false);
            SetSettingsGroupShown(false);
            SetMainGroupShown(false);
            SetSceneGroupShown(true);
            break;
        case 4:
            SetOtherGroupShown(true);
            SetSettingsGroupShown(false);
            SetMainGroupShown(false);
            SetSceneGroupShown(false);
            break;
        case 12:
            SetSettingsGroupShown(true);
            SetOtherGroupShown(false);
            SetMainGroupShown(false);
            SetSceneGroupShown(false);
            break;
        case kBackCommand:
            SetMainGroupShown(true);
            SetSceneGroupShown(false);
            break;
        default:
            break;
    }
}

void TitleCommandList::RebuildVisibleRows() {
    shownRows_.clear();
    // Keeps the order of rows_, so shown positions follow build order. index_ is left alone, so
    // set or restore the cursor afterwards.
    for (const eng::Ref<TitleCommandRow>& row : rows_)
        if (row && row->isActiveAndEnabled())
            shownRows_.push_back(row);
}

void TitleCommandList::SetCommandEnabled(std::int32_t command, bool enabled) {
    if (TitleCommandRow* row = FindRow(command))
        row->SetEnabled(enabled);
}

void TitleCommandList::SelectCommand(std::int32_t command) {
    if (TitleCommandRow* row = FindRow(command))
        row->SetSelected(true);
}

void TitleCommandList::SetPadRowEnabled(bool enabled) {
    // Looked up on first use and then kept, so later calls skip the search.
    if (!padRow_)
        padRow_ = FindRow(kPadCommand);
    if (!padRow_)
        return;
    // Deselect first: on a selected row SetSelected(false) paints the label black, which would
    // cover the dimmed colour if SetEnabled had already run.
    if (!enabled)
        padRow_->SetSelected(false);
    padRow_->SetEnabled(enabled);
}

void TitleCommandList::SetCursor(std::int32_t index) {
    SetCursorIndex(index);
    MoveCursorMark(index);
}

void TitleCommandList::MoveCursorMark(std::int32_t index) {
    TitleCommandRow* row = ShownAt(index);
    // An index without a row leaves the mark on its previous row, although index_ may already have
    // changed.
    if (row == nullptr || !cursor_)
        return;
    cursor_->transform()->SetParent(row->rootObject()->transform(), false);
}

void TitleCommandList::RestoreCursor(bool reset, bool useFirst) {
    // reset beats useFirst. With saved positions 2 and 5, (false, true) gives 2, (false, false)
    // gives 5 and (true, true) gives 0.
    SetCursorIndex(reset ? 0 : (useFirst ? firstSaved_ : secondSaved_));
    MoveCursorMark(index_);
}

void TitleCommandList::SaveCursor(bool first) {
    (first ? firstSaved_ : secondSaved_) = index_;
}

void TitleCommandList::SetSavedCursors(std::int32_t first, std::int32_t second) {
    firstSaved_ = first;
    secondSaved_ = second;
}

void TitleCommandList::ApplyMainCursorRule() {
    // Without a save the cursor goes to the second row and the first loses its selected look. With
    // one, index_ keeps its value, so a position restored beforehand survives and only the mark is
    // moved.
    if (!SaveManager::Instance().HasAnySave()) {
        if (TitleCommandRow* row = ShownAt(0))
            row->SetSelected(false);
        SetCursorIndex(1);
    }
    MoveCursorMark(index_);
}

void TitleCommandList::ApplySceneCursorRule() {
    // Both a counter and a save are needed to start on row 0; if either is missing the cursor goes
    // to row 1. Unlike the main rule, this overwrites the index in both cases.
    if (SystemDataStore::Instance().HasAnyCounter() && SaveManager::Instance().HasAnySave()) {
        SetCursorIndex(0);
    } else {
        if (TitleCommandRow* row = ShownAt(0))
            row->SetSelected(false);
        SetCursorIndex(1);
    }
    MoveCursorMark(index_);
}

std::vector<SaveSlotRecord> TitleCommandList::CollectSaveRecords() {
    const SaveManager& saves = SaveManager::Instance();
    // The two special records take positions 0 and 1, so slot i ends up at i + 2; 3 slots give 5
    // records.
    std::vector<SaveSlotRecord> records{saves.GetSpecialRecordA(), saves.GetSpecialRecordB()};
    records.insert(records.end(), saves.GetSlots().begin(), saves.GetSlots().end());
    return records;
}

void TitleCommandList::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::title
