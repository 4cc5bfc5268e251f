#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace game {
class MenuGuideHost;
}

namespace game::owned {

class RecordBrowseGrid;

// A page of the field menu frame that browses the records whose ids the user data offers (its active id
// list) in a record browse grid. Activated, it takes the frame's focus (parts hidden, flag off) and opens
// the list on the next Update; the list's cancel raises the closed event, and the page stays open until its
// owner deactivates it. States: 0 idle, 1 open. Main thread only.
class SlotListPage : public eng::MonoBehaviour {
public:
    static constexpr int kIdle = 0;
    static constexpr int kOpen = 1;

    // Prefab setting; may be missing.
    eng::Ref<RecordBrowseGrid> slotList;

    void AddClosedHandler(std::function<void()> handler) { closed_.push_back(std::move(handler)); }

    // Keeps the frame, readies the list and builds the states.
    void Setup(MenuGuideHost* frame);
    // Shows the page and takes the frame's focus (state 1 on the next Update), or gives the focus back and
    // goes idle at once.
    void SetActive(bool active);
    // The current state's update, then the requested state.
    void Tick();
    void SetRequestedState(int state) { requested_ = state; }
    // The frame's key guide while the page shows: close, select (the four directions), back.
    void ShowKeyGuide();

    int state() const { return states_ != nullptr ? states_->CurrentKey() : kIdle; }
    bool hasState() const { return states_ != nullptr && states_->HasCurrentState(); }

    std::string TypeName() const override { return "owned::SlotListPage"; }

protected:
    void OnDestroy() override;

private:
    void InitStates();
    void EnterOpen();
    void ExitOpen();
    void RaiseClosed();

    std::vector<std::function<void()>> closed_;
    std::unique_ptr<StateMachine<int>> states_;
    MenuGuideHost* frame_ = nullptr;
    int requested_ = kIdle;
};

}  // namespace game::owned
