#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/ui/managers/MenuGuide.h"

namespace game::items {

class MenuCommandBar;
class MenuFrame;
class MenuFramePage;

// The pointer-driven field menu as the menu overlay controller holds it: builds itself over several frames
// (its states, the frame's start-up, its command panel, three side pages, the waits for its pages) and takes
// input only once that set-up has reached its ready state 0. Ready, it opens the frame (command 9 offered for
// a non-zero id) or opens it on one page, steps it while open, and hands the player's leaving the menu (the
// frame's Closed) to the overlay. The frame is its prefab's child. Main thread only.
class FieldMenuController : public eng::MonoBehaviour, public MenuGuide {
public:
    // The state in which the menu takes input; there is none before the set-up has ended.
    static constexpr std::int32_t kReadyState = 0;
    static constexpr std::size_t kSidePageCount = 3;

    // Prefab settings.
    eng::Ref<MenuFrame> frame;
    // The part keys of the three side pages (the first two of one page type), made by the part maker under
    // the frame's page parent; an empty key makes no page.
    std::array<std::string, kSidePageCount> sidePageKeys;

    // The set-up, eight steps: (0) the states, then the frame's start-up to its end; (1) the frame hidden and
    // its command bar kept as the command panel; (2, 3, 4) the three side pages, a frame each, the last one
    // followed by the wait for the frame's pages 2, 4 and 8; (5) the wait for pages 1, 2, 3, 4 and 8 and for
    // the frame's closing; (6) a frame; (7) state 0. A named side page that cannot be made is one error line.
    eng::Routine SetupRoutine() override;
    // The frame's start-up routine to its end, then every part of the frame hidden; ends at once when the
    // menu or its frame goes meanwhile.
    eng::Routine OpenFrameRoutine();
    // The frame's pages of kinds 1, 2, 3, 4 and 8 in this order, each until ready, then the closing wait.
    eng::Routine WaitForAllPagesRoutine();
    // The frame's pages of kinds 2, 4 and 8 in this order, each until ready.
    eng::Routine WaitForSidePagesRoutine();
    // Holds while the frame's page of KIND exists and is not ready (a kind the frame's layout lacks has no
    // page to wait for), and ends when the menu goes.
    eng::WaitUntil PageWait(std::int32_t kind) const;
    // Holds while the frame is open.
    eng::WaitUntil ClosingWait() const;

    // The pages tell the overlay of a direct use themselves (MenuOverlayController::Notify).
    void SetNotifications(std::function<void(int, int)> notify, std::function<void()> onNotified) override;
    void SetCloseRequestHandler(std::function<void()> handler) override;
    // Opening and stepping do nothing before the set-up has ended.
    void OpenFor(int id) override;
    // Opens on the page of the kind the id names; the data is not used by this menu's pages.
    void OpenWith(int id, std::shared_ptr<void> data) override;
    void CloseGuide() override;
    void RefreshGuide() override;
    void StepGuide() override;
    bool IsGuideOpen() const override;
    eng::GameObject* GetPanelObject() const override { return gameObject(); }

    // In state 0: the set-up has ended.
    bool IsReady() const;
    // The current state; -1 before the set-up has built the states or while they have none.
    std::int32_t CurrentState() const;
    std::int32_t requestedState() const { return requestedState_; }
    MenuCommandBar* commandPanel() const;
    MenuFramePage* sidePage(std::size_t index) const;

    std::string TypeName() const override { return "FieldMenuController"; }

private:
    void BuildStates();
    // The side page of KEY under the frame's page parent, set up with the frame and closed.
    void MakeSidePage(std::size_t index);

    int closeToken_ = 0;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requestedState_ = -1;
    eng::Ref<MenuCommandBar> commandPanel_;
    std::array<eng::Ref<eng::Component>, kSidePageCount> sidePageComponents_;
    std::array<MenuFramePage*, kSidePageCount> sidePages_{};
};

}  // namespace game::items
