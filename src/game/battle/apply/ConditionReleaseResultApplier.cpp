/*
 * Plays the release of condition 437 as a sequence advanced by polling. Begin shows the command's
 * name and collects and starts the staged behaviours of the targets; IsFinished, called until it
 * answers true, waits for them to be replaced, launches the effect, waits for the launcher and
 * then removes the conditions. The two share behaviours_, while launched_ and finished_ keep steps
 * from being repeated between polls.
 */
#include "game/battle/apply/ConditionReleaseResultApplier.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "game/battle/apply/LookChangeResultApplier.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/units/ConditionBehaviour437.h"
#include "game/core/log/Log.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

bool HoldsRelease437(BattleUnit& unit) {
    BattleUnitStatus* status = unit.GetParameters();
    if (status == nullptr)
        return false;
    const auto& conditions = status->GetConditions();
    return std::any_of(conditions.begin(), conditions.end(), [](const ConditionRecord* record) {
        return record != nullptr && record->GetConditionId() == ConditionReleaseResultApplier::kConditionId;
    });
}

// The command's name on the battle's message line: its record's text 0 is the name's message key.
std::string CommandNameText(const MasterRecord* command) {
    if (command == nullptr || !MessageTable::HasInstance())
        return {};
    std::string key;
    try {
        key = command->GetString(0);
    } catch (const eng::IndexOutOfRangeException&) {
        // A record without texts has no name to show.
    }
    return key.empty() ? std::string() : MessageTable::Instance()->Get(key);
}

}  // namespace

void ConditionReleaseResultApplier::PrepareAsset() {
    // IsAssetReady comes through here on each poll, so the test keeps the effect from being loaded
    // again once it has started.
    if (!effect_.IsStarted())
        effect_.Load(GameConstants::GetInt(kEffectConstantKey));
}

bool ConditionReleaseResultApplier::IsAssetReady() {
    PrepareAsset();
    return effect_.Poll();
}

void ConditionReleaseResultApplier::Begin() {
    BattleAction& action = RequireAction("ConditionReleaseResultApplier::Begin");
    BattleLoopSeams::ShowMessageText(CommandNameText(action.GetFirstCommand()));
    BattleLoopSeams::MenuSetPanelActive(true);
    for (BattleUnit* target : action.targets) {
        if (target == nullptr || !HoldsRelease437(*target))
            continue;
        for (const auto& behaviour : target->GetConditionBehaviours()) {
            // The cast picks out behaviours that can be staged and the id confirms the condition.
            // The break limits each target to one, however many it has.
            auto staged = std::dynamic_pointer_cast<ConditionBehaviour437>(behaviour);
            if (staged != nullptr && staged->GetConditionId() == kConditionId) {
                behaviours_.push_back(std::move(staged));
                break;
            }
        }
    }
    for (const auto& behaviour : behaviours_)
        behaviour->BeginStage();
    Log::Instance().Write(LogLevel::General, "Battle: the release of condition 437 cues " +
                                                 std::to_string(behaviours_.size()) + " staged foe(s)");
}

// Compares addresses, so another behaviour of the same condition that Begin did not collect is not
// matched, and its record stays.
bool ConditionReleaseResultApplier::IsCollected(const IdBehaviourBase* behaviour) const {
    return std::any_of(behaviours_.begin(), behaviours_.end(),
                       [behaviour](const auto& collected) { return collected.get() == behaviour; });
}

bool ConditionReleaseResultApplier::IsFinished() {
    if (finished_)
        return true;
    // With no behaviours collected this test passes at once, so the effect still plays when no
    // target was staged.
    if (!std::all_of(behaviours_.begin(), behaviours_.end(),
                     [](const auto& behaviour) { return behaviour->IsReplaced(); }))
        return false;
    // Launching is a one-time step: while the asset loads, the poll answers false and tries again,
    // and once launched_ is set later polls go straight to waiting for the launcher.
    if (!launched_) {
        if (!IsAssetReady())
            return false;
        LookChangeResultApplier::PlayOnFirstTarget(RequireAction("ConditionReleaseResultApplier::IsFinished"),
                                                   effect_, "ConditionReleaseResultApplier::IsFinished");
        launched_ = true;
    }
    if (!BattleManager::Instance()
             .RequireEffectLauncher("ConditionReleaseResultApplier::IsFinished")
             .IsStageFinished())
        return false;
    // All stages are ended before the first record is removed. The clearing has to come last,
    // because IsCollected looks the behaviours up in this list during the removal.
    if (!behaviours_.empty()) {
        for (const auto& behaviour : behaviours_)
            behaviour->EndStage();
        for (BattleUnit* target : RequireAction("ConditionReleaseResultApplier::IsFinished").targets)
            if (target != nullptr)
                for (const auto& behaviour : target->GetConditionBehaviours())
                    if (IsCollected(behaviour.get()))
                        behaviour->RemoveOwnRecord();
        behaviours_.clear();
    }
    // Takes back the panel that Begin switched on. With finished_ set, further polls return true
    // at the top and repeat none of this.
    BattleLoopSeams::MenuSetPanelActive(false);
    finished_ = true;
    return true;
}

}  // namespace game
