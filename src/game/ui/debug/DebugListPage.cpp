#include "game/ui/debug/DebugListPage.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
bool ListKeyPressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}
bool ListKeyHeld(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(InputAction::FromSlot(slot));
}
bool IsActiveControl(const DebugControl* control) {
    return eng::Alive(control) && control->isActiveAndEnabled();
}
}  // namespace

std::int32_t DebugListPage::ActiveCount() const {
    std::int32_t count = 0;
    for (const auto& control : controls)
        if (IsActiveControl(control.get()))
            ++count;
    return count;
}

std::int32_t DebugListPage::PositionOf(std::int32_t index) const {
    if (index < 0)
        return -1;
    if (!skipsInactive)
        return index < static_cast<std::int32_t>(controls.size()) ? index : -1;
    std::int32_t seen = 0;
    for (std::size_t position = 0; position < controls.size(); ++position) {
        if (!IsActiveControl(controls[position].get()))
            continue;
        if (seen == index)
            return static_cast<std::int32_t>(position);
        ++seen;
    }
    return -1;
}

bool DebugListPage::IsBusy() {
    if (IsPopupOpen())
        return true;
    return skipsInactive && current_ && current_->IsEditing();
}

void DebugListPage::UpdatePage() {
    if (IsPopupOpen()) {
        UpdatePopup();
        return;
    }
    if (!skipsInactive) {
        UpdateListInput();
        return;
    }
    if (current_ && current_->IsEditing()) {
        UiExtensions::SetComponentActive(cursor.get(), false);
        UpdateEditInput();
    } else {
        UiExtensions::SetComponentActive(cursor.get(), true);
        UpdateListInput();
    }
}

float DebugListPage::RepeatStart() const {
    for (const int slot : {kUpSlot, kDownSlot, kLeftSlot, kRightSlot})
        if (ListKeyPressed(slot))
            return 0.0f;
    return RepeatTimer::kStartInterval;
}

void DebugListPage::UpdateListInput() {
    repeatTimer.Tick([this] { MoveCursor(); }, RepeatStart(), 0.0f, 0.0f);
    if (!ListKeyPressed(kDecideSlot))
        return;
    // A page without its cursor is a prefab fault: the empty reference throws.
    const std::int32_t position = PositionOf(cursor->Index());
    if (position < 0)
        return;
    if (DebugControl* control = controls[static_cast<std::size_t>(position)].get())
        control->Activate();
}

void DebugListPage::MoveCursor() {
    const auto moved = [this](std::int32_t index) { SetCursor(index); };
    // Both forms wrap over the active controls; the simple form then takes the index as the position.
    const std::int32_t count = ActiveCount();
    // The first held of up, down, left, right acts.
    if (ListKeyHeld(kUpSlot))
        cursor->Prev(moved, count, true);
    else if (ListKeyHeld(kDownSlot))
        cursor->Next(moved, count, true);
    else if (ListKeyHeld(kLeftSlot))
        cursor->Prev(moved, count, true);
    else if (ListKeyHeld(kRightSlot))
        cursor->Next(moved, count, true);
    else
        return;
    PlayCursorSound();
}

void DebugListPage::SetCursor(std::int32_t index) {
    if (!skipsInactive && !cursor)
        return;
    const std::int32_t position = PositionOf(index);
    if (position < 0 || index >= ActiveCount())
        return;
    DebugControl* control = controls[static_cast<std::size_t>(position)].get();
    if (cursor && control != nullptr)
        cursor->Follow(control->GetTarget());
    current_ = control;
}

void DebugListPage::UpdateEditInput() {
    repeatTimer.Tick([this] { MoveInEdit(); }, RepeatStart(), 0.0f, 0.0f);
    if (ListKeyPressed(kDecideSlot))
        current_->Decide();
    else if (ListKeyPressed(kCancelSlot))
        current_->Cancel();
}

void DebugListPage::MoveInEdit() {
    if (!current_)
        return;
    if (ListKeyHeld(kUpSlot))
        current_->Up();
    else if (ListKeyHeld(kDownSlot))
        current_->Down();
    else if (ListKeyHeld(kLeftSlot))
        current_->Left();
    else if (ListKeyHeld(kRightSlot))
        current_->Right();
}

void DebugListPage::PlayCursorSound() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(CommonSe::Cursor);
}

}  // namespace game
