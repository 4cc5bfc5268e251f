#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class GameObject;
}

namespace game {

class MasterRecord;
class MenuCursor;
class ReelList;

// The three-reel window the battle command window opens for a reel ability: three reels spin, the player
// stops them one after the other, and the installed reel rules (ReelRules) turn the three stopped symbols
// into a command record for the result callback. States: 0 hidden, 1 to 3 the reel of that number active, 4
// all stopped (Confirm decides), 5 done. A test may stand in for it by overriding its operations.
class ReelWindow : public eng::MonoBehaviour {
public:
    using RecordList = std::vector<const MasterRecord*>;

    static constexpr std::int32_t kHidden = 0;
    static constexpr std::int32_t kAllStopped = 4;
    static constexpr std::int32_t kDone = 5;

    // The cursor's parent; no cursor is made without one.
    eng::Ref<eng::GameObject> root;
    eng::Ref<ReelList> reel1;
    eng::Ref<ReelList> reel2;
    eng::Ref<ReelList> reel3;
    // The anchor each reel's cursor follows (may be empty).
    eng::Ref<eng::GameObject> reel1Anchor;
    eng::Ref<eng::GameObject> reel2Anchor;
    eng::Ref<eng::GameObject> reel3Anchor;
    // Replaces the sound manager for the confirm sound (tests).
    std::function<void(std::int32_t)> playSe;

    // Builds the states, fills the reels from the reel rules, makes the cursor and hides the window.
    virtual void Init();
    // Shows the window and starts the first reel; onFirstStop runs when the first reel stops, onResult gets
    // the combination's record when the player confirms the stopped reels.
    virtual void Open(std::function<void()> onFirstStop, std::function<void(const RecordList&)> onResult);
    void SetStartCallback(std::function<void()> callback) { startCallback_ = std::move(callback); }
    void Restart();
    virtual void UpdateFrame();
    // The final decide: only once all three reels have stopped.
    virtual void Confirm();
    virtual void Hide();
    // Before the first stop, or hidden.
    bool IsIdle() const;
    void StoreSymbol(std::int32_t value);
    void StopReel1();
    void StopReel2();
    void StopReel3();

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t Symbol1() const { return symbol1_; }
    std::int32_t Symbol2() const { return symbol2_; }
    std::int32_t Symbol3() const { return symbol3_; }
    MenuCursor* Cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "ReelWindow"; }

private:
    void BuildStates();
    void ChangeState(std::int32_t state);
    // Only the given reel (1 to 3; 0 none) takes input and shows highlighted.
    void Activate(std::int32_t reel);
    void Play(std::int32_t id) const;

    StateMachine<std::int32_t> states_;
    std::function<void(const RecordList&)> resultCallback_;
    std::function<void()> startCallback_;
    std::int32_t symbol1_ = 0;
    std::int32_t symbol2_ = 0;
    std::int32_t symbol3_ = 0;
    eng::Ref<MenuCursor> cursor_;
    bool statesBuilt_ = false;
};

}  // namespace game
