#include "game/menu/popups/TitleCommandButton.h"

#include <utility>

#include "engine/core/StaticReset.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/SlotPopupParts.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PanelActions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
bool& PressLock() {
    static bool locked = false;
    ENG_REGISTER_STATIC_RESET([] { locked = false; });
    return locked;
}
}  // namespace

bool TitleCommandButton::IsLocked() {
    return PressLock();
}

void TitleCommandButton::ClearLock() {
    PressLock() = false;
}

std::uint32_t TitleCommandButton::NormalColor() const {
    return UiColorTable::Get(darkLabel ? UiColorTable::kBlack : UiColorTable::kNormalText);
}

void TitleCommandButton::Initialize() {
    marked_ = false;
    UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiExtensions::SetComponentActive(label.get(), true);
    UiExtensions::SetObjectActive(highlight.get(), false);
    cursor_ = MenuCursor::Create(cursorAnchor.get(), false);
    if (cursor_)
        UiExtensions::SetObjectActive(cursor_->gameObject(), false);
    UiExtensions::SetColorSafe(label.get(), UiColorTable::Unpack(NormalColor()));
}

void TitleCommandButton::Setup(const title::TitleCommandRecord& entry, TypeAction selectAction,
                               TypeAction submitAction) {
    entry_ = entry;
    commandType_ = entry.command;
    selectAction_ = std::move(selectAction);
    submitAction_ = std::move(submitAction);
    if (!entry.label.empty())
        UiViewUtil::SetText(label.get(), entry.label);
    if (cursor_)
        UiExtensions::SetObjectActive(cursor_->gameObject(), false);
    AddListeners();
}

void TitleCommandButton::AddListeners() {
    const eng::Ref<TitleCommandButton> self(this);
    LabeledButton::BindClick(button.get(), [self] {
        if (self)
            self->OnClick();
    });
    if (relay && !listening_) {
        relay->triggers.push_back({eng::EventTriggerType::PointerEnter, [self](const eng::PointerEventData&) {
                                       if (self)
                                           self->OnPointerEnter();
                                   }});
        listening_ = true;
    }
}

void TitleCommandButton::OnPointerEnter() {
    if (selectAction_)
        selectAction_(commandType_);
}

void TitleCommandButton::OnClick() {
    if (PressLock())
        return;
    PressLock() = true;
    holdsLock_ = true;
    if (submitAction_) {
        const TypeAction action = submitAction_;
        action(commandType_);
    }
    if (!isActiveAndEnabled())
        return;
    if (!enabled_)
        PlaySe(kRefusalSound);
    const eng::Ref<TitleCommandButton> self(this);
    StartCoroutine(CreateReleaseRoutine([self] {
        if (self)
            self->ReleaseLock();
        else
            PressLock() = false;
    }));
}

void TitleCommandButton::ReleaseLock() {
    PressLock() = false;
    holdsLock_ = false;
}

void TitleCommandButton::OnDisable() {
    if (holdsLock_)
        ReleaseLock();
}

void TitleCommandButton::SetMarked(bool marked) {
    AnimatorUtil::SetBoolSafe(animator.get(), kMarkedParameter, marked);
    marked_ = marked;
}

void TitleCommandButton::ApplyMarked() {
    AnimatorUtil::SetBoolSafe(animator.get(), kMarkedParameter, marked_);
}

void TitleCommandButton::SetSelected(bool selected) {
    AnimatorUtil::SetBoolSafe(animator.get(), kSelectedParameter, selected);
}

void TitleCommandButton::SetComponentEnabled(bool enabled) {
    if (button)
        button->set_enabled(enabled);
}

void TitleCommandButton::SetInteractable(bool interactable) {
    if (button)
        button->set_interactable(interactable);
}

void TitleCommandButton::ApplyEnabledColor(bool enabled) {
    UiExtensions::SetColorSafe(
        label.get(),
        UiColorTable::Unpack(enabled ? NormalColor() : UiColorTable::Get(UiColorTable::kDimmed)));
}

eng::Routine TitleCommandButton::CreateReleaseRoutine(std::function<void()> action) {
    // The frame of the click passes first, so a second click in it finds the lock held.
    co_yield nullptr;
    co_yield WaitForPointerRelease(std::move(action));
}

void TitleCommandButton::PlaySe(std::int32_t id) {
    SlotPopupParts::PlaySe(id);
}

}  // namespace game
