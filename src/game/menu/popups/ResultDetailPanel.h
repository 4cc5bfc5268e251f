#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace game {
class IdPairRecord;
class OwnedCharacter;
struct MemberChange;
struct BattleRewardResult;
}  // namespace game

namespace game::title {
class GainedEntryRow;
class GrowthTextRow;
}  // namespace game::title

namespace game::popups {

// The detail list under the button-driven battle result screen's pages: learned rows (the members' gained
// entries and gained ids) and result rows (gained entries and raised parameters, or level rows), made afresh
// on every fill of their family under the list's content and never scrolled. Each show keeps the owner's
// callback (the list never calls it), fills and requests state 1, which the list enters from its update
// once its first 0.23 s have passed. States: 0 idle, 1 filled. Main thread only.
class ResultDetailPanel : public eng::MonoBehaviour {
public:
    using LearnedRowMaker = std::function<title::GainedEntryRow*(eng::GameObject* parent)>;
    using ResultRowMaker = std::function<title::GrowthTextRow*(eng::GameObject* parent)>;

    // The name-table group and keys of the two row prefabs.
    static constexpr const char* kRowGroup = "ui_battle_window";
    static constexpr const char* kLearnedRowKey = "ResultLearnedRow";
    static constexpr const char* kResultRowKey = "ResultRow";
    static constexpr float kStartGuard = 0.23f;

    // The object whose content object the rows are made under (the list's own object when unset).
    eng::Ref<eng::GameObject> content;
    // Row makers; unset: copies of the named prefabs.
    LearnedRowMaker learnedRowMaker;
    ResultRowMaker resultRowMaker;
    // Kept for the owner.
    std::function<void()> completion;

    // The two states, entered at state 0 with 0 requested; InitStateMachine makes them without a state
    // change.
    void Init();
    void InitStateMachine();
    // The per-frame step, called by the screen.
    void Tick();

    void ShowLearned(const BattleRewardResult& result, std::function<void()> callback);
    void ShowGains(const BattleRewardResult& result, std::function<void()> callback);
    void ShowLevels(const BattleRewardResult& result, std::function<void()> callback);
    // The result rows, then the learned rows, destroyed.
    void ClearRows();
    // Result row i shows learned pair i of the member; answers the number of pairs.
    std::int32_t AssignLearned(const OwnedCharacter& member,
                               const std::vector<std::shared_ptr<IdPairRecord>>& pairs);

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t RequestedState() const { return requestedState_; }
    const std::vector<eng::Ref<title::GainedEntryRow>>& learnedRows() const { return learnedRows_; }
    const std::vector<eng::Ref<title::GrowthTextRow>>& resultRows() const { return resultRows_; }

    std::string TypeName() const override { return "ResultDetailPanel"; }

private:
    eng::GameObject* Parent();
    title::GainedEntryRow* CreateLearnedRow();
    title::GrowthTextRow* CreateResultRow();

    std::vector<eng::Ref<title::GainedEntryRow>> learnedRows_;
    std::vector<eng::Ref<title::GrowthTextRow>> resultRows_;
    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = 0;
    float startTimer_ = 0.0f;
    bool statesBuilt_ = false;
};

}  // namespace game::popups
