/*
 * Compares cloud and local save slots and, once the player agrees, runs the upload or download.
 * Open fills the texts and panels, and Show activates the screen. One popup serves the whole
 * transfer: the question, the busy text, then success, failure or unavailable, with Retry leading
 * back to the busy step. The subclasses supply the texts and RunTransfer, which must end in
 * ShowUnavailablePopup or the callback from ResultCallback, because the busy popup has no button
 * to leave by. Button and transfer callbacks test their screen reference first, since the screen
 * can be gone by then.
 */
#include "game/menu/save/SlotCompareScreen.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/save/SlotPanel.h"
#include "game/state/save/CloudSaveSync.h"
#include "game/state/save/CloudSyncContext.h"
#include "game/system/platform/PlatformService.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game::save {

namespace {

CloudSyncContext* CloudState() {
    return CloudSaveSync::HasInstance() ? CloudSaveSync::Instance()->GetState() : nullptr;
}

}  // namespace

// Each call sets the closed callback, texts, button actions and panels anew. The screen's own
// object is not activated here.
void SlotCompareScreen::Open(const std::vector<SaveSlotRecord>& records, eng::GameObject* host,
                             Action onClosed) {
    onClosed_ = std::move(onClosed);
    if (SlotCompareScreenView* parts = view.get()) {
        UiExtensions::SetComponentActive(parts->subtitle.get(), false);
        UiExtensions::SetComponentActive(parts->title.get(), false);
        UiExtensions::SetObjectActive(parts->uploadSign.get(), false);
        UiExtensions::SetObjectActive(parts->downloadSign.get(), false);
        UiExtensions::SetComponentActive(parts->subtitle.get(), true);
        UiExtensions::SetComponentActive(parts->title.get(), true);
    }
    SetTitles();
    SetUpButtons();
    ShowDirectionParts();
    const std::string caption = CloudScreenParts::Text(DirectionTexts().word);
    if (remotePanel)
        remotePanel->SetUp(records, host, caption);
    if (localPanel)
        localPanel->SetUp(host, caption);
    // The destination shows in yellow; the upload's source in cyan, the download's remote side as it is.
    if (IsUpload()) {
        if (remotePanel)
            remotePanel->TintYellow();
        if (localPanel)
            localPanel->TintCyan();
    } else if (localPanel) {
        localPanel->TintYellow();
    }
}

void SlotCompareScreen::SetUpButtons() {
    SlotCompareScreenView* parts = view.get();
    if (parts == nullptr)
        return;
    const eng::Ref<SlotCompareScreen> self = this;
    parts->confirmButton.SetLabel(CloudScreenParts::Text(DirectionTexts().word));
    parts->confirmButton.SetMarkActive(false);
    parts->confirmButton.Bind([self] {
        if (self)
            self->OnConfirmButton();
    });
    parts->backButton.SetLabel(CloudScreenParts::Text(MessageKeys::Back));
    parts->backButton.SetMarkActive(true);
    parts->backButton.Bind([self] {
        if (self)
            self->OnBack();
    });
}

void SlotCompareScreen::SetTitles() {
    if (SlotCompareScreenView* parts = view.get()) {
        UiExtensions::SetTextSafe(parts->title.get(), CloudScreenParts::Text(DirectionTexts().word));
        UiExtensions::SetTextSafe(parts->subtitle.get(), CloudScreenParts::Text(DirectionTexts().note));
    }
}

void SlotCompareScreen::ShowDirectionParts() {
    if (SlotCompareScreenView* parts = view.get()) {
        UiExtensions::SetObjectActive(parts->uploadSign.get(), IsUpload());
        UiExtensions::SetObjectActive(parts->downloadSign.get(), !IsUpload());
    }
}

void SlotCompareScreen::RefreshScrollMarks() {
    if (remotePanel)
        remotePanel->RefreshScrollMarks();
    if (localPanel)
        localPanel->RefreshScrollMarks();
}

void SlotCompareScreen::Show() {
    openFlag = 1;
    gameObject()->SetActive(true);
}

void SlotCompareScreen::Hide() {
    openFlag = 0;
    gameObject()->SetActive(false);
}

// A popup that is still referenced but inactive does not count as open.
bool SlotCompareScreen::HasOpenPopup() const {
    const ButtonPopup* open = popup_.get();
    return open != nullptr && open->isActiveAndEnabled();
}

void SlotCompareScreen::OnConfirmButton() {
    CloudScreenParts::PlaySe(CloudScreenParts::kAcceptSound);
    ShowConfirmPopup();
}

