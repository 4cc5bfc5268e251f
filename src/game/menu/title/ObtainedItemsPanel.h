#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace game {
class CaptionLabel;
class KeyGuideEntry;
class MasterRecord;
namespace owned {
class RecordRowView;
}
}  // namespace game

namespace game::title {

// The items page of the battle result window: a caption, a fixed set of item rows and the Decide guide.
// Decide (held, or the pointer's confirm) runs the window's callback with the decide sound; the panel stays
// waiting, so its owner decides what follows. Input waits 0.23 s after the panel first updates. States: 0
// idle, 1 waiting for Decide. Main thread only.
class ObtainedItemsPanel : public eng::MonoBehaviour {
public:
    static constexpr float kStartGuard = 0.23f;

    eng::Ref<CaptionLabel> caption;
    eng::Ref<KeyGuideEntry> keyGuideEntry;
    std::vector<eng::Ref<owned::RecordRowView>> rows;

    eng::Routine Initialise();
    // The guide (the next-page text with alternateGuide, else the final page's), the rows, then waiting.
    void Show(const std::vector<const MasterRecord*>& items, bool alternateGuide,
              std::function<void()> onDone);
    // Row i shows item i; rows past the items are hidden, items past the rows are not shown.
    void SetRows(const std::vector<const MasterRecord*>& items) { FillRows(rows, items); }
    // The same over any set of rows (the button-driven items page shares it).
    static void FillRows(const std::vector<eng::Ref<owned::RecordRowView>>& rows,
                         const std::vector<const MasterRecord*>& items);
    // The per-frame step, called by the result window.
    void Tick();
    void RequestState(std::int32_t state) { requestedState_ = state; }

    std::int32_t CurrentState() const { return states_.CurrentKey(); }

    std::string TypeName() const override { return "ObtainedItemsPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void UpdateSelect();

    std::function<void()> onDone_;
    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = 0;
    float startTimer_ = 0.0f;
};

}  // namespace game::title
