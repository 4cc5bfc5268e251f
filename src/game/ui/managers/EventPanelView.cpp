/*
 * Steps the save dialog through its states and reports the end to whoever opened it. Open stores
 * the callback and picks the first state, Tick runs the current state and then applies
 * requestedState_, and CloseToIdle returns to key 0 and deactivates the view. The layer and
 * blocker helpers depend on the prefab factory and do nothing, or answer null, without one.
 */
#include "game/ui/managers/EventPanelView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/UiExtensions.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game {

SaveFlowState EventPanelView::CurrentState() const {
    return states_ != nullptr ? static_cast<SaveFlowState>(states_->CurrentKey()) : SaveFlowState::Idle;
}

void EventPanelView::SetupStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    // Wraps member function pointers as machine callbacks, capturing them by value because they
    // are called long after this method returns. A null update, as for Idle, registers no
    // per-frame step.
    const auto add = [this](SaveFlowState key, void (EventPanelView::*enter)(),
                            void (EventPanelView::*update)()) {
        states_->AddState(
            static_cast<std::int32_t>(key), [this, enter] { (this->*enter)(); },
            update != nullptr ? StateMachine<std::int32_t>::Callback([this, update] { (this->*update)(); })
                              : nullptr);
    };
    add(SaveFlowState::Idle, &EventPanelView::IdleEnter, nullptr);
    add(SaveFlowState::AskSave, &EventPanelView::AskSaveEnter, &EventPanelView::AskSaveUpdate);
    add(SaveFlowState::ConfirmQuitAsk, &EventPanelView::ConfirmQuitAskEnter,
        &EventPanelView::ConfirmQuitAskUpdate);
    add(SaveFlowState::ConfirmLeave, &EventPanelView::ConfirmLeaveEnter, &EventPanelView::ConfirmLeaveUpdate);
    add(SaveFlowState::SelectSlot, &EventPanelView::SelectSlotEnter, &EventPanelView::SelectSlotUpdate);
    add(SaveFlowState::ConfirmQuitUnsaved, &EventPanelView::ConfirmQuitUnsavedEnter,
        &EventPanelView::ConfirmQuitUnsavedUpdate);
    add(SaveFlowState::ConfirmOverwrite, &EventPanelView::ConfirmOverwriteEnter,
        &EventPanelView::ConfirmOverwriteUpdate);
    add(SaveFlowState::Saving, &EventPanelView::SavingEnter, &EventPanelView::SavingUpdate);
}

void EventPanelView::Open(bool promptMode, Action onFinished) {
    promptMode_ = promptMode;
    // The flags and the callback are set before SetState, so the first state's enter handler
    // already finds this show's values.
    saved_ = false;
    fresh_ = true;
    onFinished_ = std::move(onFinished);
    UiExtensions::SetComponentActive(this, true);
    SetState(promptMode ? SaveFlowState::AskSave : SaveFlowState::SelectSlot);
}

void EventPanelView::Tick() {
    if (states_ == nullptr)
        return;
    states_->Update();
    // Tested again because the handlers run by Update have access to the whole view, states_
    // included.
    if (states_ == nullptr)
        return;
    // No current state counts as key 0, so a request of 0 then changes nothing, while any other
    // key is entered.
    const std::int32_t current = states_->HasCurrentState() ? states_->CurrentKey() : 0;
    if (current != requestedState_)
        states_->ChangeState(requestedState_);
}

void EventPanelView::SetState(std::int32_t state) {
    // Kept even without a machine; once SetupStates has run, the next Tick enters it.
    requestedState_ = state;
    if (states_ != nullptr)
        states_->ChangeState(state);
}

void EventPanelView::Finish() const {
    if (onFinished_) {
        // Calls a copy, so the running callback survives if it replaces onFinished_, for instance
        // by opening the view again.
        const Action action = onFinished_;
        action();
    }
}

void EventPanelView::CloseToIdle() {
    // Without this write the next Tick would return to the state requested before. Finish is not
    // called here, so closing alone reports no end.
    requestedState_ = 0;
    if (states_ != nullptr)
        states_->ChangeState(0);
    UiExtensions::SetComponentActive(this, false);
}

void EventPanelView::SetBlockerActive(bool active) {
    if (PrefabFactory::HasInstance())
        UiExtensions::SetObjectActive(PrefabFactory::Instance()->Blocker.get(), active);
}

eng::GameObject* EventPanelView::FactoryOverlayLayer() {
    return PrefabFactory::HasInstance() ? PrefabFactory::Instance()->OverlayLayer.get() : nullptr;
}

void EventPanelView::PlaceOnPanelLayer(eng::Component* panel, bool keepHeight) {
    eng::GameObject* layer =
        PrefabFactory::HasInstance() ? PrefabFactory::Instance()->PanelLayer.get() : nullptr;
    if (panel == nullptr || layer == nullptr)
        return;
    eng::Transform* transform = panel->transform();
    transform->SetParent(layer->transform(), false);
    // Read after SetParent, so the height is relative to the layer: a local position of (40, -120,
    // 5) becomes (0, -120, 0) with keepHeight and (0, 0, 0) without.
    const float y = keepHeight ? transform->localPosition().y : 0.0f;
    transform->set_localPosition({0.0f, y, 0.0f});
}

}  // namespace game
