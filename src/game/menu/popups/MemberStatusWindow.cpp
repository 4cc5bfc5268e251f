/*
 * Keeps one member window's state and switches the component's active state in step with the open
 * flag; Reset drops the close action without running it, while Close runs it.
 */
#include "game/menu/popups/MemberStatusWindow.h"

#include <utility>

#include "game/core/UiExtensions.h"

namespace game {

eng::Routine MemberStatusWindow::CreateLoadRoutine() {
    co_return;
}

void MemberStatusWindow::Reset() {
    open_ = false;
    page_ = 0;
    character_ = nullptr;
    onClosed_ = nullptr;
    UiExtensions::SetComponentActive(this, false);
}

void MemberStatusWindow::SetCharacter(std::shared_ptr<OwnedCharacter> character, std::int32_t /*variant*/) {
    character_ = std::move(character);
}

void MemberStatusWindow::Open(std::int32_t page, std::function<void()> onClosed) {
    page_ = page;
    onClosed_ = std::move(onClosed);
    open_ = true;
    UiExtensions::SetComponentActive(this, true);
}

void MemberStatusWindow::Close() {
    if (!open_)
        return;
    // Cleared before the action runs, so a Close made from inside the action returns at the guard
    // above.
    open_ = false;
    UiExtensions::SetComponentActive(this, false);
    // The member is emptied before the call, so the action may call Open with a new close action
    // and that one is kept.
    if (std::function<void()> action = std::exchange(onClosed_, nullptr))
        action();
}

}  // namespace game
