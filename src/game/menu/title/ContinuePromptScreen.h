#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/state/save/SaveSlotRecord.h"
#include "game/ui/hosts/IContinueScreen.h"

namespace game {

class ChoicePopup;
class ContinueSlotPanel;
class KeyGuideBar;
class VerticalChoicePopup;

// The prompt put up when play cannot go on: the newest save in a slot popup, with the offer to resume from
// it or to give up after a confirmation. It never loads or quits itself: its owner's continue and give-up
// actions do. The flow: opening leads to the slot state on the next frame; resuming runs the continue
// action and ends in the done state; giving up asks first (cursor on "no"), and a yes runs the give-up
// action and ends in the done state, a no brings the slot popup back. A menu state (a stacked popup offering
// the same two ways) is reached only when the owner requests it. While the screen fader is not fully
// transparent the keys and the pointer do nothing. Main thread only.
class ContinuePromptScreen : public eng::MonoBehaviour, public IContinueScreen {
public:
    enum State : std::int32_t { kStart = 0, kMenu = 1, kConfirm = 2, kSlot = 3, kDone = 4 };

    // The label of the menu popup's first option.
    static constexpr const char* kResumeLabel = "Resume";
    // Joins the two lines of the give-up question; the same text the name entry strips from names.
    static constexpr const char* kSeparator = " / ";
    static constexpr std::int32_t kSlotCaptionKey = 511;
    static constexpr std::int32_t kMenuGiveUpKey = 84;

    // Prefab settings.
    eng::Ref<ContinueSlotPanel> slotPanel;
    eng::Ref<KeyGuideBar> keyGuide;

    // First frame: the slot panel prepared; second: the key guide cleared; third: the states built.
    eng::Routine InitRoutine();
    // Shown, the newest save (the quick and auto saves count) taken, state 0.
    void Open() override;
    // Hidden; the menu popup, when there is one, closed and dropped.
    void Close() override;
    // The owner's per-frame call: the current state's update, then the requested state entered when it
    // differs.
    void Tick() override;
    void RequestState(std::int32_t state) { requestedState_ = state; }

    bool IsOpen() const { return isOpen_; }
    std::int32_t CurrentState() const { return states_ ? states_->CurrentKey() : 0; }
    std::int32_t requestedState() const { return requestedState_; }
    const std::optional<SaveSlotRecord>& latestSlot() const { return latestSlot_; }
    VerticalChoicePopup* menuPopup() const;
    ChoicePopup* confirmPopup() const;
    void SetOnContinue(std::function<void()> action) { onContinue_ = std::move(action); }
    void SetOnGiveUp(std::function<void()> action) { onGiveUp_ = std::move(action); }

    // The hosts' view of the screen.
    eng::Routine OpeningRoutine() override { return InitRoutine(); }
    void FollowUp() override { Close(); }
    bool IsShown() const override { return IsOpen(); }
    void SetContinueAction(std::function<void()> action) override { SetOnContinue(std::move(action)); }
    void SetTitleAction(std::function<void()> action) override { SetOnGiveUp(std::move(action)); }

    std::string TypeName() const override { return "ContinuePromptScreen"; }

private:
    void BuildStateMachine();
    void EnterStart();
    void EnterMenu();
    void UpdateMenu();
    void EnterConfirm();
    void UpdateConfirm();
    void EnterSlot();
    void UpdateSlot();
    void OnSlotContinue();
    void OnSlotGiveUp();
    void OnGiveUpConfirmed();
    void OnGiveUpCancelled();
    void OnMenuResume();
    void OnMenuGiveUp();
    void ShowAreaGuide();
    static bool Fading();
    // The owner's action, or a log line naming the missing one.
    static void RunOwnerAction(const std::function<void()>& action, const char* name);

    bool isOpen_ = false;
    std::function<void()> onContinue_;
    std::function<void()> onGiveUp_;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requestedState_ = 0;
    eng::Ref<VerticalChoicePopup> menuPopup_;
    eng::Ref<ChoicePopup> confirmPopup_;
    std::optional<SaveSlotRecord> latestSlot_;
};

}  // namespace game
