#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace game {

// The states of the save dialog an event panel runs.
enum class SaveFlowState : std::int32_t {
    Idle = 0,
    AskSave = 1,
    ConfirmQuitAsk = 2,
    ConfirmLeave = 3,
    SelectSlot = 4,
    ConfirmQuitUnsaved = 5,
    ConfirmOverwrite = 6,
    Saving = 7,
};

// The view of the event panel an event script opens: the save dialog, from the first question (prompt mode)
// or the slot list to the result, and the question before leaving. Its host loads it, closes it (which hides
// it; there is no state machine yet) and initialises it; an open shows it and enters AskSave (prompt mode)
// or SelectSlot, and every later change is requested by a choice and applied by the next Tick. The flow ends
// when the completion action runs; the host then closes it, back to Idle. The two variants (pointer and key)
// differ only in their parts. Main thread only.
class EventPanelView : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    bool fresh() const { return fresh_; }
    bool promptMode() const { return promptMode_; }
    bool saved() const { return saved_; }
    std::int32_t requestedState() const { return requestedState_; }
    // The current state; Idle while none is current.
    SaveFlowState CurrentState() const;
    bool HasStateMachine() const { return states_ != nullptr; }

    // Builds the state machine (with no current state).
    virtual void Initialize() { SetupStates(); }
    // Keeps the mode and the completion action, clears saved, sets fresh, shows the view and enters AskSave
    // (prompt mode) or SelectSlot at once.
    void Open(bool promptMode, Action onFinished);
    // Back to Idle (at once when the machine exists) and hidden.
    virtual void Close() = 0;
    // The current state's update, then the change to the requested state when it differs.
    void Tick();
    void RequestState(std::int32_t state) { requestedState_ = state; }
    void RequestState(SaveFlowState state) { RequestState(static_cast<std::int32_t>(state)); }
    void SetState(std::int32_t state);
    void SetState(SaveFlowState state) { SetState(static_cast<std::int32_t>(state)); }

    std::string TypeName() const override { return "EventPanelView"; }

protected:
    void SetupStates();
    // Runs the completion action, with no state change (the host closes the view from it).
    void Finish() const;
    void SetFresh(bool value) { fresh_ = value; }
    void SetSaved(bool value) { saved_ = value; }
    // The shared part of both variants' Close.
    void CloseToIdle();
    // The prefab factory's blocker shown or hidden; nothing without a factory.
    static void SetBlockerActive(bool active);
    // The prefab factory's overlay layer; null without a factory.
    static eng::GameObject* FactoryOverlayLayer();
    // The panel moved under the prefab factory's panel layer, centred across and, unless its height is kept,
    // down; nothing without a panel or a factory.
    static void PlaceOnPanelLayer(eng::Component* panel, bool keepHeight);

    virtual void IdleEnter() = 0;
    virtual void SelectSlotEnter() = 0;
    virtual void SelectSlotUpdate() = 0;
    virtual void ConfirmQuitAskEnter() = 0;
    virtual void ConfirmQuitAskUpdate() = 0;
    virtual void AskSaveEnter() = 0;
    virtual void AskSaveUpdate() = 0;
    virtual void ConfirmLeaveEnter() = 0;
    virtual void ConfirmLeaveUpdate() = 0;
    virtual void ConfirmOverwriteEnter() = 0;
    virtual void ConfirmOverwriteUpdate() = 0;
    virtual void SavingEnter() = 0;
    virtual void SavingUpdate() = 0;
    virtual void ConfirmQuitUnsavedEnter() = 0;
    virtual void ConfirmQuitUnsavedUpdate() = 0;

private:
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requestedState_ = 0;
    bool fresh_ = false;
    bool promptMode_ = false;
    bool saved_ = false;
    Action onFinished_;
};

}  // namespace game
