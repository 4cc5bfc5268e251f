#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/core/ViewSlot.h"
#include "game/ui/message/IChoiceListView.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// What the choice and confirmation windows of the message window share: their list view, made from the
// name table's prefab, and a three-state machine (0 idle, 1 open, 2 closed) stepped by Tick, which then
// changes to the requested state. Picking an option writes its index into the script variables' choice
// result, plays the window sound and requests state 2; the window is busy from its show to state 2. Main
// thread only.
class AnchoredListWindow {
public:
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kOpen = 1;
    static constexpr std::int32_t kClosed = 2;

    // How the window opens and closes its view (the view is there when they run), and what it does with its
    // view once made.
    struct Steps {
        std::function<void(IChoiceListView&)> open;
        std::function<void(IChoiceListView&)> close;
        std::function<void(IChoiceListView&)> made;
    };

    // Builds the states, enters state 0 and requests 0, then makes the view on the host: the prefab the name
    // table names for group and key (loaded over frames when it is not loaded yet) copied under the parent.
    // A prefab that does not load or has no list view is named in one error and the window stays without a
    // view.
    void Initialize(eng::MonoBehaviour& host, const std::string& owner, const std::string& group,
                    const std::string& key, eng::GameObject* parent, Steps steps);
    // When the anchor and the view exist: busy, the view placed at the anchor, state 1 requested; answers
    // whether it opened.
    bool Request(eng::Transform* anchor);
    void Tick();

    IChoiceListView* view() const { return view_.get(); }
    bool IsBusy() const { return busy_; }
    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t RequestedState() const { return requestedState_; }

    // The window sound (cursor moves and picks).
    static void PlayWindowSe();

private:
    void Pick(std::int32_t index);
    eng::Routine MakeView(std::string owner, std::string group, std::string key,
                          eng::Ref<eng::GameObject> parent);

    StateMachine<std::int32_t> states_;
    Steps steps_;
    ViewSlot<IChoiceListView> view_;
    std::int32_t requestedState_ = kIdle;
    bool busy_ = false;
};

}  // namespace game
