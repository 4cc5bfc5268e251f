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

namespace game {

class ButtonPopup;
class SaveSlotPromptView;
class TwoOptionPopup;

// The pointer menus' offer of the newest save: the slot in the save slot prompt panel with proceed and
// back; back asks a yes/no question whose yes runs the owner's confirm action. An owner may ask for a third
// state instead, a two-option popup leading to the slot or to the question. Answers only record the next
// state; the next Update enters it after the current state's update has run once more. The answers are
// usable only once the screen has faded in; without a save the proceed answer stays off and grey. The screen
// never closes itself. Main thread only.
class LatestSavePromptScreen : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    enum State : std::int32_t { kInit = 0, kChoice = 1, kConfirm = 2, kSlotPanel = 3, kFinished = 4 };

    static constexpr std::int32_t kConfirmSound = 2;
    static constexpr std::int32_t kRefusalSound = 4;
    static constexpr std::int32_t kBackSound = 902;
    // The prompt over the slot, the two answers, the question's two lines and the choice's second option.
    static constexpr std::int32_t kPromptKey = 511;
    static constexpr std::int32_t kProceedKey = 177;
    static constexpr std::int32_t kBackKey = 178;
    static constexpr std::int32_t kQuestionFirstKey = 119;
    static constexpr std::int32_t kQuestionSecondKey = 122;
    static constexpr std::int32_t kOtherChoiceKey = 84;
    // The choice's first option, a fixed text of the screen.
    static constexpr const char* kLatestChoiceLabel = "Resume";
    // Joins the question's two lines.
    static constexpr const char* kSeparator = " / ";

    // Prefab settings.
    eng::Ref<SaveSlotPromptView> view;
    // The owner's: run by the proceed answer and by the question's yes.
    Action proceedAction;
    Action confirmAction;

    // The panel prepared, one frame, then the states built. Started with the component.
    eng::Routine StartRoutine();
    void BuildStates();
    // Shown, the newest save (the quick and auto saves count) taken, state 0 entered. Needs the states.
    void Open();
    // Hidden; the choice popup closed and dropped. The question popup and the state stay as they are.
    void Close();
    // The current state's update, then the requested state entered when it differs.
    void Tick();
    void SetRequestedState(std::int32_t state) { requestedState_ = state; }
    void SetPanelActive(bool active);
    void ShowSlotPanel(const SaveSlotRecord* record, const std::string& firstText,
                       const std::string& secondText, const std::string& thirdText,
                       const std::string& firstLabel, const std::string& secondLabel, Action firstAction,
                       Action secondAction);

    bool isOpen() const { return isOpen_; }
    // 0 without a current state.
    std::int32_t CurrentState() const { return states_ ? states_->CurrentKey() : 0; }
    std::int32_t requestedState() const { return requestedState_; }
    TwoOptionPopup* choicePopup() const { return choicePopup_.get(); }
    ButtonPopup* questionPopup() const { return questionPopup_.get(); }
    const std::optional<SaveSlotRecord>& latestSlot() const { return latestSlot_; }

    std::string TypeName() const override { return "LatestSavePromptScreen"; }

protected:
    void Start() override;
    void Update() override { Tick(); }
    virtual void PlaySe(std::int32_t id);
    // Whether the screen has faded in (no fader: nothing is fading).
    virtual bool FadedIn() const;

private:
    void EnterInit();
    void EnterChoice();
    void UpdateChoice();
    void EnterConfirm();
    void EnterSlotPanel();
    void UpdateSlotPanel();
    void OnPanelProceed();
    void OnPanelBack();
    void OnConfirmYes();
    void OnConfirmNo();
    void OnChoiceLatest();
    void OnChoiceOther();
    void CloseQuestion();

    bool isOpen_ = false;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requestedState_ = 0;
    eng::Ref<TwoOptionPopup> choicePopup_;
    eng::Ref<ButtonPopup> questionPopup_;
    std::optional<SaveSlotRecord> latestSlot_;
};

}  // namespace game
