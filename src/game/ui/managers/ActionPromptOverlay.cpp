/*
 * Runs a small state machine that shows a prompt and turns player input into the opener's
 * callback. Open stores the callback and the action, then enters waiting; there each Tick polls
 * the input manager and either calls back or steps the prompt element. Close and SetRequestedState
 * only record the next state, which Tick takes up. Initialize has to run before Open, since it
 * adds the states.
 */
#include "game/ui/managers/ActionPromptOverlay.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyGuideRegistry.h"
#include "game/system/input/KeyInputSource.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/managers/ActionPromptElement.h"

namespace game {

namespace {

// The four directions, by position, in the order they are tested.
constexpr int kPromptDirectionSlots[] = {6, 5, 7, 8};

// Without an input manager a slot counts as not pressed.
bool PromptPressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

}  // namespace

void ActionPromptOverlay::Initialize() {
    if (ActionPromptElement* element = promptElement.get(); eng::Alive(element))
        element->ResetPrompt();
    if (KeyGuideTarget* guide = guideBar.get(); eng::Alive(guide))
        guide->ClearGuide();
    ShowKeyGuide();
    BuildStates();
}

void ActionPromptOverlay::ShowKeyGuide() {
    KeyGuideTarget* guide = guideBar.get();
    if (!eng::Alive(guide))
        return;
    guide->SetGuideRequests(
        {MessageRequest(MessageKeys::At(MessageKeys::ResultOk), 0, {&InputAction::FromSlot(14)})});
}

void ActionPromptOverlay::BuildStates() {
    // Initialize may run again, for it adds the states only the first time.
    if (statesBuilt_)
        return;
    statesBuilt_ = true;
    states_.AddState(kIdle);
    states_.AddState(
        kWaiting, [this] { OnEnterWaiting(); }, [this] { OnUpdateWaiting(); });
    states_.AddState(kClosed);
}

void ActionPromptOverlay::Open(std::function<void()> onInput, std::int32_t action) {
    callback_ = std::move(onInput);
    actionValue_ = action;
    busy_ = true;
    // Entering waiting draws the prompt from actionValue_, so the action has to be stored before
    // this change.
    states_.ChangeState(kWaiting);
    // The request must agree with the state just entered: after an earlier Close it is still 2,
    // and the next Tick would leave 1 for 2 at once.
    requestedState_ = kWaiting;
    UiExtensions::SetComponentActive(this, true);
}

void ActionPromptOverlay::Close() {
    callback_ = nullptr;
    busy_ = false;
    UiExtensions::SetComponentActive(this, false);
    requestedState_ = kClosed;
}

void ActionPromptOverlay::Tick() {
    // The update comes first, so a state requested while it runs is entered in this same Tick.
    states_.Update();
    if (!states_.HasCurrentState() || states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

void ActionPromptOverlay::OnEnterWaiting() {
    ActionPromptElement* element = promptElement.get();
    if (eng::Alive(element))
        element->ResetPrompt();
    int device = InputManager::HasInstance() ? InputManager::Instance()->GetKeySource().recentDevice : 0;
    // Device 2 is folded into 0, so 0 and 2 both give form 18 and only 1 gives form 17.
    if (device == 2)
        device = 0;
    if (eng::Alive(element))
        element->ShowPrompt(device == 1 ? kPadForm : kKeyForm, actionValue_);
}

void ActionPromptOverlay::OnUpdateWaiting() {
    // Directions are tested before the general check, so one that is pressed blocks the callback
    // even when another input arrives in the same frame.
    for (const int slot : kPromptDirectionSlots)
        if (PromptPressed(slot))
            return;
    if (InputManager::HasInstance() && InputManager::Instance()->IsAnyInput()) {
        if (callback_)
            callback_();
        return;
    }
    if (ActionPromptElement* element = promptElement.get(); eng::Alive(element))
        element->TickPrompt();
}

}  // namespace game
