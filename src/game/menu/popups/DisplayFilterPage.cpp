/*
 * Drives a two-mode display setting through a small state machine: SetActive requests a state, and
 * the state's enter action shows or hides the page. Entering the shown state fills the choice
 * panel, restores the mode held in flag_ and installs the choice and decide actions. SetMode keeps
 * flag_, cursor, selected look and preview together, while OnChoice also passes the flag to
 * ScreenEffect. Initialize must run before Tick or SetActive have any effect, since both do
 * nothing without the states.
 */
#include "game/menu/popups/DisplayFilterPage.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ScreenEffect.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/SlotPopupParts.h"
#include "game/menu/popups/DisplayFilterPageView.h"
#include "game/menu/popups/LanguagePageView.h"
#include "game/menu/popups/TwoChoicePanel.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void DisplayFilterPage::Initialize(Action cancelAction) {
    if (view)
        view->Initialize();
    if (choicePanel)
        choicePanel->Reset();
    // An empty action is replaced by one that does nothing, so back has something to call.
    cancelAction_ = cancelAction ? std::move(cancelAction) : Action([] {});
    // Made before HookButtons, which hands this cursor to the choice panel's click handlers.
    cursor_ = MenuCursor::Create(choicePanel ? choicePanel->GetFirstChoiceAnchor() : nullptr, false);
    BuildStates();
    HookButtons();
    ShowVariantImages();
}

void DisplayFilterPage::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(
        kHidden, [this] { Hide(); }, [] {});
    states_->AddState(
        kShown, [this] { OnShow(); }, [] {});
}

void DisplayFilterPage::HookButtons() {
    // The handler captures the panel, not the page; the page's own reaction is attached separately
    // as choiceAction in OnShow.
    if (TwoChoicePanel* panel = choicePanel.get())
        panel->SetClickHandlers(cursor_.get(), [panel](std::int32_t choice) { panel->ReportChoice(choice); });
    if (!view)
        return;
    if (view->decideButton) {
        LabeledButton::BindClick(view->decideButton->button.get(), [this] { OnDecideButton(); });
        UiViewUtil::SetTextByKeyFormatted(view->decideButton->label.get(), kDecideKey);
    }
    if (view->backButton) {
        LabeledButton::BindClick(view->backButton->button.get(), [this] { OnBackButton(); });
        UiViewUtil::SetTextByKeyFormatted(view->backButton->label.get(), LanguagePageView::kBackKey);
    }
}

void DisplayFilterPage::ShowVariantImages() {
    if (!view)
        return;
    const std::int32_t variant = ConfigManager::GetVariantId();
    // Variant 1 uses sprites 0 (second) and 1 (first), variant 2 uses 2 and 3. Variant 0 gives -2
    // and -1, for which PreviewSprite answers null.
    UiExtensions::SetSpriteSafe(view->secondPreview.get(), view->PreviewSprite(2 * variant - 2));
    UiExtensions::SetSpriteSafe(view->firstPreview.get(), view->PreviewSprite(2 * variant - 1));
}

void DisplayFilterPage::Tick() {
    if (states_)
        states_->Update();
}

void DisplayFilterPage::SetActive(bool active) {
    if (states_)
        states_->ChangeState(active ? kShown : kHidden);
}

void DisplayFilterPage::Hide() {
    UiExtensions::SetObjectActive(gameObject(), false);
}

void DisplayFilterPage::OnShow() {
    UiExtensions::SetObjectActive(gameObject(), true);
    if (TwoChoicePanel* panel = choicePanel.get()) {
        panel->SetTitle(FixedText::OfKey(kTitleKey));
        panel->SetChoiceTexts(true, FixedText::OfKey(kFirstChoiceKey), FixedText::OfKey(kSecondChoiceKey));
        // flag_ outlives hiding, so a reopened page returns to its last mode. It starts false, so
        // the first showing uses mode 2.
        SetMode(flag_ ? 1 : 2);
        panel->choiceAction = [this](std::int32_t choice) { OnChoice(choice); };
    }
    // Set here rather than in Initialize, so the decide button has no action until the page has
    // first been shown.
    decideAction_ = [this] { ApplyAndReload(); };
}

void DisplayFilterPage::SetMode(std::int32_t mode) {
    TwoChoicePanel* panel = choicePanel.get();
    if (mode == 1 || mode == 2) {
        eng::GameObject* anchor =
            panel == nullptr ? nullptr
                             : (mode == 1 ? panel->GetFirstChoiceAnchor() : panel->GetSecondChoiceAnchor());
        // A missing cursor or anchor skips only the move; the flag below still changes.
        if (cursor_ && eng::Alive(anchor))
            cursor_->AttachTo(anchor, true);
        flag_ = mode == 1;
    }
    SelectChoice(mode);
    // Uses flag_, not mode, so an unknown mode such as 3 keeps the preview of the mode in force.
    ShowPreview(flag_);
}

void DisplayFilterPage::SelectChoice(std::int32_t choice) {
    if (TwoChoicePanel* panel = choicePanel.get()) {
        // Both choices are cleared first, so the one selected before does not stay marked.
        panel->SelectChoice(1, false);
        panel->SelectChoice(2, false);
        panel->SelectChoice(choice, true);
    }
}

void DisplayFilterPage::ShowPreview(bool first) {
    if (!view)
        return;
    UiExtensions::SetComponentActive(view->firstPreview.get(), first);
    UiExtensions::SetComponentActive(view->secondPreview.get(), !first);
}

bool DisplayFilterPage::SetFilterFlag(bool on) {
    return ScreenEffect::SetSmoothing(on);
}

void DisplayFilterPage::OnChoice(std::int32_t choice) {
    SetMode(choice);
    // Passes flag_ as SetMode left it: choice 1 sends true, choice 2 sends false, and another
    // value sends the current flag again.
    SetFilterFlag(flag_);
}

void DisplayFilterPage::OnDecideButton() {
    // The action runs before the sound, so the reload coroutine is already started when the decide
    // sound is requested.
    SlotPopupParts::RunCopy(decideAction_);
    PlaySe(kDecideSound);
}

void DisplayFilterPage::OnBackButton() {
    SlotPopupParts::RunCopy(cancelAction_);
    PlaySe(kBackSound);
}

void DisplayFilterPage::ApplyAndReload() {
    SetFilterFlag(flag_);
    StartCoroutine(CreateReloadRoutine());
}

eng::Routine DisplayFilterPage::CreateReloadRoutine() {
    return TransitionRoutines::ReloadUiSceneSet("DisplayFilterPage", reloadAssetGroup, reloadAssetName,
                                                reloadSceneSet, false, nullptr);
}

void DisplayFilterPage::PlaySe(std::int32_t id) {
    SlotPopupParts::PlaySe(id);
}

}  // namespace game
