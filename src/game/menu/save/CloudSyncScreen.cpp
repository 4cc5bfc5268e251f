/*
 * Ties the two entry panels, the back button and one shared popup to a single exit callback. Open
 * stores that callback and passes it to both panels; the popup then moves from waiting to either
 * closed or failed, and its button closes it before leaving. Pointers to the view, the panels and
 * the popup are tested before use, so a screen lacking some of them still runs with the rest.
 */
#include "game/menu/save/CloudSyncScreen.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/save/SlotCompareScreen.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game::save {

void CloudSyncScreenView::Replay() {
    // Both titles go off before either comes back on, so each sees a real change from inactive to
    // active.
    UiExtensions::SetComponentActive(titleB.get(), false);
    UiExtensions::SetComponentActive(titleA.get(), false);
    ShowTitles();
}

void CloudSyncScreenView::ShowTitles() {
    UiExtensions::SetComponentActive(titleB.get(), true);
    UiExtensions::SetComponentActive(titleA.get(), true);
}

void CloudSyncScreen::Open(Action onClosed, eng::GameObject* host) {
    // Stored before the panels are set up, because they receive their own copies of onClosed_.
    onClosed_ = std::move(onClosed);
    if (view)
        view->Replay();
    SetUpBackButton();
    SetTitles();
    if (uploadPanel)
        uploadPanel->SetUp(host, onClosed_);
    if (downloadPanel)
        downloadPanel->SetUp(host, onClosed_);
    // Hidden last, once the labels, listeners and panels are ready.
    gameObject()->SetActive(false);
}

void CloudSyncScreen::SetUpBackButton() {
    if (!view)
        return;
    view->backButton.SetLabel(CloudScreenParts::Text(MessageKeys::Back));
    view->backButton.SetMarkActive(true);
    const eng::Ref<CloudSyncScreen> self = this;
    view->backButton.Bind([self] {
        if (self)
            self->OnBack();
    });
}

void CloudSyncScreen::SetTitles() {
    if (!view)
        return;
    UiExtensions::SetTextSafe(view->titleB.get(), CloudScreenParts::Text(MessageKeys::CloudSyncSubtitle));
    UiExtensions::SetTextSafe(view->titleA.get(), CloudScreenParts::Text(MessageKeys::CloudSyncTitle));
}

void CloudSyncScreen::SetRecords(const SlotEntryPanel::RecordMap& records) {
    if (uploadPanel)
        uploadPanel->SetRecords(records);
    if (downloadPanel)
        downloadPanel->SetRecords(records);
}

// Used for both the wait and the failure state, which differ only in caption and button label.
// Either way the single visible button runs CloseAndReturn.
void CloudSyncScreen::BindPopupButton(std::int32_t caption, std::int32_t label) {
    ButtonPopup* open = popup_.get();
    if (open == nullptr)
        return;
    open->SetMessage("");
    open->SetCaption(CloudScreenParts::Text(caption));
    open->SetSecondButtonActive(false);
    open->SetFirstButtonActive(true);
    // The wait state has already bound this button, so its listener is removed before the failure
    // state binds it again; otherwise one click could leave twice.
    open->ClearListeners();
    const eng::Ref<CloudSyncScreen> self = this;
    open->SetFirstButton(CloudScreenParts::Text(label), [self] {
        if (self)
            self->CloseAndReturn();
    });
}

void CloudSyncScreen::ShowWaitPopup() {
    ButtonPopup* made =
        PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ButtonPopup>() : nullptr;
    if (made == nullptr) {
        eng::Debug::LogError("CloudSyncScreen: no button popup to wait in");
        return;
    }
    // Must be set before BindPopupButton, which works on popup_ and does nothing when it is null.
    popup_ = made;
    BindPopupButton(MessageKeys::CloudBusy, MessageKeys::ReturnLabel);
    made->ShowAndLock();
}

void CloudSyncScreen::ShowFailurePopup() {
    // After the player leaves through the wait popup's button, popup_ is null, so a download that
    // fails later only logs this warning.
    if (!popup_) {
        eng::Debug::LogWarning("CloudSyncScreen: no wait popup to show the failure in");
        return;
    }
    BindPopupButton(MessageKeys::CloudFetchFailed, MessageKeys::ResultOk);
}

void CloudSyncScreen::ClosePopup() {
    if (ButtonPopup* open = popup_.get())
        open->HideAndDestroy();
    // Forgetting the popup makes a second close harmless and lets OnBack work again.
    popup_ = nullptr;
}

void CloudSyncScreen::RefreshScrollMarks() {
    if (uploadPanel)
        uploadPanel->RefreshScrollMarks();
    if (downloadPanel)
        downloadPanel->RefreshScrollMarks();
}

void CloudSyncScreen::HideView() {
    if (view)
        view->gameObject()->SetActive(false);
}

void CloudSyncScreen::ShowView() {
    if (view)
        view->gameObject()->SetActive(true);
}

void CloudSyncScreen::OnBack() {
    // Only an active popup blocks back; one that is merely still referenced does not.
    if (const ButtonPopup* open = popup_.get(); open != nullptr && open->isActiveAndEnabled())
        return;
    if (uploadPanel && uploadPanel->IsScreenOpen())
        return;
    if (downloadPanel && downloadPanel->IsScreenOpen())
        return;
    CloudScreenParts::PlaySe(CloudScreenParts::kAcceptSound);
    if (onClosed_) {
        // A copy is called, since the callback may reopen or destroy this screen and so replace
        // onClosed_ while it runs.
        const Action closed = onClosed_;
        closed();
    }
}

void CloudSyncScreen::CloseAndReturn() {
    CloudScreenParts::PlaySe(CloudScreenParts::kCancelSound);
    // Closed before the callback, so the popup does not outlive the visit.
    ClosePopup();
    if (onClosed_) {
        const Action closed = onClosed_;
        closed();
    }
}

}  // namespace game::save
