/*
 * Builds the menu's column of command buttons and keeps their selection, enabling and cursor in
 * step. A click travels from the button through OnButtonClicked to SelectByTouch, which moves the
 * selection and reports the kind through onDecided. Opening runs through AppearRoutine, which
 * brings the buttons in one at a time, waits for their animations and then turns input on. Buttons
 * are looked up by kind and not by position. Setup has to run first, because it resolves the
 * rectangles that the layout methods use.
 */
#include "game/menu/items/MenuCommandBar.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/items/MenuCommandButton.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/system/input/PointerInput.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game::items {

namespace {

eng::RectTransform* RectOf(const eng::Ref<eng::GameObject>& object) {
    return object ? object->GetComponent<eng::RectTransform>() : nullptr;
}

}  // namespace

void MenuCommandBarLayout::Resolve() {
    buttonParentRect = RectOf(buttonParent);
    barRect = RectOf(bar);
    listAreaRect = RectOf(listArea);
    cursorRect = RectOf(cursor);
}

// Resolve comes first because ApplyLayoutStep skips the anchor change while barRect is null. The
// buttons come before the cursor, which is placed by searching them.
void MenuCommandBar::Setup(const std::vector<MenuCommandEntry>& entries) {
    if (layout)
        layout->Resolve();
    BuildButtons(entries);
    MoveCursorToPressed();
    ApplyLayoutStep();
}

void MenuCommandBar::BuildButtons(const std::vector<MenuCommandEntry>& entries) {
    buttons_.clear();
    eng::GameObject* parent = layout ? layout->buttonParent.get() : gameObject();
    // An entry whose button cannot be made is left out, so an index in buttons_ need not match the
    // index of its entry.
    for (const MenuCommandEntry& entry : entries)
        if (MenuCommandButton* button = CreateButton(parent, entry))
            buttons_.emplace_back(button);
}

MenuCommandButton* MenuCommandBar::CreateButton(eng::GameObject* parent, const MenuCommandEntry& entry) {
    auto* button = MenuPartMaker::Instance().MakePart<MenuCommandButton>(kButtonKey, parent);
    if (button == nullptr)
        return nullptr;
    button->Setup();
    button->SetEntry(entry);
    // The callback holds a bare pointer to this bar, so the bar has to outlive any click of the
    // button.
    button->onClick = [this](const MenuCommandEntry& clicked) { OnButtonClicked(clicked); };
    return button;
}

// The first button of the kind wins if there are duplicates; null means that the bar has none.
MenuCommandButton* MenuCommandBar::ButtonOf(std::int32_t kind) const {
    for (const eng::Ref<MenuCommandButton>& button : buttons_)
        if (button && button->entry().kind == kind)
            return button.get();
    return nullptr;
}

void MenuCommandBar::Deselect(MenuCommandButton& button) {
    button.ShowMark(false);
    button.PlayOff();
    button.SetSelectedFlag(false);
}

// Leaves the matching button selected, so a later click on it does not report the command again;
// see the IsSelected test in SelectByTouch.
void MenuCommandBar::Highlight(std::int32_t kind) {
    for (const eng::Ref<MenuCommandButton>& button : buttons_) {
        if (!button)
            continue;
        if (button->entry().kind == kind) {
            button->SetSelected(true, true);
            MoveCursorTo(button.get());
        } else {
            Deselect(*button);
        }
    }
}

// Uses the On look and the shown flag where Highlight uses Select and the selected flag. SetShown
// clears the selected flag, so a click on the highlighted button still counts as a new choice.
void MenuCommandBar::HighlightAfterAppear(std::int32_t kind) {
    for (const eng::Ref<MenuCommandButton>& button : buttons_) {
        if (!button)
            continue;
        if (button->entry().kind == kind) {
            button->SetShown(true, true);
            MoveCursorTo(button.get());
        } else {
            button->SetShown(false, true);
        }
    }
}

void MenuCommandBar::ResetButtons() {
    for (const eng::Ref<MenuCommandButton>& button : buttons_) {
        if (!button)
            continue;
        button->ShowMark(false);
        button->SetSelectedFlag(false);
        button->SetShownFlag(false);
        button->PlayReset();
    }
    // Input stays off after a reset until AppearRoutine or a caller turns it on again.
    SetInputEnabled(false);
}

void MenuCommandBar::EnableAll() {
    for (const eng::Ref<MenuCommandButton>& button : buttons_)
        if (button)
            button->SetEnabled(true);
}

