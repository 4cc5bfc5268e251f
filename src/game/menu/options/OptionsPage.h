#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/owned/IFocusPanel.h"
#include "game/system/input/MessageRequest.h"

namespace eng {
class Text;
}

namespace game {
class MenuGuideHost;
}

namespace game::options {

class OptionsScreen;

// One UI text a screen empties and shows or hides as a whole.
struct PlainTextLabel {
    eng::Ref<eng::Text> text;

    // Emptied in the normal colour, then hidden.
    void Clear();
    // Clear, then shown again.
    void Reset();
};

// The options screen as the field menu's options page (page kind 7): its set-up over several frames, three
// states (0 start, 1 the option list, 2 the key configuration), the menu's parts hidden and its key guide
// shown while the page is, and whether Cancel leaves the page: not while a confirmation popup is open.
// Main thread only.
class OptionsPage : public eng::MonoBehaviour, public IFocusPanel {
public:
    static constexpr int kStart = 0;
    static constexpr int kSelect = 1;
    static constexpr int kKeyConfig = 2;
    static constexpr std::int32_t kCancelSound = 902;

    std::function<void()> eventA = [] {};
    std::function<void()> eventB = [] {};
    // Raised when Cancel leaves the page (the page's chain gives its action here).
    std::function<void()> leaveRequested = [] {};
    // Prefab settings.
    eng::Ref<OptionsScreen> options;
    PlainTextLabel caption;

    // The set-up routine: host kept, caption reset and the screen initialised; the screen's four guide
    // operations one a frame; then the key configuration's guide host, the states, state 0.
    eng::Routine Initialize(MenuGuideHost* host);
    // Shown: the menu's parts hidden and its rows locked, state 1 next; hidden: all back, state 0 at once.
    void SetVisible(bool visible);
    void Tick();
    void AttachGuide(bool toLayer);
    void ShowGuideList();
    void ShowGuidePopup();
    void ShowGuideKeyConfig();

    int state() const { return states_ ? states_->CurrentKey() : kStart; }
    int requestedState() const { return requestedState_; }
    bool leaveOnCancel() const { return leaveOnCancel_; }
    bool leaveAllowed() const { return leaveAllowed_; }
    MenuGuideHost* host() const { return host_; }

    // As a panel of a menu page.
    void SetAction(std::function<void()> action) override;
    void SetRequests(Request, Request) override {}
    bool IsReady() const override { return leaveOnCancel_; }
    void SetActive(bool active) override { SetVisible(active); }
    void OnFocused() override {}
    std::int32_t GetValue() const override { return state(); }
    void Reset() override { requestedState_ = kStart; }
    void SetPage(std::int32_t) override {}
    void Enter(const EquipMemberArgs&) override {}
    void OnFocusedAfter() override {}
    std::int32_t Step() override {
        Tick();
        return state();
    }
    // Back to state 0; answers that it was handled.
    bool Back() {
        requestedState_ = kStart;
        return true;
    }

    std::string TypeName() const override { return "options::OptionsPage"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnDestroy() override;

private:
    void InitStateMachine();
    void EnterStart();
    void EnterSelect();
    void UpdateSelect();
    void EnterKeyConfig();
    void UpdateKeyConfig();
    void SetLeaveFlags(bool on) {
        leaveOnCancel_ = on;
        leaveAllowed_ = on;
    }

    std::unique_ptr<StateMachine<int>> states_;
    int requestedState_ = kStart;
    MenuGuideHost* host_ = nullptr;
    bool leaveOnCancel_ = true;
    bool leaveAllowed_ = true;
};

}  // namespace game::options
