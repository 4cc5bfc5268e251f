/*
 * Turns key presses and clicks into a current row and tells the registered handlers which option
 * was decided. Build makes the rows and the cursor; from then on the cursor holds the current
 * index, and without a cursor index_ does, with cursorIndex choosing between them. Update
 * refreshes the highlight, lets the repeat timer move the cursor, then handles decide or cancel.
 * The cursor and clicks address a row by its position, while handlers, Select and the enabling
 * calls use the option's id.
 */
#include "game/ui/managers/OptionListPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/OptionListCopies.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
bool Pressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool Held(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

// --- handlers -----------------------------------------------------------------------------------------

int OptionListPanel::AddDecided(DecidedHandler handler) {
    // Decided and cancelled handlers draw their handles from one counter, so no number is shared
    // between the two lists.
    decided_.emplace_back(nextHandle_, std::move(handler));
    return nextHandle_++;
}

void OptionListPanel::RemoveDecided(int handle) {
    std::erase_if(decided_, [handle](const auto& entry) { return entry.first == handle; });
}

int OptionListPanel::AddCancelled(CancelledHandler handler) {
    cancelled_.emplace_back(nextHandle_, std::move(handler));
    return nextHandle_++;
}

void OptionListPanel::RemoveCancelled(int handle) {
    std::erase_if(cancelled_, [handle](const auto& entry) { return entry.first == handle; });
}

void OptionListPanel::RaiseDecided(std::int32_t id) {
    // Because the round runs over a copy, a handler removed by an earlier one is still called this
    // time, and one added meanwhile waits for the next decision.
    const auto handlers = decided_;  // a handler may remove itself
    for (const auto& [handle, handler] : handlers)
        if (handler)
            handler(id);
}

void OptionListPanel::Play(std::int32_t soundId) const {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(soundId);
}

bool OptionListPanel::CursorMemoryOn() {
    return ConfigManager::Instance().IsCursorMemoryOn();
}

// --- rows ---------------------------------------------------------------------------------------------

OptionRow* OptionListPanel::RowAt(std::int32_t index) const {
    // The result is null both for an index outside the list and for an empty row reference, so
    // callers need one check.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    return rows[static_cast<std::size_t>(index)].get();
}

std::int32_t OptionListPanel::cursorIndex() const {
    return cursor ? cursor->Index() : index_;
}

OptionRow* OptionListPanel::CreateRow(eng::GameObject* parent, const OptionEntry& entry) const {
    // The name table turns the fixed key into the prefab's name. An empty name, no loader or an
    // unloaded prefab all end in the exception below, whose text shows the key when there is no
    // name.
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(kRowGroup, kRowKey);
    eng::GameObject* prefab = AssetLoader::HasInstance() && !name.empty()
                                  ? AssetLoader::Instance()->GetByName<eng::GameObject>(kRowGroup, name)
                                  : nullptr;
    if (prefab == nullptr)
        throw eng::NullReferenceException("OptionListPanel: the option row prefab ('" +
                                          std::string(kRowGroup) + "' / '" +
                                          (name.empty() ? std::string(kRowKey) : name) + "') is not loaded");
    RegisterOptionListCopiers();
    eng::GameObject* made =
        eng::Instantiate(prefab, parent != nullptr ? parent->transform() : nullptr, false);
    auto* row = made->GetComponent<OptionRow>();
    if (row == nullptr)
        return nullptr;
    row->Set(entry);
    return row;
}

void OptionListPanel::Build(const std::vector<OptionEntry>& entries) {
    rows.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        OptionRow* row = CreateRow(container.get(), entries[i]);
        if (row == nullptr)
            throw eng::NullReferenceException("OptionListPanel: the option row prefab carries no OptionRow");
        rows.emplace_back(row);
        // This is the row's position, which OnRowClicked compares with the cursor's index, and not
        // the option's id.
        row->clickTarget.index = static_cast<std::int32_t>(i);
    }
    if (rows.empty())
        return;
    cursor = MenuCursor::Create(rows.front()->anchorNormal.get(), false);
    BindClicks();
}

void OptionListPanel::BindClicks() {
    for (const eng::Ref<OptionRow>& row : rows) {
        if (!row || !row->hasClickTarget)
            continue;
        // The action keeps references to the panel and the row and tests both when the click
        // comes, because it is stored in the row and runs much later than this loop.
        row->clickTarget.onClick = [self = eng::Ref<OptionListPanel>(this), target = row] {
            if (self && target)
                self->OnRowClicked(target.get());
        };
    }
}

void OptionListPanel::OnRowClicked(OptionRow* clicked) {
    if (clicked == nullptr)
        return;
    if (cursorIndex() == clicked->clickTarget.index) {
        Decide();
        return;
    }
    Play(CommonSe::Confirm);
    const std::int32_t index = clicked->clickTarget.index;
    // The new index goes to the cursor and to index_, so cursorIndex gives the same answer from
    // either.
    if (cursor)
        cursor->SetIndex(index);
    index_ = index;
    MoveCursorTo(index);
    RefreshHighlight();
}

// With cursor memory on the index stays, but the cursor is still undimmed and put back under the
// row's normal anchor, since Select may have left it under the dimmed one.
void OptionListPanel::ResetCursor() {
    if (!CursorMemoryOn()) {
        index_ = 0;
        if (cursor)
            cursor->SetIndex(0);
    }
    if (cursor)
        cursor->SetDimmed(false);
    MoveCursorTo(cursorIndex());
}

