/*
 * Runs one visit to the cloud-save mode: Begin opens the screen with its wait popup and starts an
 * asynchronous download, OnFetched turns the answer into slot records or a failure notice, and
 * Leave hides the view and calls onLeave. The callbacks hold a reference to the controller and
 * test it before use, since they may run after it has gone.
 */
#include "game/menu/save/CloudSaveModeController.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/menu/save/CloudSyncScreen.h"
#include "game/state/save/CloudSaveSync.h"
#include "game/state/save/CloudSyncContext.h"

namespace game::save {

SlotEntryPanel::RecordMap CloudSaveModeController::BySlot(
    const std::map<std::string, SaveSlotRecord>& recordsByName) {
    const std::map<std::string, std::int32_t> slots = CloudSyncContext::GetSlotFileNames();
    SlotEntryPanel::RecordMap records;
    for (const auto& [name, record] : recordsByName)
        if (const auto found = slots.find(name); found != slots.end())
            records[found->second] = record;
    return records;
}

void CloudSaveModeController::Begin() {
    CloudSyncScreen* shown = screen.get();
    if (shown == nullptr) {
        eng::Debug::LogError("CloudSaveModeController: no cloud sync screen to open");
        return;
    }
    const eng::Ref<CloudSaveModeController> self = this;
    shown->Open(
        [self] {
            if (self)
                self->Leave();
        },
        host ? host.get() : shown->gameObject());
    // Open leaves the screen's object inactive, so it is activated only after that call.
    shown->gameObject()->SetActive(true);
    // Leaving hides the view separately from the screen's object, so a second visit has to show it
    // again too.
    shown->ShowView();
    // The popup must exist before the context check below, because ShowFailurePopup only relabels
    // an open one.
    shown->ShowWaitPopup();
    CloudSyncContext* context =
        CloudSaveSync::HasInstance() ? CloudSaveSync::Instance()->GetState() : nullptr;
    if (context == nullptr) {
        eng::Debug::LogError("CloudSaveModeController: no cloud copy to read the remote saves from");
        shown->ShowFailurePopup();
        return;
    }
    context->StartDownload([self](std::int32_t code, const std::map<std::string, SaveSlotRecord>& records) {
        if (self)
            self->OnFetched(code, records);
    });
}

void CloudSaveModeController::OnFetched(std::int32_t code,
                                        const std::map<std::string, SaveSlotRecord>& recordsByName) {
    // Checked again because the screen may have gone while the download ran.
    CloudSyncScreen* shown = screen.get();
    if (shown == nullptr)
        return;
    if (code != CloudSyncContext::kSucceeded) {
        eng::Debug::LogWarning(
            fmt::format("CloudSaveModeController: reading the remote saves ended with {}", code));
        shown->ShowFailurePopup();
        return;
    }
    shown->ClosePopup();
    shown->SetRecords(BySlot(recordsByName));
}

void CloudSaveModeController::OnStateUpdate(int state) {
    ModeController::OnStateUpdate(state);
    if (state == OwnState() && screen)
        screen->RefreshScrollMarks();
}

void CloudSaveModeController::ExitOwnState() {
    if (screen)
        screen->HideView();
    ModeController::ExitOwnState();
}

void CloudSaveModeController::Leave() {
    if (screen)
        screen->HideView();
    if (onLeave) {
        // The call goes through a copy, so the function stays alive even if it replaces onLeave or
        // destroys this controller.
        const std::function<void()> leave = onLeave;
        leave();
    } else {
        eng::Debug::LogWarning("CloudSaveModeController: nothing to return to");
    }
}

}  // namespace game::save
