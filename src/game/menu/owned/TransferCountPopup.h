#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/managers/QuantityCounter.h"

namespace eng {
class Button;
}  // namespace eng

namespace game {

class TransferCountPopupView;

// The popup in which the player chooses how many of one item the storage screen moves: the item's name, two
// captions with the count being chosen and the amount held, and the minus and plus arrows. Left and right
// change the count between 1 and the maximum with a fast key repeat, each attempt with sound 2 (also at a
// bound); the minus, plus and decide buttons do the same by pointer. Decide reports the count, cancel that
// the player backed out; neither plays a sound here (the host's actions do). Its host calls Tick once a frame
// while it has the focus. Main thread only.
class TransferCountPopup : public QuantityCounter {
public:
    using DecideAction = std::function<void(std::int32_t)>;

    static constexpr std::int32_t kStepSound = 2;
    // The fast repeat of the count: shrink per frame and floor, in seconds.
    static constexpr float kRepeatStep = 0.007f;
    static constexpr float kRepeatFloor = 0.0125f;

    // Prefab settings (each button optional).
    eng::Ref<TransferCountPopupView> view;
    eng::Ref<eng::Button> minusButton;
    eng::Ref<eng::Button> plusButton;
    eng::Ref<eng::Button> decideButton;

    // The view set up (fixed captions filled) and hidden, the buttons' clicks bound.
    void Initialize();
    // Shown with the name (markup removed, highlighted), the texts of the two caption message keys and the
    // held amount; the count starts at `startCount`, which is also the most it may reach.
    void Open(const std::string& name, const std::string& captionKeyA, const std::string& captionKeyB,
              std::int32_t startCount, std::int32_t held, DecideAction onDecide,
              std::function<void()> onCancel);
    void Hide();
    // The host's per-frame step: the count's keys, then decide or cancel (each runs once: the popup hides
    // before its action).
    void Tick();
    // One more or one fewer, within 1 and the maximum, with the arrows refreshed.
    void Increase();
    void Decrease();

    bool IsOpen() const { return open_; }
    std::int32_t held() const { return held_; }

    std::string TypeName() const override { return "TransferCountPopup"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void RegisterButtons();
    void MoveCount();
    void RefreshArrows();
    void Decide();

    DecideAction onDecide_;
    std::function<void()> onCancel_;
    RepeatTimer repeatTimer_;
    std::int32_t held_ = 0;
    bool open_ = false;
};

}  // namespace game
