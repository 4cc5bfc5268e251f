#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/items/MenuFramePage.h"
#include "game/menu/items/OptionKindTag.h"

namespace eng {
class CanvasGroup;
}

namespace game {

class MenuCursor;

namespace items {
class OptionPageSet;
class OptionTab;
class OptionsHeader;
}  // namespace items

// The pointer field menu's options page (command kind 7): a row of tabs, one options page per tab and a
// header with the current tab's title. States: 0 prepares tab mode, 1 tab mode (a tab highlighted, its
// page shown, no row active), 2 page mode (the page's rows answer). A tab of kind 0 asks whether to leave to
// the title. The frame opens it again on every showing; hidden means off-screen at alpha 0. Main thread
// only.
class OptionsScreen : public eng::MonoBehaviour, public items::MenuFramePage {
public:
    static constexpr std::int32_t kPrepare = 0;
    static constexpr std::int32_t kTabMode = 1;
    static constexpr std::int32_t kPageMode = 2;
    static constexpr std::int32_t kLeaveKind = 0;
    static constexpr float kOffScreen = 10000.0f;

    // Prefab settings, the tabs in tab order.
    std::vector<eng::Ref<items::OptionTab>> tabs;
    eng::Ref<items::OptionPageSet> pageSet;
    eng::Ref<items::OptionsHeader> header;
    eng::Ref<eng::CanvasGroup> canvasGroup;

    OptionsScreen();
    ~OptionsScreen() override;

    // Prepares the screen for the frame and starts again at state 0.
    void Open(items::MenuFrame* frame);
    // The header shown or hidden; shown: the frame's side part hidden and the current state entered again;
    // hidden: the side part back.
    void SetActive(bool flag);
    // The current page's question is open.
    bool IsPopupOpen() const;
    // The state machine, then the requested state when it differs (or there is none).
    void Update() override;
    void RequestState(std::int32_t state) { requestedState_ = state; }
    // From page mode back to tab mode (true); in tab mode nothing (false).
    bool HandleBack();
    void RestartUnlessRemembered();
    void NextTab();
    void PreviousTab();
    void SelectTab(items::OptionTab* tab, items::OptionKindTag tag);
    void HighlightTab(std::int32_t kind);
    void SetHeaderTitle(const std::string& text);
    void InvokeDecide();

    // The page-group operations.
    void SetupWithFrame(items::MenuFrame* frame) override { Open(frame); }
    void SetOpen(bool open) override { SetVisible(open); }
    void SetFocus(bool on) override { SetVisible(on); }
    bool IsActive() const override;
    bool IsHandlingBack() const override { return IsPopupOpen(); }

    std::int32_t CurrentState() const;
    std::int32_t requestedState() const { return requestedState_; }
    std::int32_t currentKind() const { return currentKind_; }
    std::int32_t tabNumber() const { return tabNumber_; }
    items::MenuFrame* frame() const { return frame_; }
    MenuCursor* cursor() const;

    std::string TypeName() const override { return "OptionsScreen"; }

private:
    void BuildStates();
    void EnterPrepare();
    void EnterTabMode();
    void EnterPageMode();
    void OnTabClicked(items::OptionTab* tab, items::OptionKindTag tag);
    void OnTabNumberChanged(std::int32_t number);
    void ShowTab(items::OptionTab* tab, std::int32_t kind);
    void DecideTab();
    // On-screen at alpha 1 and active, or off-screen at alpha 0.
    void SetVisible(bool shown);

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requestedState_ = kPrepare;
    std::function<void(std::int32_t)> tabChanged_;
    std::function<void()> decideAction_;
    items::MenuFrame* frame_ = nullptr;
    std::int32_t currentKind_ = 0;
    std::int32_t tabNumber_ = 0;
    eng::Ref<MenuCursor> cursor_;
};

}  // namespace game