// Ignored while a popup or a panel's window is open, so Back cannot leave the screen during a
// question or transfer. onClosed_ is not run here; that is left to CloseAll.
void SlotCompareScreen::OnBack() {
    if (HasOpenPopup())
        return;
    if ((remotePanel && remotePanel->IsWindowOpen()) || (localPanel && localPanel->IsWindowOpen()))
        return;
    CloudScreenParts::PlaySe(CloudScreenParts::kAcceptSound);
    Hide();
}

void SlotCompareScreen::ShowConfirmPopup() {
    // The shade goes up before the popup is made and is taken down again if there is none, or it
    // would stay with no popup to close it.
    if (view)
        UiExtensions::SetObjectActive(view->popupShade.get(), true);
    ButtonPopup* made =
        PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ButtonPopup>() : nullptr;
    if (made == nullptr) {
        eng::Debug::LogError(fmt::format("{}: no button popup to ask in", TypeName()));
        if (view)
            UiExtensions::SetObjectActive(view->popupShade.get(), false);
        return;
    }
    popup_ = made;
    made->SetMessage("");
    made->SetCaption(CloudScreenParts::Caption(DirectionTexts().question, MessageKeys::LeaveNoteSecond));
    made->SetFirstButtonActive(true);
    made->SetSecondButtonActive(true);
    made->ClearListeners();
    const eng::Ref<SlotCompareScreen> self = this;
    // Yes sits on the second button and No on the first; in ShowFailurePopup the first button is
    // the one that goes on.
    made->SetSecondButton(CloudScreenParts::Text(MessageKeys::Yes), [self] {
        if (self)
            self->ConfirmYes();
    });
    made->SetFirstButton(CloudScreenParts::Text(MessageKeys::No), [self] {
        if (self)
            self->ConfirmNo();
    });
    made->ShowAndLock();
}

// Reuses the open popup for the next step. The listeners are cleared so that the former step's
// actions do not carry over to the new buttons; callers bind theirs afterwards.
void SlotCompareScreen::RelabelPopup(const std::string& caption) {
    ButtonPopup* open = popup_.get();
    if (open == nullptr)
        return;
    open->SetMessage("");
    open->SetCaption(caption);
    open->ClearListeners();
}

// Reached from Yes and from Retry with the popup still open. The busy popup hides both buttons
// before the wait begins, so they cannot start a second transfer.
void SlotCompareScreen::StartTransfer() {
    eng::Debug::Log(fmt::format("{}: starting the transfer", TypeName()));
    ShowBusyPopup();
    StartCoroutine(TransferRoutine());
}

void SlotCompareScreen::ShowBusyPopup() {
    RelabelPopup(CloudScreenParts::Text(MessageKeys::CloudBusy));
    if (ButtonPopup* open = popup_.get()) {
        open->SetFirstButtonActive(false);
        open->SetSecondButtonActive(false);
    }
}

// Used when RunTransfer finds it cannot start; its one button goes to CloseAll, so this way out
// also runs onClosed_.
void SlotCompareScreen::ShowUnavailablePopup() {
    ShowClosingPopup(CloudScreenParts::Caption(MessageKeys::CloudNoticeTitle, MessageKeys::CloudNoticeBody),
                     MessageKeys::Back);
}

void SlotCompareScreen::ShowSuccessPopup() {
    ShowClosingPopup(CloudScreenParts::Caption(DirectionTexts().done, MessageKeys::ReturnToTitleQuestion),
                     MessageKeys::Yes);
}

// The single button ends the whole screen, not just the popup. It is bound after RelabelPopup,
// which would otherwise clear the new action.
void SlotCompareScreen::ShowClosingPopup(const std::string& caption, std::int32_t buttonKey) {
    RelabelPopup(caption);
    ButtonPopup* open = popup_.get();
    if (open == nullptr)
        return;
    const eng::Ref<SlotCompareScreen> self = this;
    open->SetFirstButtonActive(true);
    open->SetSecondButtonActive(false);
    open->SetFirstButton(CloudScreenParts::Text(buttonKey), [self] {
        if (self)
            self->CloseAll();
    });
}

// The one outcome that can keep the screen open: the second button drops only the popup, and the
// first starts the transfer again in the same popup.
void SlotCompareScreen::ShowFailurePopup() {
    RelabelPopup(CloudScreenParts::Caption(DirectionTexts().failed, MessageKeys::CloudNoticeBody));
    ButtonPopup* open = popup_.get();
    if (open == nullptr)
        return;
    const eng::Ref<SlotCompareScreen> self = this;
    open->SetFirstButtonActive(true);
    open->SetSecondButtonActive(true);
    open->SetSecondButton(CloudScreenParts::Text(MessageKeys::ReturnLabel), [self] {
        if (self)
            self->ClosePopup();
    });
    open->SetFirstButton(CloudScreenParts::Text(MessageKeys::CloudRetry), [self] {
        if (self)
            self->Retry();
    });
}

