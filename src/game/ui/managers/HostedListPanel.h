#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

namespace game {

class RecyclingListView;

// A list panel that lives in a prefab of its own and runs its own state machine: what ListPanelLauncher
// calls of it, in the order of the hosted-panel contract.
class HostedListPanel : public eng::MonoBehaviour {
public:
    virtual void Initialize() = 0;
    // Opens in the mode the flag names; onFinished runs when the player is done with the panel.
    virtual void Open(bool flag, std::function<void()> onFinished) = 0;
    virtual void Close() = 0;
    // The panel's per-frame step (its requested-state rule).
    virtual void Tick() = 0;

    // Brings the item into view when no row shows it (scrolled to the top edge), then onDone; it ends in its
    // first step, without waiting a frame.
    static eng::Routine ScrollToRowNow(RecyclingListView* listView, std::int32_t index,
                                       std::function<void()> onDone);
};

}  // namespace game
