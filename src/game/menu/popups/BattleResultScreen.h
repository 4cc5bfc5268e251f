#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class Button;
class RectTransform;
}  // namespace eng

namespace game {

class ButtonPopup;
class ObtainedItemsPanel;
struct BattleRewardResult;
namespace popups {

class ResultDetailPanel;

// What the result screen's pages show and how a confirm completes them; the screen only orders the pages.
// Each Show calls its done callback once the page has ended.
class ResultPagePanel : public eng::MonoBehaviour {
public:
    using Result = std::shared_ptr<const BattleRewardResult>;

    virtual void Init() {}
    // Called every frame of a page state.
    virtual void Tick() {}
    virtual void ShowFirstPage(Result result, std::function<void()> onDone) = 0;
    virtual void ShowSecondPage(Result result, std::function<void()> onDone) = 0;
    virtual void ShowAlternatePage(Result result, std::function<void()> onDone) = 0;
    // The player's confirm on the current page.
    virtual void Advance() = 0;
};

// The button-driven battle result screen: the first page (or, with the result's layout flag, the alternate
// one), the second page when a member changed, the obtained items when there are any, then finished. A tap
// anywhere or the screen button does what the current page takes. A quit request asks in a two-button popup;
// while it is open the pages stand still. States: 0 idle, 1 first page, 2 second page, 3 alternate first
// page, 4 items, 5 finished, 6 blocked (an owner's freeze: advances and item confirms are ignored). Main
// thread only.
class BattleResultScreen : public eng::MonoBehaviour {
public:
    using Result = std::shared_ptr<const BattleRewardResult>;

    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kFirstPage = 1;
    static constexpr std::int32_t kSecondPage = 2;
    static constexpr std::int32_t kAlternatePage = 3;
    static constexpr std::int32_t kItemsPage = 4;
    static constexpr std::int32_t kFinished = 5;
    static constexpr std::int32_t kBlocked = 6;

    eng::Ref<ResultPagePanel> pagePanel;
    eng::Ref<ObtainedItemsPanel> itemsPanel;
    eng::Ref<ResultDetailPanel> detailList;
    eng::Ref<eng::Button> tapArea;
    eng::Ref<eng::Button> screenButton;
    std::int32_t verticalOffset = 98;

    // The set-up, one step a frame: the states, the page panel, the items panel, the detail list, then the
    // input wiring and idle. The engine's start runs it.
    eng::Routine Initialise();
    void Start() override { StartCoroutine(Initialise()); }
    // Set up and idle.
    bool IsReady() const { return ready_; }
    // Stores the result, places the screen and asks for the first page; answers that page's state.
    std::int32_t Setup(Result result, bool onTheRight);
    void Update() override;
    bool IsFinished() const { return states_.CurrentKey() == kFinished; }
    void RequestState(std::int32_t state) { requestedState_ = state; }
    // Idle next, and the detail list's rows gone.
    void Reset();
    // Opens the quit question; false when one is already open or none can be made.
    bool RequestQuit();
    void SetSide(bool onTheRight);
    // The tap area and the screen button cover the whole UI root.
    void FitInputAreas();
    // What a tap or the screen button does now.
    void InvokeInputAction();

    bool HasObtainedItems() const;
    bool HasLearnedContent() const;
    bool HasGains() const;
    bool HasParameterGains() const;
    bool HasChanges() const;
    bool HasLevelRows() const;
    bool HasResultFlag() const;

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t RequestedState() const { return requestedState_; }
    ButtonPopup* QuitPopup() const { return quitPopup_.get(); }
    void OnQuitConfirmed();
    void OnQuitCancelled();

    std::string TypeName() const override { return "popups::BattleResultScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void InitStateMachine();
    void SetPanelShown(eng::MonoBehaviour* panel, bool shown);
    bool Blocked() const { return requestedState_ == kBlocked || states_.CurrentKey() == kBlocked; }

    void EnterIdle();
    void EnterFirstPage();
    void UpdateFirstPage();
    void EnterSecondPage();
    void EnterAlternatePage();
    void EnterItemsPage();
    void UpdatePage();
    void AfterFirstPage();
    void AfterSecondPage();
    void Finish() { requestedState_ = kFinished; }
    void AdvancePage();
    void ConfirmItems();

    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = 0;
    std::function<void()> inputAction_;
    Result result_;
    eng::RectTransform* rect_ = nullptr;
    eng::Ref<ButtonPopup> quitPopup_;
    bool ready_ = false;
};

}  // namespace popups
}  // namespace game
