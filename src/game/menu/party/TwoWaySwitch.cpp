/*
 * Turns Left and Right or a click on an option into a stored choice of 1 or 0 and the matching
 * looks. Init binds the buttons and builds the states; Reset connects the callbacks, without which
 * neither input has an effect. Keys go from Tick through OnRepeat to onChoose, and clicks reach
 * the same callback through onClickChoose.
 */
#include "game/menu/party/TwoWaySwitch.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {
bool TwoWaySwitchPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool TwoWaySwitchHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
void Look(eng::Animator* animator, bool selected) {
    if (animator != nullptr)
        animator->SetTrigger(selected ? TwoWaySwitch::kSelectedTrigger : TwoWaySwitch::kUnselectedTrigger);
}
}  // namespace

void TwoWaySwitch::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void TwoWaySwitch::BindClicks() {
    if (eng::Button* left = leftButton.get()) {
        left->onClick.RemoveAllListeners();
        // The callback is looked up at click time, so Reset may assign it after Init has bound the
        // buttons.
        left->onClick.AddListener([this] {
            if (onClickChoose)
                onClickChoose(1);
        });
    }
    if (eng::Button* right = rightButton.get()) {
        right->onClick.RemoveAllListeners();
        right->onClick.AddListener([this] {
            if (onClickChoose)
                onClickChoose(0);
        });
    }
}

void TwoWaySwitch::Init() {
    BindClicks();
    // The states are added once; a repeated Init just rebinds the clicks and goes back to hidden.
    if (!built_) {
        states_.AddState(0);
        states_.AddState(1);
        built_ = true;
    }
    states_.ChangeState(0);
    shown_ = 0;
}

void TwoWaySwitch::Show() {
    UiExtensions::SetObjectActive(view.get(), true);
    shown_ = 1;
    states_.ChangeState(1);
}

void TwoWaySwitch::Hide() {
    UiExtensions::SetObjectActive(view.get(), false);
    shown_ = 0;
    states_.ChangeState(0);
}

void TwoWaySwitch::Reset() {
    choice_ = 0;
    onChoose = [this](std::int32_t value) { SetChoice(value); };
    // Clicks are forwarded to whatever onChoose holds at that moment, so an owner that replaces
    // onChoose redirects keys and clicks together.
    onClickChoose = [this](std::int32_t value) {
        if (onChoose)
            onChoose(value);
    };
    // Sets the look directly rather than through SetChoice, so a reset plays no sound.
    ApplyLook(0);
}

void TwoWaySwitch::ClearCallbacks() {
    onChoose = nullptr;
    onClickChoose = nullptr;
}

void TwoWaySwitch::Tick() {
    const bool fresh = TwoWaySwitchPressed(InputAction::Left) || TwoWaySwitchPressed(InputAction::Right);
    repeat_.TickMenu(fresh, [this] { OnRepeat(); });
}

void TwoWaySwitch::OnRepeat() {
    if (!onChoose)
        return;
    // Left is tested first, so with both directions held the choice is 1.
    if (TwoWaySwitchHeld(InputAction::Left))
        onChoose(1);
    else if (TwoWaySwitchHeld(InputAction::Right))
        onChoose(0);
}

void TwoWaySwitch::SetChoice(std::int32_t value) {
    if (value == choice_)
        return;
    PlaySe(2);
    choice_ = value;
    ApplyLook(value);
}

void TwoWaySwitch::ApplyLook(std::int32_t value) {
    if (value != 0 && value != 1)
        return;
    Look(leftLook.get(), value == 1);
    Look(rightLook.get(), value == 0);
}

}  // namespace game
