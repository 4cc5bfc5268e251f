/*
 * Loads one panel prefab and runs its show from opening to closing. LoadRoutine makes the view,
 * ShowRoutine waits for it and enters the open state, and Tick updates the machine and then
 * applies the requested state. Awake has to build the machine first, because SetState uses it
 * without a test.
 */
#include "game/ui/managers/EventPanelManager.h"

#include "engine/core/GameObject.h"
#include "game/ui/managers/EventPanelView.h"
#include "game/ui/managers/PopupPrefabLoad.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game {

namespace {
constexpr std::int32_t kIdle = 0;
constexpr std::int32_t kOpen = 1;
constexpr std::int32_t kClosed = 2;
}  // namespace

void EventPanelManager::Awake() {
    if (!RegisterInstance())
        return;
    SetupStates();
    SetState(kIdle);
}

void EventPanelManager::SetupStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kIdle);
    states_->AddState(
        kOpen, [this] { OnOpenEnter(); }, [this] { OnOpenTick(); });
    states_->AddState(kClosed, [this] { OnClosedEnter(); });
}

eng::Routine EventPanelManager::LoadRoutine() {
    // With the view already there, a further run skips the load and only calls Initialize on it
    // again.
    if (!(PopupPrefabLoad::IsLoaded(groupName, panelName) && view_)) {
        // A load already under way makes the views; a second would make them twice.
        if (loading_)
            co_return;
        loading_ = true;
        // Starts false, so a load that never writes the flag counts as failed.
        auto ok = std::make_shared<bool>(false);
        co_yield PopupPrefabLoad::Await(TypeName(), groupName, panelName, ok);
        if (*ok)
            LoadView();
        loading_ = false;
        // Catches both a failed load and a prefab without the view component; failed_ then ends
        // the wait in ShowRoutine.
        if (!view_) {
            failed_ = true;
            co_return;
        }
    }
    if (view_)
        view_->Initialize();
}

void EventPanelManager::LoadView() {
    eng::GameObject* made = PopupPrefabLoad::Instantiate(TypeName(), groupName, panelName, parent.get());
    if (made == nullptr)
        return;
    view_ = made->GetComponent<EventPanelView>();
    if (!view_) {
        PopupPrefabLoad::ReportFailure(TypeName(), groupName, panelName, "has no event panel view");
        return;
    }
    view_->Close();
}

void EventPanelManager::Show(bool flag) {
    openFlag_ = flag;
    // A panel that can never come leaves nothing waiting on it.
    if (failed_)
        return;
    StartCoroutine(ShowRoutine(flag));
}

eng::Routine EventPanelManager::ShowRoutine(bool flag) {
    isBusy_ = true;
    openFlag_ = flag;
    while (!view_) {
        if (failed_) {
            isBusy_ = false;
            co_return;
        }
        co_yield nullptr;
    }
    SetState(kOpen);
}

void EventPanelManager::Hide() {
    if (view_)
        view_->Close();
    isBusy_ = false;
}

void EventPanelManager::Tick() {
    if (states_ == nullptr)
        return;
    states_->Update();
    // Compared after Update, so an end reported during it takes effect in the same Tick: current
    // 1, requested 2, and OnClosedEnter runs.
    if (states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
}

void EventPanelManager::SetState(std::int32_t key) {
    // The request is written too; a 2 left from the previous show would otherwise make the next
    // Tick close the panel just opened.
    requestedState_ = key;
    states_->ChangeState(key);
}

std::int32_t EventPanelManager::CurrentState() const {
    return states_ != nullptr ? states_->CurrentKey() : kIdle;
}

void EventPanelManager::OnOpenEnter() {
    // The callback only writes the request, so the view is not closed from inside its own call,
    // and the Ref test makes a late report harmless once the manager is gone.
    if (view_)
        view_->Open(openFlag_, [self = eng::Ref<EventPanelManager>(this)] {
            if (self)
                self->requestedState_ = kClosed;
        });
}

void EventPanelManager::OnOpenTick() {
    if (view_)
        view_->Tick();
}

void EventPanelManager::OnClosedEnter() {
    if (view_)
        view_->Close();
    isBusy_ = false;
}

void EventPanelManager::DestroyFactoryChildren() {
    if (PrefabFactory::HasInstance())
        PrefabFactory::Instance()->DestroyAll();
}

}  // namespace game
