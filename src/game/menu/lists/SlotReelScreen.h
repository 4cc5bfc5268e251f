#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class Button;
}

namespace game {
class InputAction;
class MasterRecord;
}  // namespace game

namespace game::lists {

class SlotReel;

// The three-reel slot game: opened, all three reels spin; decide (or a tap on the reel) stops them one after
// the other, left to right, and once all three stand a decide hands the outcome to the owner. The strips,
// whether reel 2 lines up with reel 1 and reel 3 with reel 2, and what the three symbols are worth are the
// reel rules' (`ReelRules`, the service hub's side hook; empty strips, no lining up and no outcome without a
// provider). States: 0 idle (hidden), 1 to 3 reel 1 to 3 turning, 4 all stopped, 5 done. Cancel backs out
// only while reel 1 turns; the owner closes the screen. Main thread only.
class SlotReelScreen : public eng::MonoBehaviour {
public:
    using Outcome = std::vector<const MasterRecord*>;
    static constexpr std::int32_t kStopSound = 2;
    static constexpr std::int32_t kCancelSound = 902;

    // Prefab settings: the reels left to right and the tap receiver on each reel's window.
    eng::Ref<SlotReel> reel1;
    eng::Ref<SlotReel> reel2;
    eng::Ref<SlotReel> reel3;
    std::array<eng::Ref<eng::Button>, 3> reelTaps;

    // The states built, each reel given its strip, state 0.
    void Initialize();
    // Shown, the callbacks kept, state 1.
    void Open(std::function<void(const Outcome&)> result, std::function<void()> cancel);
    void Update() override;
    void Restart() { ChangeState(1); }
    // Phases 0 to 3 enter states 1 to 4; any other phase state 5.
    void JumpTo(std::int32_t phase);
    bool CanCancel() const;
    // The symbol of the reel the current state stops (states 1 to 3).
    void StoreSymbol(std::int32_t value);
    // Cancel pressed outside states 2 to 5: the cancel callback and its sound.
    void CheckCancel();

    std::int32_t CurrentState() const { return states_ != nullptr ? states_->CurrentKey() : 0; }
    std::int32_t symbol1() const { return symbol1_; }
    std::int32_t symbol2() const { return symbol2_; }
    std::int32_t symbol3() const { return symbol3_; }

    std::string TypeName() const override { return "lists::SlotReelScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void ChangeState(std::int32_t state);
    void EnterTurning(std::int32_t reel);
    void UpdateTurning(std::int32_t reel);
    void UpdateStopped();
    void StopReel(std::int32_t reel);
    SlotReel& ReelOf(std::int32_t reel) const;
    void SetTapAction(std::int32_t reel, std::function<void()> action);
    static bool Pressed(const InputAction& action);

    std::function<void(const Outcome&)> onResult_;
    std::function<void()> onCancel_;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t symbol1_ = 0;
    std::int32_t symbol2_ = 0;
    std::int32_t symbol3_ = 0;
    std::function<void()> stopAction_;
    std::array<std::function<void()>, 3> tapActions_;
    bool tapsBound_ = false;
};

}  // namespace game::lists
