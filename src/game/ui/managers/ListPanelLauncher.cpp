/*
 * Opens a list panel that is loaded on first use. Open starts OpenRoutine, which runs LoadRoutine,
 * waits for panel_ and then opens the panel with OnPanelFinished as its callback. When the panel
 * finishes, either the caller's continuation runs or the launcher closes. busy_ is set from the
 * opening until Close.
 */
#include "game/ui/managers/ListPanelLauncher.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/ui/managers/HostedListPanel.h"
#include "game/ui/managers/PopupPrefabLoad.h"

namespace game {

void ListPanelLauncher::Awake() {
    MonoSingleton<ListPanelLauncher>::Awake();
    UiExtensions::SetObjectActive(hideRoot.get(), false);
    UiExtensions::SetComponentActive(indicator.get(), false);
}

eng::Routine ListPanelLauncher::LoadRoutine() {
    if (!(PopupPrefabLoad::IsLoaded(panelGroup, panelName) && panel_)) {
        // A load under way is left to its own routine, and the second open waits for panel_ in
        // OpenRoutine. failed_ is not cleared here, so one failed load is final and later opens
        // end through OnPanelFinished.
        if (loading_ || failed_)
            co_return;
        loading_ = true;
        auto ok = std::make_shared<bool>(false);
        co_yield PopupPrefabLoad::Await(TypeName(), panelGroup, panelName, ok, false);
        loading_ = false;
        if (*ok)
            InstantiatePanel();
        if (!panel_) {
            failed_ = true;
            co_return;
        }
    }
    panel_->Initialize();
}

void ListPanelLauncher::InstantiatePanel() {
    eng::GameObject* made = PopupPrefabLoad::Instantiate(TypeName(), panelGroup, panelName, parent.get());
    if (made == nullptr)
        return;
    HostedListPanel* hosted = made->GetComponent<HostedListPanel>();
    if (hosted == nullptr) {
        PopupPrefabLoad::ReportFailure(TypeName(), panelGroup, panelName, "has no list panel");
        return;
    }
    panel_ = hosted;
    hosted->Close();
}

void ListPanelLauncher::Open(bool flag) {
    // The caller sets these again right after this call; what an earlier open left must not stay.
    continuation = nullptr;
    suspendPredicate = nullptr;
    StartCoroutine(OpenRoutine(flag));
}

eng::Routine ListPanelLauncher::OpenRoutine(bool flag) {
    // With the panel made this only sets it up again.
    co_yield LoadRoutine();
    while (!panel_) {
        if (failed_) {
            // A panel that cannot load counts as finished, so a continuation, if set, still runs.
            OnPanelFinished();
            co_return;
        }
        co_yield nullptr;
    }
    busy_ = true;
    UiExtensions::SetObjectActive(hideRoot.get(), true);
    panel_->Open(flag, [this] { OnPanelFinished(); });
}

void ListPanelLauncher::OnPanelFinished() {
    // With a continuation nothing is closed here: hideRoot stays active and busy_ stays set until
    // Close is called.
    if (continuation) {
        // A copy is called because the continuation may call Open, which clears the member while
        // the function is still running.
        const std::function<void()> next = continuation;
        next();
    } else {
        Close();
    }
}

void ListPanelLauncher::Close() {
    UiExtensions::SetObjectActive(hideRoot.get(), false);
    if (eng::Alive(panel_.get()))
        panel_->Close();
    busy_ = false;
}

void ListPanelLauncher::Tick() {
    // While the predicate holds, the panel gets no tick but is not closed.
    if (suspendPredicate && suspendPredicate())
        return;
    if (eng::Alive(panel_.get()))
        panel_->Tick();
}

}  // namespace game
