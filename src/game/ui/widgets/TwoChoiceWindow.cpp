/*
 * Runs a two-choice prompt from key input. Create copies the prefab, and Setup then stores the
 * actions and creates the cursor, without which Update does nothing. On each update the cursor
 * moves first, through the repeat timer, and decide or cancel is handled after it, so a decision
 * uses the position just reached. Running an action does not close the window by itself; that
 * takes a call to Destroy.
 */
#include "game/ui/widgets/TwoChoiceWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/ui/widgets/InterfacePrefabCopies.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

TwoChoiceWindow* TwoChoiceWindow::Create(eng::GameObject* parent) {
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(kPrefabGroup, kPrefabKey);
    const eng::GameObject* prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(kPrefabGroup, name);
    if (prefab == nullptr)
        throw eng::NullReferenceException(
            fmt::format("TwoChoiceWindow: the window prefab '{}' / '{}' is not loaded", kPrefabGroup, name));
    eng::GameObject* instance =
        CopyInterfacePrefab(prefab, parent != nullptr ? parent->transform() : nullptr);
    auto* window = instance->GetComponent<TwoChoiceWindow>();
    if (window == nullptr)
        throw eng::NullReferenceException(
            fmt::format("TwoChoiceWindow: the prefab '{}' / '{}' has no window", kPrefabGroup, name));
    return window;
}

void TwoChoiceWindow::Setup(const std::string& message, const std::string& label0, const std::string& label1,
                            Action action0, Action action1, Action cancel) {
    if (view) {
        view->Reset();
        view->SetMessageText(message);
        // Labels are set by how many the view has: with one label only label0 is written, with
        // none neither is.
        if (!view->choiceLabels.empty())
            view->SetLabel(0, label0);
        if (view->choiceLabels.size() >= 2)
            view->SetLabel(1, label1);
    }
    action0_ = std::move(action0);
    action1_ = std::move(action1);
    cancel_ = std::move(cancel);
    // A view without a first choice gets no cursor here, and a window that has none ignores its
    // keys.
    if (view && !view->choices.empty() && view->choices[0])
        CreateCursor(view->choices[0].get());
}

void TwoChoiceWindow::Destroy() {
    eng::Object::Destroy(gameObject());
}

std::int32_t TwoChoiceWindow::Index() const {
    // Without a cursor the first choice counts as current, so a direct call to Decide runs
    // action0_.
    return cursor_ ? cursor_->Index() : 0;
}

void TwoChoiceWindow::Decide() {
    const std::int32_t index = Index();
    // Any index but 0 picks action1_ here; the range test below keeps an index such as 2 from
    // running it.
    const Action& action = index == 0 ? action0_ : action1_;
    if ((index == 0 || index == 1) && action)
        action();
}

void TwoChoiceWindow::MoveTo(std::int32_t index) {
    // The clamp stops the cursor at both ends: next from 1 asks for 2 and stays at 1, previous
    // from 0 asks for -1 and stays at 0.
    if (cursor_)
        cursor_->SetIndex(std::clamp(index, 0, 1));
    RefreshCursor();
}

void TwoChoiceWindow::CursorNext() {
    MoveTo(Index() + 1);
}

void TwoChoiceWindow::CursorPrevious() {
    MoveTo(Index() - 1);
}

void TwoChoiceWindow::RefreshCursor() {
    if (!view || !cursor_)
        return;
    // A negative index becomes a huge unsigned value and so fails the size check too.
    const auto index = static_cast<std::size_t>(Index());
    if (index < view->choices.size())
        cursor_->Follow(view->choices[index].get());
}

void TwoChoiceWindow::CreateCursor(eng::GameObject* parent) {
    if (eng::Alive(parent))
        cursor_ = MenuCursor::Create(parent, false);
}

void TwoChoiceWindow::MoveCursorByInput() {
    InputManager& input = *InputManager::Instance();
    if (input.IsHeld(InputAction::FromSlot(kPreviousSlot)))
        CursorPrevious();
    else if (input.IsHeld(InputAction::FromSlot(kNextSlot)))
        CursorNext();
}

void TwoChoiceWindow::Update() {
    if (!cursor_)
        return;
    InputManager& input = *InputManager::Instance();
    const bool pressed = input.IsInput(InputAction::FromSlot(kPreviousSlot)) ||
                         input.IsInput(InputAction::FromSlot(kNextSlot));
    // The callback reads the held keys again, so a tick with neither key down moves nothing. A
    // fresh press passes 0 in place of the start interval, which lets the first step happen at
    // once.
    repeat_.Tick([this] { MoveCursorByInput(); }, pressed ? 0.0f : RepeatTimer::kStartInterval, 0.0f, 0.0f);
    // Decide is tested first, so with both keys pressed in one frame cancel does not run.
    if (input.IsInput(InputAction::FromSlot(kDecideSlot)))
        Decide();
    else if (input.IsInput(InputAction::FromSlot(kCancelSlot)) && cancel_)
        cancel_();
}

}  // namespace game
