/*
 * Runs the steps around a save list: looking for finished cloud data, answering a decision and
 * leaving. CloudCheckRoutine waits, then either hands the downloaded data to the sync context or
 * opens the notice, whose button ends in closeAction or LeaveWithSound. ResultAction wraps
 * ShowResult for later use, and the view ShowResult makes is kept for the next success. Callbacks
 * hold a reference to the screen and test it first, because they can run after the screen is gone.
 */
#include "game/menu/save/SaveListScreen.h"

#include <fmt/format.h>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/menu/save/SaveResultView.h"
#include "game/state/save/CloudSaveSync.h"
#include "game/state/save/CloudSyncContext.h"
#include "game/system/assets/AssetNameListTableA.h"
#include "game/system/input/UiFader.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/StateFacadeA.h"

namespace game::save {

namespace {

// The cloud copy's context when it holds a finished download to take over; null otherwise.
CloudSyncContext* PendingCloudData() {
    // HasInstance is asked first so that a missing sync object counts as no pending data.
    if (!CloudSaveSync::HasInstance())
        return nullptr;
    CloudSyncContext* context = CloudSaveSync::Instance()->GetState();
    return context != nullptr && context->downloadMarker ? context : nullptr;
}

}  // namespace

eng::Routine SaveListScreen::CloudCheckRoutine() {
    const eng::Ref<SaveListScreen> self = this;
    co_yield eng::WaitForSeconds{kCloudCheckDelay};
    // The screen may have been destroyed during the wait, so no member is touched before this
    // test.
    if (!self)
        co_return;
    eng::Debug::Log("SaveListScreen: checking for cloud data to take over");
    if (CloudSyncContext* context = PendingCloudData()) {
        eng::Debug::Log("SaveListScreen: taking the downloaded cloud data over");
        CloudSyncContext::StartApply(context, [self](std::int32_t status) {
            if (self && self->onCloudApplied)
                self->onCloudApplied(status);
        });
        co_return;
    }
    eng::Debug::Log("SaveListScreen: no cloud data to take over");
    // closeAction is looked up when the button is pressed, so one set while the notice is open
    // still counts.
    notice_.Show([self] {
        if (!self)
            return;
        if (self->closeAction)
            self->closeAction();
        else
            self->LeaveWithSound();
    });
}

std::function<void()> SaveListScreen::ResultAction(bool success) {
    const eng::Ref<SaveListScreen> self = this;
    return [self, success] {
        if (self)
            self->ShowResult(success);
    };
}

void SaveListScreen::ShowResult(bool success) {
    if (!success) {
        PlaySe(kRefuseSound);
        return;
    }
    // The accept sound comes before the view is made, so it is asked for even when the view turns
    // out to be missing.
    PlaySe(kAcceptSound);
    // A failed attempt leaves resultView_ empty, so the next success tries to make the view again.
    if (!resultView_)
        resultView_ = MakeResultView();
    SaveResultView* view = resultView_.get();
    if (view == nullptr)
        return;
    view->Setup(data, viewParent.get(), value);
    view->Show();
}

SaveResultView* SaveListScreen::MakeResultView() {
    const eng::GameObject* prefab = AssetNameListTableA::Instance().GetPrefab<eng::GameObject>(
        AssetNameListTableA::kGroup, kResultViewName);
    // Without a view parent the view goes under this screen's own object.
    eng::GameObject* parent = viewParent ? viewParent.get() : gameObject();
    eng::GameObject* made =
        prefab != nullptr ? eng::PrefabCatalog::Instantiate(prefab, parent->transform()) : nullptr;
    auto* view = made != nullptr ? made->GetComponent<SaveResultView>() : nullptr;
    if (view == nullptr)
        eng::Debug::LogError(fmt::format("SaveListScreen: the result view {}/{} is {}",
                                         AssetNameListTableA::kGroup, kResultViewName,
                                         prefab == nullptr ? "not loaded" : "not a result view"));
    return view;
}

void SaveListScreen::LeaveWithSound() {
    PlaySe(kBackSound);
    CloseHeldScreen();
}

// The held screen is closed even when there is no fader; only the fade is lost.
void SaveListScreen::LeaveWithFade() {
    if (UiFader::HasInstance())
        UiFader::Instance()->CrossFade(0.0f);
    else
        eng::Debug::LogError("SaveListScreen: no fader to leave with");
    CloseHeldScreen();
}

void SaveListScreen::CloseHeldScreen() {
    StateFacadeA::Instance().Finish();
}

void SaveListScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game::save
