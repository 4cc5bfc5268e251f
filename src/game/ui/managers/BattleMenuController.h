#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

namespace eng {
class RectTransform;
}

namespace game {

class BattleAction;
class BattleUnit;

// What the battle menu host forwards to the battle's command window: the window controller made from the
// controller prefab (the key-driven command menu and the button-driven panel each implement it). The host
// reads and writes its flags directly and calls the rest. Main thread only.
class BattleMenuController : public eng::MonoBehaviour {
public:
    using UnitList = std::vector<BattleUnit*>;
    using ActionList = std::vector<std::shared_ptr<BattleAction>>;
    // The orders the window reports when it finishes (one list, several for a multi-pick command).
    using FinishCallback = std::function<void(const ActionList& actions)>;

    bool dualHold = false;
    bool subPanelsShown = false;
    bool paused = false;
    bool pauseDisabled = false;
    bool visible = false;
    bool locked = false;
    // Whether the sub-panel toggle is allowed; the host allows it once it has started the window.
    bool toggleAllowed = false;

    // The unit the window was most recently opened for; null while closed.
    BattleUnit* GetCurrentView() const { return currentView_; }
    void ClearCurrentView() { currentView_ = nullptr; }
    // Called once when the window finishes.
    void SetFinishCallback(FinishCallback callback) { finish_ = std::move(callback); }

    // Loads the window's own parts.
    virtual eng::Routine Load() = 0;
    // Clears the dual hold, hides the result parts, shows the sub-panels by their flag, and goes to state 1.
    virtual void ResetWindow() = 0;
    // Keeps the target as the current view, with the list and the mode, and goes to the open state 2.
    virtual void Open(BattleUnit* target, const UnitList& list, std::int32_t mode) = 0;
    // From state 2 back to state 0, clearing the current view; nothing in other states.
    virtual void Close() = 0;
    // The window's per-frame step: the pause, unlock and sub-panel inputs and its state machine.
    virtual void Tick() = 0;
    // The command panel's state is one of 2 to 8 / one of 9 and 10.
    virtual bool IsPanelBusy() const = 0;
    virtual bool IsPanelInStateNineOrTen() const = 0;
    // The window's rectangle; null without one.
    virtual eng::RectTransform* GetRect() const = 0;

    virtual void SetCommandRootActive(bool active) = 0;
    virtual void SetLists(const UnitList& a, const UnitList& b, const UnitList& c) = 0;
    virtual void SetExtraList(const std::vector<std::int32_t>& d) = 0;
    virtual void SetSubPanelsActive(bool active) = 0;
    virtual void SetMessageLineActive(bool active) = 0;
    // The message line's text in display style 3 (special) or 4.
    virtual void ShowMessage(const std::string& text, bool special) = 0;
    virtual void SetInfoVisible(bool visible) = 0;
    // Ignored for an empty text; otherwise shows the info object with the text.
    virtual void SetInfoText(const std::string& text) = 0;
    virtual void SetPanelTarget(eng::Object* target) = 0;
    virtual void SetCommandRowActive(bool active) = 0;
    virtual void SetGaugeValue(BattleUnit* unit, float value) = 0;
    virtual void SetGaugeValueEx(BattleUnit* unit, float value, std::int32_t n) = 0;
    virtual void ResetPanelEntries() = 0;
    virtual void SetListActive(bool active) = 0;
    virtual void SetListValues(const std::vector<std::int32_t>& values) = 0;
    virtual void ShowListRange(std::int32_t start, std::int32_t count) = 0;

protected:
    void SetCurrentView(BattleUnit* unit) { currentView_ = unit; }
    // Reports the orders to the host's callback, once.
    void Finish(const ActionList& actions) {
        FinishCallback callback = std::move(finish_);
        finish_ = nullptr;
        if (callback)
            callback(actions);
    }

private:
    BattleUnit* currentView_ = nullptr;
    FinishCallback finish_;
};

}  // namespace game
