/*
 * Turns one command's pointer events and state into animator triggers, a mark and a cursor. Setup
 * creates the cursor and subscribes the events, SetEntry gives the button its command, and a click
 * goes out through onClick with that entry. The pressed, selected, shown and enabled flags are
 * separate from the animation: the bar may change a flag without playing anything, or play a look
 * without changing a flag.
 */
#include "game/menu/items/MenuCommandButton.h"

#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/PointerEvents.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::items {

namespace {

constexpr std::int32_t kRefusedSe = 4;

}  // namespace

bool MenuCommandButton::LayoutOption() {
    return ConfigManager::Instance().GetSwitch6();
}

void MenuCommandButton::Setup() {
    UiExtensions::SetObjectActive(mark.get(), false);
    // Calling Setup again keeps the cursor made the first time.
    if (focus && !cursor_) {
        // A cursor is part of the look only: a missing cursor prefab leaves the button without one.
        try {
            cursor_ = MenuCursor::Create(focus.get(), false);
        } catch (const std::exception& error) {
            eng::Debug::LogWarning(std::string("MenuCommandButton: no cursor: ") + error.what());
        }
        if (cursor_)
            UiExtensions::SetComponentActive(cursor_.get(), false);
    }
    SubscribePointer();
}

void MenuCommandButton::SubscribePointer() {
    if (!pointer)
        return;
    pointer->pressed.AddListener([this] { OnPress(); });
    pointer->released.AddListener([this] { OnRelease(); });
    pointer->clicked.AddListener([this] { OnClick(); });
}

void MenuCommandButton::SetEntry(const MenuCommandEntry& entry) {
    entry_ = entry;
    if (!entry.name.empty())
        UiExtensions::SetTextSafe(label.get(), entry.name);
    if (cursor_)
        UiExtensions::SetComponentActive(cursor_.get(), false);
}

void MenuCommandButton::OnClick() {
    // Pressed is set again here because the released event may have cleared it before the click
    // arrives, and MenuCommandBar ignores a click when no button is pressed.
    pressed_ = true;
    if (enabled_) {
        if (onClick)
            onClick(entry_);
    } else {
        PlaySe(kRefusedSe);
    }
}

void MenuCommandButton::SetEnabled(bool on) {
    enabled_ = on;
    // The animator parameter is the reverse of the flag: enabling the button sets Disabled to
    // false.
    AnimatorUtil::SetBoolSafe(animator.get(), kDisabled, !on);
}

void MenuCommandButton::ShowMark(bool on) {
    UiExtensions::SetObjectActive(mark.get(), on);
    if (cursor_)
        UiExtensions::SetComponentActive(cursor_.get(), on);
}

void MenuCommandButton::SetSelected(bool on, bool animate) {
    ShowMark(on);
    if (animate)
        Fire(on ? kSelect : kOff);
    selected_ = on;
}

void MenuCommandButton::SetSelectedTouch(bool on, bool animate) {
    ShowMark(on);
    if (animate) {
        if (on)
            PlayTouchSelect();
        else
            Fire(kOff);
    }
    selected_ = on;
}

void MenuCommandButton::SetShown(bool on, bool animate) {
    ShowMark(on);
    if (animate)
        Fire(on ? kOn : kOff);
    shown_ = on;
    // Being shown is not being selected; clearing the flag lets the bar accept a click on this
    // button as a new choice.
    selected_ = false;
}

void MenuCommandButton::PlayAppearWithLayout() {
    // With an inactive animator nothing changes here, while PlayAppear still shows the mark.
    if (!IsAnimatorActive())
        return;
    // The layout is set before the Appear trigger, so the animation starts with the right variant.
    AnimatorUtil::SetBoolSafe(animator.get(), kLayout, LayoutOption());
    if (cursor_)
        UiExtensions::SetComponentActive(cursor_.get(), false);
    UiExtensions::SetObjectActive(mark.get(), true);
    Fire(kAppear);
}

void MenuCommandButton::PlayAppear() {
    UiExtensions::SetObjectActive(mark.get(), true);
    Fire(kAppear);
}

void MenuCommandButton::PlayReset() {
    if (!IsAnimatorActive())
        return;
    animator->SetTrigger(kReset);
    // An Off trigger left pending by an earlier deselection would otherwise play after the reset.
    AnimatorUtil::ResetTriggerByName(animator.get(), kOff);
}

void MenuCommandButton::PlayTouchSelect() {
    // Fired whenever the animator exists, active or not.
    if (animator)
        animator->SetTrigger(kTouchSelect);
}

void MenuCommandButton::ApplyLayoutFlag() {
    AnimatorUtil::SetBoolSafe(animator.get(), kLayout, LayoutOption());
}

void MenuCommandButton::SetInputEnabled(bool on) {
    if (pointer)
        pointer->set_enabled(on);
}

// True once the animator has left the rest state of the current layout, which is how the bar knows
// that the appear animation has begun. The state hashes are computed once and kept.
bool MenuCommandButton::IsOutsideReferenceState() const {
    static const int rest0 = eng::Animator::StringToHash(kRestState0);
    static const int rest1 = eng::Animator::StringToHash(kRestState1);
    return !AnimatorUtil::CheckState(animator.get(), LayoutOption() ? rest1 : rest0);
}

eng::GameObject* MenuCommandButton::GetFocusTarget() const {
    return focus.get();
}

bool MenuCommandButton::IsAnimatorActive() const {
    return isActiveAndEnabled() && animator && animator->isActiveAndEnabled();
}

// Triggers are dropped while the button or its animator is inactive, so they do not pile up and
// play later.
void MenuCommandButton::Fire(const char* trigger) {
    if (IsAnimatorActive())
        animator->SetTrigger(trigger);
}

void MenuCommandButton::PlaySe(std::int32_t id) {
    SoundManager::IfExists([id](SoundManager& sounds) { sounds.PlaySe(id); });
}

}  // namespace game::items
