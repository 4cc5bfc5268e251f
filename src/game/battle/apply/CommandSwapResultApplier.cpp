/*
 * Replaces the outcome of one command with that of another, and times its own number display.
 * ComputeAllResults checks the command, switches the applier to the replacement's first effect and
 * fills swapResults_. ApplyHandlerEffects then runs the handlers for units that were not missed,
 * and IsDisplayFinished shows the stored results once before waiting for the popups. The three
 * phases share swapResults_ and active_, so the results must be computed first.
 */
#include "game/battle/apply/CommandSwapResultApplier.h"

#include <algorithm>

#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/ActionResult.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

// Without master data or effect sets the count is 0, which ComputeAllResults treats as having no
// replacement. A set whose first effect kind has no record is not counted.
std::int32_t CommandSwapResultApplier::CountSwapRecords(std::int32_t replacementId) {
    if (!MasterData::HasInstance())
        return 0;
    const RecordDictionary<EffectSetRecord>* sets = MasterData::Instance()->GetAll<EffectSetRecord>();
    if (sets == nullptr)
        return 0;
    return static_cast<std::int32_t>(
        std::count_if(sets->begin(), sets->end(), [replacementId](const auto& set) {
            const EffectKindRecord* effect = RecordLookup::Find<EffectKindRecord>(set.GetEffect0Kind());
            return effect != nullptr && effect->GetEffectCode() == kSwapEffectCode &&
                   set.GetEffect0ParamB() == replacementId;
        }));
}

void CommandSwapResultApplier::ComputeAllResults() {
    BattleAction& action = RequireAction("CommandSwapResultApplier::ComputeAllResults");
    const MasterRecord* command = action.GetFirstCommand();
    // This test has to precede SetValues below, which overwrites parameters A and B with those of
    // the replacement's effect.
    if (command == nullptr || command->GetId() != GetParameterA()) {
        // Nothing sets this back to true. swapResults_ gets no entries on this path, so the
        // display poll finds nothing to show but can still finish.
        active_ = false;
        return;
    }
    const AbilityRecord* replacement =
        CountSwapRecords(GetParameterB()) == 0 ? nullptr : RecordLookup::Find<AbilityRecord>(GetParameterB());
    if (replacement == nullptr) {
        // With no replacement, the results come from the applier's existing setup, but still go to
        // its own table.
        ComputeResults(swapResults_);
        return;
    }
    const std::int32_t setId = ActionTaskProvider::SetIdOf(replacement);
    const EffectSetRecord& set = ActionTaskProvider::RequireSet(setId);
    SetValues(set.GetEffect0ParamA(), set.GetEffect0ParamB(), set.GetEffect0ParamC(),
              ActionTaskProvider::KindOfEffect(set.GetEffect0Kind(), setId));
    const BattleAction::CommandList commands{replacement};
    // Held in a member so that the action outlives this method, since Setup is given a reference
    // to it.
    swapAction_ = std::make_shared<BattleAction>(action.actor, action.targets, nullptr, &commands, 0, 0, 0, 0,
                                                 1, false);
    // Setup follows SetValues and precedes ComputeResults, so that the results are worked out for
    // the new effect on the new action.
    Setup(*swapAction_, GetResults(), GetSecondaryResults());
    ComputeResults(swapResults_);
}

// A unit with no entry does not count as a miss, so its handlers still apply.
bool CommandSwapResultApplier::IsMiss(BattleUnit* unit) const {
    const auto found = swapResults_.find(unit);
    return found != swapResults_.end() && found->second->GetKind() == BasicActionResult::Miss;
}

void CommandSwapResultApplier::ApplyHandlerEffects() {
    if (!active_)
        return;
    const BattleAction& action = RequireAction("CommandSwapResultApplier::ApplyHandlerEffects");
    for (const auto& [unit, handlers] : GetAllRecords()) {
        if (IsMiss(unit))
            continue;
        for (const auto& handler : handlers)
            handler->Apply();
        // Follows all of the unit's handlers, and is skipped for a missed unit along with them.
        React(action.actor, unit);
    }
}

void CommandSwapResultApplier::ShowResult(BattleUnit* unit, bool flag) {
    // The display poll passes every unit of the battle, so those without a result have to drop out
    // here.
    const auto found = swapResults_.find(unit);
    if (found == swapResults_.end())
        return;
    ShowNumber(unit, found->second->GetValue(true), found->second->GetKind(), flag);
    SpawnHitEffectWith(found->second->GetSubValue());
    ShowSecondaryResult(unit, flag);
}

bool CommandSwapResultApplier::IsDisplayFinished() {
    swapTimer_ += BattleUtility::GetScaledDeltaTime();
    // Nothing is shown while the scaled time stands still. The first poll with a positive delta
    // shows all results, and shown_ keeps later polls from repeating them.
    if (swapTimer_ > 0.0f && !shown_) {
        for (BattleUnit* unit : BattleManager::Instance().GetAllUnits())
            ShowResult(unit, false);
        swapTimer_ = 0.0f;
        shown_ = true;
    }
    if (!shown_)
        return false;
    // Null and dead popups count as done, so an empty list finishes in the same poll that showed
    // the results.
    return std::none_of(GetPopups().begin(), GetPopups().end(),
                        [](const auto& popup) { return popup != nullptr && popup->alive; });
}

}  // namespace game