// Changes only the cursor's parent; the stored index is not touched here, so a caller that picks a
// new row sets the index itself.
void OptionListPanel::MoveCursorTo(std::int32_t index) {
    OptionRow* row = RowAt(index);
    if (row == nullptr || !cursor || !row->anchorNormal)
        return;
    cursor->transform()->SetParent(row->anchorNormal->transform(), false);
}

void OptionListPanel::SetRowsFlag(bool on) {
    for (const eng::Ref<OptionRow>& row : rows)
        if (row && row->hasClickTarget && row->label)
            row->label->set_raycastTarget(on);
}

void OptionListPanel::EnableByRules(bool extraOn) {
    const PlayModeHook* rules = ServiceHub::Instance().Hook<PlayModeHook>();
    for (const eng::Ref<OptionRow>& row : rows) {
        if (!row)
            continue;
        // With no play mode hook each row starts enabled. The opener's option then passes through
        // SetEnabled a second time, and the last call wins.
        row->SetEnabled(rules == nullptr || rules->IsMenuEntryEnabled(row->entry.id));
        if (row->entry.id == kOpenerCommand)
            row->SetEnabled(extraOn);
    }
}

void OptionListPanel::EnableOnly(std::int32_t id) {
    for (const eng::Ref<OptionRow>& row : rows)
        if (row)
            row->SetEnabled(row->entry.id == id);
}

// Cheap enough to run on each Update: SetSelected returns at once for a row whose flag does not
// change.
void OptionListPanel::RefreshHighlight() {
    const std::int32_t current = cursorIndex();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i])
            rows[i]->SetSelected(static_cast<std::int32_t>(i) == current);
}

void OptionListPanel::Select(std::int32_t id) {
    for (const eng::Ref<OptionRow>& row : rows)
        if (row && row->IsSelected())
            row->SetSelected(false);
    if (rows.empty())
        return;
    std::int32_t target = -1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->entry.id == id) {
            target = static_cast<std::int32_t>(i);
            break;
        }
    // For an id no row has, with five rows and cursor memory on, a cursor at 3 keeps row 3; a
    // cursor at 7 has no row, so the target is 0.
    if (target < 0)
        target = CursorMemoryOn() && RowAt(cursorIndex()) != nullptr ? cursorIndex() : 0;
    index_ = target;
    if (cursor)
        cursor->SetIndex(target);
    OptionRow* row = RowAt(target);
    if (row == nullptr)
        return;
    row->SetSelected(true);
    if (!cursor)
        return;
    // Dimming follows the id asked for, not the row found: an unknown id that falls back to row 0
    // still gets the dimmed cursor under the dimmed anchor.
    cursor->SetDimmed(id != 0);
    eng::GameObject* anchor = id != 0 ? row->anchorDimmed.get() : row->anchorNormal.get();
    if (anchor != nullptr)
        cursor->transform()->SetParent(anchor->transform(), false);
}

// --- per frame ----------------------------------------------------------------------------------------

void OptionListPanel::MoveStep() {
    if (!cursor)
        return;
    const auto count = static_cast<std::int32_t>(rows.size());
    // Wrapping past an end only on the first step of a press: a held key stops at the end.
    const bool wrap = repeatTimer_.shrink() == 0.0f;
    const auto moved = [this](std::int32_t index) { MoveCursorTo(index); };
    // Up wins when both keys are held. With neither held the function returns before the sound, as
    // the timer also ticks while no key is down.
    if (Held(InputAction::Up))
        cursor->Prev(moved, count, wrap);
    else if (Held(InputAction::Down))
        cursor->Next(moved, count, wrap);
    else
        return;
    Play(CommonSe::Confirm);
}

void OptionListPanel::Decide() {
    // With no rows there is nothing to decide.
    OptionRow* row = RowAt(cursorIndex());
    if (row == nullptr)
        return;
    // The handlers run before the sound. A disabled row raises nothing and only plays the other
    // sound.
    if (row->enabled) {
        RaiseDecided(row->entry.id);
        Play(CommonSe::Confirm);
    } else {
        Play(CommonSe::Cursor);
    }
}

void OptionListPanel::Update() {
    RefreshHighlight();
    float start = RepeatTimer::kStartInterval;
    // A new press resets the timer and passes a start interval of 0 in place of kStartInterval, so
    // its first step does not wait; on later frames the normal interval applies.
    if (Pressed(InputAction::Up) || Pressed(InputAction::Down)) {
        repeatTimer_.Reset();
        start = 0.0f;
    }
    repeatTimer_.Tick([this] { MoveStep(); }, start, RepeatTimer::kShrinkStep, RepeatTimer::kFloor);
    // Decide is tested first, so a frame with both keys pressed decides and raises no cancel.
    if (Pressed(InputAction::Decide)) {
        Decide();
    } else if (Pressed(InputAction::Cancel)) {
        const auto handlers = cancelled_;
        for (const auto& [handle, handler] : handlers)
            if (handler)
                handler();
        Play(CommonSe::Cancel);
    }
}

// The first row with the id answers, even if a later row carries the same id.
bool OptionListPanel::IsAvailable(std::int32_t id) const {
    for (const eng::Ref<OptionRow>& row : rows)
        if (row && row->entry.id == id)
            return row->enabled;
    return false;
}

}  // namespace game