void MenuCommandBar::EnableOnly(std::int32_t kind) {
    for (const eng::Ref<MenuCommandButton>& button : buttons_)
        if (button)
            button->SetEnabled(button->entry().kind == kind);
}

// Does what EnableOnly does and also plays the dim look on the buttons it disables.
void MenuCommandBar::RestrictTo(std::int32_t kind) {
    for (const eng::Ref<MenuCommandButton>& button : buttons_) {
        if (!button)
            continue;
        const bool match = button->entry().kind == kind;
        button->SetEnabled(match);
        if (!match)
            button->PlayDim();
    }
}

void MenuCommandBar::ApplyRules(bool permittedKindAllowed) {
    const PlayModeHook* rules = ServiceHub::Instance().Hook<PlayModeHook>();
    for (const eng::Ref<MenuCommandButton>& button : buttons_) {
        if (!button)
            continue;
        const std::int32_t kind = button->entry().kind;
        // Without a rule provider each button is enabled.
        button->SetEnabled(rules == nullptr || rules->IsMenuEntryEnabled(kind));
        // This comes after the general rule so that the caller's permission replaces the
        // provider's answer for this kind.
        if (kind == kPermittedKind)
            button->SetEnabled(permittedKindAllowed);
    }
}

bool MenuCommandBar::IsEnabled(std::int32_t kind) const {
    const MenuCommandButton* button = ButtonOf(kind);
    return button != nullptr && button->IsEnabled();
}

void MenuCommandBar::SetInputEnabled(bool on) {
    for (const eng::Ref<MenuCommandButton>& button : buttons_)
        if (button)
            button->SetInputEnabled(on);
}

void MenuCommandBar::PlayAppear(std::int32_t kind, std::function<void()> callback) {
    eng::MonoBehaviour* runner = this;
    if (PrefabFactory::HasInstance() && PrefabFactory::Instance())
        runner = PrefabFactory::Instance().get();
    runner->StartCoroutine(AppearRoutine(kind, std::move(callback)));
}

eng::Routine MenuCommandBar::AppearRoutine(std::int32_t kind, std::function<void()> callback) {
    // The routine may run on the prefab factory and so outlast the bar. The reference is tested
    // after each yield, before any member is touched.
    eng::Ref<MenuCommandBar> self(this);
    OnAppearStart();
    co_yield nullptr;
    int count = 0;
    for (std::size_t i = 0; self && i < buttons_.size(); ++i) {
        if (MenuCommandButton* button = buttons_[i].get())
            button->PlayAppearWithLayout();
        // An empty slot is counted too, so the list grows by one row a frame. With a cursor 60
        // high, three slots give heights of 60, 120 and 180.
        ++count;
        SetListHeight(count);
        co_yield nullptr;
    }
    if (!self)
        co_return;
    // An animator that never leaves its rest state must not leave the bar without input for ever.
    int waited = 0;
    while (self && !AreAllButtonsOutsideReferenceState()) {
        // The counter is compared before it is raised: 120 frames are waited, and the next failed
        // check logs the warning and goes on.
        if (waited++ >= kAppearWaitFrames) {
            eng::Debug::LogWarningFormat(
                "MenuCommandBar: the buttons did not leave their rest state '{}' within {} frames; going on",
                MenuCommandButton::LayoutOption() ? MenuCommandButton::kRestState1
                                                  : MenuCommandButton::kRestState0,
                kAppearWaitFrames);
            break;
        }
        co_yield nullptr;
    }
    if (!self)
        co_return;
    // The highlight and the end trigger come before input is turned on, and the callback runs
    // last, so it finds a bar that is ready for use. OpenDirect passes no callback.
    HighlightAfterAppear(kind);
    OnAppearEnd();
    SetInputEnabled(true);
    if (callback)
        callback();
}

void MenuCommandBar::OnButtonClicked(const MenuCommandEntry& entry) {
    SelectByTouch(entry);
    MoveCursorToPressed();
}