eng::Routine SlotCompareScreen::TransferRoutine() {
    const eng::Ref<SlotCompareScreen> self = this;
    co_yield eng::WaitForSeconds{kTransferDelay};
    // The screen may have been destroyed during the wait, so RunTransfer is reached only while it
    // still exists.
    if (!self)
        co_return;
    eng::Debug::Log(fmt::format("{}: transfer wait over", TypeName()));
    RunTransfer();
}

std::function<void(std::int32_t)> SlotCompareScreen::ResultCallback() {
    const eng::Ref<SlotCompareScreen> self = this;
    return [self](std::int32_t code) {
        if (self)
            self->OnTransferResult(code);
    };
}

// Any code other than kSucceeded counts as a failure, so the player is offered a retry.
void SlotCompareScreen::OnTransferResult(std::int32_t code) {
    eng::Debug::Log(fmt::format("{}: transfer result {}", TypeName(), code));
    if (code == CloudSyncContext::kSucceeded)
        ShowSuccessPopup();
    else
        ShowFailurePopup();
}

void SlotCompareScreen::ConfirmYes() {
    CloudScreenParts::PlaySe(CloudScreenParts::kAcceptSound);
    eng::Debug::Log(fmt::format("{}: transfer confirmed", TypeName()));
    StartTransfer();
}

// Clears the reference as well as the popup, so HasOpenPopup is false at once and no longer blocks
// Back. With no popup it still lowers the shade.
void SlotCompareScreen::DropPopup() {
    if (ButtonPopup* open = popup_.get())
        open->HideAndDestroy();
    popup_ = nullptr;
    if (view)
        UiExtensions::SetObjectActive(view->popupShade.get(), false);
}

void SlotCompareScreen::ConfirmNo() {
    CloudScreenParts::PlaySe(CloudScreenParts::kCancelSound);
    DropPopup();
}

void SlotCompareScreen::ClosePopup() {
    ConfirmNo();
}

void SlotCompareScreen::Retry() {
    CloudScreenParts::PlaySe(CloudScreenParts::kAcceptSound);
    StartTransfer();
}

void SlotCompareScreen::CloseAll() {
    CloudScreenParts::PlaySe(CloudScreenParts::kCancelSound);
    DropPopup();
    if (onClosed_) {
        // The callback may call Open and replace onClosed_, so a copy is run that stays alive
        // until it returns. The screen is hidden only after that.
        const Action closed = onClosed_;
        closed();
    }
    Hide();
}

// The keys are matched by position: word, note, question, done, failed. Swapping two would still
// compile but show the wrong text.
SlotCompareScreen::Texts UploadCompareScreen::DirectionTexts() const {
    return {MessageKeys::CloudUpload, MessageKeys::CloudUploadCompareNote, MessageKeys::CloudUploadQuestion,
            MessageKeys::CloudUploadDone, MessageKeys::CloudUploadFailed};
}

void UploadCompareScreen::RunTransfer() {
    CloudSyncContext* context = CloudState();
    // Needs both the sync context and a platform with cloud storage enabled. HasInstance is tested
    // before Instance, so a missing service counts as unavailable.
    const bool usable =
        context != nullptr && PlatformService::HasInstance() && PlatformService::Instance()->IsCloudEnabled();
    if (!usable) {
        eng::Debug::Log("UploadCompareScreen: cloud storage is not available");
        ShowUnavailablePopup();
        return;
    }
    eng::Debug::Log("UploadCompareScreen: uploading the save slots");
    CloudSyncContext::StartUpload(context, ResultCallback());
}

SlotCompareScreen::Texts DownloadCompareScreen::DirectionTexts() const {
    return {MessageKeys::CloudDownload, MessageKeys::CloudDownloadCompareNote,
            MessageKeys::CloudDownloadQuestion, MessageKeys::CloudDownloadDone,
            MessageKeys::CloudDownloadFailed};
}

void DownloadCompareScreen::RunTransfer() {
    CloudSyncContext* context = CloudState();
    // Without downloadMarker there is no finished download to write, so the local slots are left
    // as they are and the player is told.
    if (context == nullptr || !context->downloadMarker) {
        eng::Debug::Log("DownloadCompareScreen: no downloaded cloud data to apply");
        ShowUnavailablePopup();
        return;
    }
    eng::Debug::Log("DownloadCompareScreen: writing the cloud slots over the local ones");
    CloudSyncContext::StartApply(context, ResultCallback());
}

}  // namespace game::save
