/*
 * Lets a language be picked, confirmed and applied. Initialize has to run first, since it builds
 * the states and hooks the buttons; SetActive then switches between idle and choosing, and Tick
 * updates the current state. Row clicks change only pendingLanguage_, and comparing it with the
 * configured language decides between closing the page and asking. A yes writes the language,
 * saves the options and starts the reload, with busy_ set until the reload reports back.
 */
#include "game/menu/popups/LanguagePage.h"

#include <utility>

#include "game/core/UiExtensions.h"
#include "game/menu/owned/SlotPopupParts.h"
#include "game/menu/popups/LanguageOptionRow.h"
#include "game/menu/popups/LanguagePageView.h"
#include "game/state/save/OptionsFile.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/LanguageCodes.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
std::int32_t ConfiguredLanguage() {
    return ConfigManager::Instance().GetLanguageId();
}
}  // namespace

void LanguagePage::Initialize(Action closeAction) {
    if (view)
        view->Initialize();
    pendingLanguage_ = ConfiguredLanguage();
    closeAction_ = std::move(closeAction);
    cursor_ = MenuCursor::Create(view ? view->cursorParent.get() : nullptr, false);
    for (const eng::Ref<LanguageOptionRow>& row : rows) {
        if (!row)
            continue;
        // Only an exact match moves the cursor here; the fallback to the first row comes from
        // FollowRowOf once state 1 is entered.
        if (row->GetLanguageId() == pendingLanguage_ && cursor_)
            cursor_->Follow(row->GetCursorTarget());
        row->Setup([this](std::int32_t id) { OnRowClicked(id); });
    }
    BuildStates();
    HookViewButtons();
    HighlightLanguage(pendingLanguage_);
}

void LanguagePage::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kIdle);
    states_->AddState(
        kChoosing, [this] { EnterChoosing(); }, [] {});
    states_->AddState(
        kConfirming, [this] { EnterConfirming(); }, [] {});
}

void LanguagePage::HookViewButtons() {
    if (!view)
        return;
    if (view->decideButton)
        LabeledButton::BindClick(view->decideButton->button.get(), [this] { OnDecideButton(); });
    if (view->backButton)
        LabeledButton::BindClick(view->backButton->button.get(), [this] { OnBackButton(); });
}

void LanguagePage::Tick() {
    if (states_)
        states_->Update();
}

// Before Initialize this changes only the visibility, as there are no states yet. Showing the page
// after it was hidden enters state 1, which drops a choice left undecided.
void LanguagePage::SetActive(bool active) {
    UiExtensions::SetComponentActive(this, active);
    if (states_)
        states_->ChangeState(active ? kChoosing : kIdle);
}

void LanguagePage::HighlightLanguage(std::int32_t id) {
    for (const eng::Ref<LanguageOptionRow>& row : rows)
        if (row)
            row->SetSelected(row->GetLanguageId() == id);
}

void LanguagePage::FollowRowOf(std::int32_t id) {
    for (const eng::Ref<LanguageOptionRow>& row : rows)
        if (row && row->GetLanguageId() == id) {
            if (cursor_)
                cursor_->Follow(row->GetCursorTarget());
            return;
        }
    // A configured language the page has no row for: the cursor rests on the first row.
    for (const eng::Ref<LanguageOptionRow>& row : rows)
        if (row) {
            if (cursor_)
                cursor_->Follow(row->GetCursorTarget());
            return;
        }
}

void LanguagePage::EnterChoosing() {
    // Rereading the configuration also undoes the pending choice when the question is answered
    // with no.
    pendingLanguage_ = ConfiguredLanguage();
    FollowRowOf(pendingLanguage_);
    HighlightLanguage(pendingLanguage_);
    decideAction_ = [this] { DecideChoice(); };
}

// The first click on a row picks it and a second click decides it. With language 1 configured and
// pending, a click on row 2 makes 2 pending and moves the cursor; another click on row 2 runs
// decideAction_, which asks. A click on row 1 while 1 is still pending closes the page instead.
void LanguagePage::OnRowClicked(std::int32_t id) {
    if (id == pendingLanguage_) {
        const Action& action = pendingLanguage_ == ConfiguredLanguage() ? closeAction_ : decideAction_;
        SlotPopupParts::RunCopy(action);
    } else {
        pendingLanguage_ = id;
        for (const eng::Ref<LanguageOptionRow>& row : rows)
            if (row && row->GetLanguageId() == id && cursor_) {
                cursor_->Follow(row->GetCursorTarget());
                break;
            }
    }
    HighlightLanguage(id);
    PlaySe(kDecideSound);
}

void LanguagePage::DecideChoice() {
    if (pendingLanguage_ != ConfiguredLanguage())
        states_->ChangeState(kConfirming);
    else
        SlotPopupParts::RunCopy(closeAction_);
}

void LanguagePage::OnDecideButton() {
    SlotPopupParts::RunCopy(decideAction_);
    PlaySe(kDecideSound);
}

// Back does nothing during a reload or while the question is up, so an open question needs its own
// answer.
void LanguagePage::OnBackButton() {
    if (busy_ || (popup_ && popup_->shown()))
        return;
    SlotPopupParts::RunCopy(closeAction_);
    PlaySe(kBackSound);
}

void LanguagePage::EnterConfirming() {
    // ClosePopup drops the reference, so each new question normally creates a popup; one still
    // held is filled again.
    if (!popup_) {
        popup_ = PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ButtonPopup>() : nullptr;
        if (!popup_)
            return;  // the factory named the part it lacks
    }
    popup_->SetMessage(LanguageCodes::GetDisplayName(pendingLanguage_));
    popup_->SetCaption(FixedText::OfKey(kQuestionKey) + kLineBreak + FixedText::OfKey(kNoteKey));
    // The second button carries yes and the first carries no.
    popup_->SetSecondButton(FixedText::OfKey(kConfirmKey), [this] { ApplyLanguage(); });
    popup_->SetFirstButton(FixedText::OfKey(kCancelKey), [this] { CancelConfirm(); });
    popup_->ShowAndLock();
}

void LanguagePage::ClosePopup() {
    if (ButtonPopup* popup = popup_.get())
        popup->HideAndDestroy();
    popup_ = nullptr;
}

void LanguagePage::ApplyLanguage() {
    // Set before anything else, so that OnBackButton and CancelConfirm return early from here
    // until the reload's callback clears it.
    busy_ = true;
    ConfigManager::Instance().SetLanguageId(pendingLanguage_, "settings panel");
    OptionsFile::Instance().SaveReported("LanguagePage");
    StartCoroutine(CreateReloadRoutine());
    PlaySe(kDecideSound);
    // Idle has no enter action, so pendingLanguage_ keeps the language just applied.
    states_->ChangeState(kIdle);
    ClosePopup();
}

void LanguagePage::CancelConfirm() {
    if (busy_)
        return;
    states_->ChangeState(kChoosing);
    PlaySe(kBackSound);
    ClosePopup();
}

eng::Routine LanguagePage::CreateReloadRoutine() {
    // The callback may run after the page is gone, so it checks the reference before touching
    // busy_. It ignores the result it is given, and busy_ is cleared for either value.
    const eng::Ref<LanguagePage> self(this);
    return TransitionRoutines::ReloadUiSceneSet("LanguagePage", reloadAssetGroup, reloadAssetName,
                                                reloadSceneSet, true, [self](bool) {
                                                    if (self)
                                                        self->busy_ = false;
                                                });
}

void LanguagePage::PlaySe(std::int32_t id) {
    SlotPopupParts::PlaySe(id);
}

}  // namespace game