void MenuCommandBar::SelectByTouch(const MenuCommandEntry& entry) {
    // The click is ignored unless some button counts as pressed. MenuCommandButton::OnClick sets
    // that flag before it calls the bar, so a real click passes.
    bool anyPressed = false;
    for (const eng::Ref<MenuCommandButton>& button : buttons_)
        anyPressed = anyPressed || (button && button->IsPressed());
    if (!anyPressed)
        return;
    // The other buttons lose their marks before the chosen one gets its own, so two marks are not
    // left showing.
    for (const eng::Ref<MenuCommandButton>& button : buttons_)
        if (button && button->entry().kind != entry.kind)
            Deselect(*button);
    if (MenuCommandButton* chosen = ButtonOf(entry.kind); chosen != nullptr && !chosen->IsSelected()) {
        chosen->ShowMark(true);
        // The first click finds no touch being watched and plays Select; a click made while the
        // same touch is still watched plays TouchSelect.
        if (touchInProgress_)
            chosen->PlayTouchSelect();
        else
            chosen->PlaySelect();
        // The flag is set before the callback, so code run by onDecided already finds this button
        // selected.
        chosen->SetSelectedFlag(true);
        if (chosen->IsPressed() && onDecided)
            onDecided(chosen->entry().kind);
    }
    // The flag keeps a second watcher from starting while one is running.
    if (!touchInProgress_)
        StartCoroutine(WatchTouchRoutine());
}

// Follows the pointer held at the start until it is let go, then plays Off again on the buttons
// that did not end up selected.
eng::Routine MenuCommandBar::WatchTouchRoutine() {
    touchInProgress_ = true;
    const std::shared_ptr<PointerState> touch = PointerInput::HeldPrimaryPointer();
    if (touch == nullptr) {
        touchInProgress_ = false;
        co_return;
    }
    const std::int32_t id = touch->CurrentContactId();
    for (;;) {
        const std::shared_ptr<PointerState> now = PointerInput::HeldPrimaryPointer();
        // A different contact id means the first finger is gone, even if another is down by now.
        if (now == nullptr || now->CurrentContactId() != id)
            break;
        co_yield nullptr;
    }
    touchInProgress_ = false;
    for (const eng::Ref<MenuCommandButton>& button : buttons_)
        if (button && !button->IsSelected())
            Deselect(*button);
}

void MenuCommandBar::MoveCursorTo(MenuCommandButton* button) {
    if (button == nullptr)
        return;
    // Just the height follows the button; x and z are set to 0.
    if (layout && layout->cursor)
        layout->cursor->transform()->set_localPosition({0.0f, button->transform()->localPosition().y, 0.0f});
    MenuOverlayController::IfExists(
        [button](MenuOverlayController& root) { root.SetFocus(button->GetFocusTarget()); });
}

void MenuCommandBar::MoveCursorToPressed() {
    for (const eng::Ref<MenuCommandButton>& button : buttons_) {
        if (button && button->IsPressed()) {
            MoveCursorTo(button.get());
            return;
        }
    }
}

void MenuCommandBar::ApplyLayout() {
    MoveCursorToPressed();
    ApplyLayoutStep();
}

void MenuCommandBar::ApplyLayoutStep() {
    if (!layout)
        return;
    // The wide layout uses anchor preset 0 and no cursor offset; the other uses preset 2 and
    // shifts the cursor by 320 in x.
    const bool wide = MenuCommandButton::LayoutOption();
    if (layout->barRect != nullptr)
        UiExtensions::SetAnchorPreset(layout->barRect, wide ? 0 : 2, 0, 0);
    if (layout->cursorConstraint)
        layout->cursorConstraint->translationOffset =
            wide ? eng::Vector3{} : eng::Vector3{320.0f, 0.0f, 0.0f};
}

void MenuCommandBar::ApplyLayoutFlag() {
    for (const eng::Ref<MenuCommandButton>& button : buttons_)
        if (button)
            button->ApplyLayoutFlag();
}

void MenuCommandBar::SetListHeight(int rows) {
    if (!layout || layout->listAreaRect == nullptr)
        return;
    // The cursor's height serves as the row height. Without a cursor rectangle the list height
    // becomes 0.
    const float rowHeight = layout->cursorRect != nullptr ? layout->cursorRect->sizeDelta().y : 0.0f;
    eng::Vector2 size = layout->listAreaRect->sizeDelta();
    size.y = static_cast<float>(rows) * rowHeight;
    layout->listAreaRect->set_sizeDelta(size);
}

// Empty slots are passed over, and a bar without buttons answers true, so the appear routine does
// not wait for it.
bool MenuCommandBar::AreAllButtonsOutsideReferenceState() const {
    for (const eng::Ref<MenuCommandButton>& button : buttons_)
        if (button && !button->IsOutsideReferenceState())
            return false;
    return true;
}

void MenuCommandBar::OnAppearStart() {
    if (animator && animator->isActiveAndEnabled())
        animator->SetTrigger(kAppearStart);
}

void MenuCommandBar::OnAppearEnd() {
    if (animator && animator->isActiveAndEnabled())
        animator->SetTrigger(kAppearEnd);
}

}  // namespace game::items
