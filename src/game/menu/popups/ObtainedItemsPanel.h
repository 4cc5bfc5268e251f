#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace game {

class CaptionLabel;
class MasterRecord;
namespace owned {
class RecordRowView;
}

// The items page of the button-driven battle result screen: a header and a fixed set of item rows. Show
// fills the rows and asks for state 1; the next Tick enters it and arms Confirm, which from then on runs
// the owner's close callback. States: 0 idle, 1 armed. The owner steps Tick. Main thread only.
class ObtainedItemsPanel : public eng::MonoBehaviour {
public:
    eng::Ref<CaptionLabel> header;
    std::vector<eng::Ref<owned::RecordRowView>> rows;

    // The states, the header shown, then idle.
    void Init();
    void Show(const std::vector<const MasterRecord*>& items, std::function<void()> onClose);
    // Row i shows item i; rows past the items are hidden, items past the rows are not shown.
    void FillRows(const std::vector<const MasterRecord*>& items);
    // The per-frame step, called by the result screen.
    void Tick();
    void Confirm();
    void RequestState(std::int32_t state) { requestedState_ = state; }

    std::int32_t CurrentState() const { return states_.CurrentKey(); }

    std::string TypeName() const override { return "ObtainedItemsPanel"; }

private:
    void InitStateMachine();

    std::function<void()> confirmAction_;
    std::function<void()> onClose_;
    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = 0;
};

}  // namespace game
