#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace game {

class GainRowsPanel;
class LevelUpDetailPanel;
class PointsPanel;
struct MemberChange;
struct BattleRewardResult;

// The button-driven battle result screen: the three totals with a counting gain row per member (state 1),
// or the totals with each member who gained a level, one by one (state 2). Its owner opens a page and
// forwards the decide input to Decide; the done callback says the page has ended.
// Every state change and every advance waits until 0.23 s after the previous accepted one. The engine steps
// it every frame while it is active. States: 0 idle, 1 gains, 2 level-ups. Main thread only.
class BattleResultScreen : public eng::MonoBehaviour {
public:
    using Result = std::shared_ptr<const BattleRewardResult>;
    static constexpr float kAdvanceGate = 0.23f;

    eng::Ref<PointsPanel> totalsPanel;
    eng::Ref<GainRowsPanel> expPanel;
    eng::Ref<LevelUpDetailPanel> levelUpPanel;

    // The states, every panel reset, then idle.
    void Initialize();
    void OpenExp(Result result, std::function<void()> onDone);
    void OpenLevelUps(Result result, std::function<void()> onDone);
    // The decide input: what the current state does with it.
    void Decide();
    // The per-frame step: the gate, then the state's update and the change to the requested state.
    void Update() override;

    bool HasCurrentState() const { return states_.HasCurrentState(); }
    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t RequestedState() const { return requestedState_; }
    float Timer() const { return timer_; }
    const std::vector<const MemberChange*>& LevelUpEntries() const { return levelUpEntries_; }
    std::int32_t LevelUpIndex() const { return levelUpIndex_; }

    std::string TypeName() const override { return "BattleResultScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void Open(Result result, std::function<void()> onDone, std::int32_t state);
    void ShowPanels(bool totals, bool exp, bool levelUps);
    void ResetLevelUpPanel();
    void Finish();

    void EnterIdle();
    void EnterExp();
    void EnterLevelUps();
    void AdvanceExp();
    void AdvanceLevelUps();

    StateMachine<std::int32_t> states_;
    std::function<void()> decideAction_;
    std::int32_t requestedState_ = 0;
    float timer_ = 0.0f;
    Result result_;
    std::function<void()> onDone_;
    std::vector<const MemberChange*> levelUpEntries_;
    std::int32_t levelUpIndex_ = 0;
};

}  // namespace game
