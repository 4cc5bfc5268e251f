/*
 * Fills the result screen's detail rows and asks for the filled state. A show call stores the
 * callback, has ResultRowFills build one of the two row families, and sets requestedState_; the
 * change itself waits for Tick. Gains and levels share the result rows, while learned entries have
 * a family of their own. Init has to run before the first Tick so that the states exist.
 */
#include "game/menu/popups/ResultDetailPanel.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/title/GuardedStateStep.h"
#include "game/menu/title/ResultListRows.h"
#include "game/menu/title/ResultRowFills.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/system/assets/NamedPrefab.h"

namespace game::popups {

void ResultDetailPanel::InitStateMachine() {
    // Both states do nothing of their own; a second set-up keeps them.
    if (statesBuilt_)
        return;
    states_.AddState(0);
    states_.AddState(1);
    statesBuilt_ = true;
}

void ResultDetailPanel::Init() {
    InitStateMachine();
    // State and request are both put at 0, so a request left from an earlier show is not carried
    // out after a new Init.
    states_.ChangeState(0);
    requestedState_ = 0;
}

void ResultDetailPanel::Tick() {
    // A show made during the start guard is not lost: its request stays in requestedState_ until a
    // later Tick can act on it.
    title::GuardedStateStep(startTimer_, kStartGuard, states_, requestedState_);
}

void ResultDetailPanel::ShowLearned(const BattleRewardResult& result, std::function<void()> callback) {
    completion = std::move(callback);
    // Only the learned rows are filled here; result rows from an earlier show stay until ClearRows
    // or their own next fill.
    title::ResultRowFills::FillGainedEntries(result.changes, learnedRows_,
                                             [this] { return CreateLearnedRow(); });
    requestedState_ = 1;
}

void ResultDetailPanel::ShowGains(const BattleRewardResult& result, std::function<void()> callback) {
    completion = std::move(callback);
    title::ResultRowFills::FillGrowth(
        result.changes, resultRows_, [this] { return CreateResultRow(); }, false);
    requestedState_ = 1;
}

void ResultDetailPanel::ShowLevels(const BattleRewardResult& result, std::function<void()> callback) {
    completion = std::move(callback);
    title::ResultRowFills::FillGradeRows(
        result.changes, resultRows_, [this] { return CreateResultRow(); },
        ServiceHub::Instance().GetVariantRules().ShowsResultLevelRows());
    requestedState_ = 1;
}

void ResultDetailPanel::ClearRows() {
    title::ResultRowFills::DestroyAll(resultRows_);
    title::ResultRowFills::DestroyAll(learnedRows_);
}

// Writes into result rows that already exist and makes none, so they must be filled first. Pairs
// beyond the last row are skipped, and a null pair leaves its row as it was. The answer still
// counts them: 3 pairs over 2 rows set two rows and return 3.
std::int32_t ResultDetailPanel::AssignLearned(const OwnedCharacter& member,
                                              const std::vector<std::shared_ptr<IdPairRecord>>& pairs) {
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (i < resultRows_.size() && resultRows_[i] && pairs[i] != nullptr)
            resultRows_[i]->SetGainedEntry(member, *pairs[i]);
    return static_cast<std::int32_t>(pairs.size());
}

eng::GameObject* ResultDetailPanel::Parent() {
    return content ? content.get() : gameObject();
}

title::GainedEntryRow* ResultDetailPanel::CreateLearnedRow() {
    return title::ResultRowFills::MakeRow(learnedRowMaker, Parent(), kRowGroup, kLearnedRowKey,
                                          "ResultDetailPanel");
}

title::GrowthTextRow* ResultDetailPanel::CreateResultRow() {
    return title::ResultRowFills::MakeRow(resultRowMaker, Parent(), kRowGroup, kResultRowKey,
                                          "ResultDetailPanel");
}

}  // namespace game::popups
