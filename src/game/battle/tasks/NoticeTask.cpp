/*
 * Shows the player a message as a battle action in three phases: the actor is turned and set in
 * motion, a wait passes, then the actor gets its closing motion while the text and its panel
 * appear. The wait and the show share one timer, which is reset between them. A unit without a
 * UnitMotionController skips the motions and holds nothing up, and without a window host the
 * notice still runs and is logged.
 */
#include "game/battle/tasks/NoticeTask.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {
namespace {

constexpr int kNoticeIdColumn = 0;

// Null for a missing unit, for one without motion control and for a control of another type, so
// one test by the caller covers all three.
UnitMotionController* NoticeMotionOf(const BattleUnit* unit) {
    return unit == nullptr ? nullptr : dynamic_cast<UnitMotionController*>(unit->GetMotionControl());
}

void SetPanel(bool active) {
    if (MenuWindowHost::HasInstance())
        MenuWindowHost::Instance()->SetPanelActive(active);
}

}  // namespace

NoticeTask::NoticeTask(std::string text, bool textIsAlias)
    : text_(text.empty() ? std::string(kDefaultText) : std::move(text)), textIsAlias_(textIsAlias) {}

std::string NoticeTask::ResolveKey() const {
    if (!textIsAlias_ || !MessageTable::HasInstance())
        return text_;
    // An empty result from the alias table falls back to the text itself as the key.
    std::string key = MessageTable::Instance()->GetAlias(text_);
    return key.empty() ? text_ : key;
}

bool NoticeTask::IsMotionFree(const BattleUnit* unit) {
    const UnitMotionController* motion = NoticeMotionOf(unit);
    return motion == nullptr || motion->GetMotionOverride() == 0;
}

void NoticeTask::SetupPhaseStates() {
    BattleAction& action = RequireAction("NoticeTask::SetupPhaseStates");
    // A notice costs nothing.
    action.costPayable = false;
    if (UnitMotionController* motion = NoticeMotionOf(action.actor)) {
        motion->SetTurned(true);
        action.actor->SetMotion(2);
    }
}

bool NoticeTask::IsPhase1Done() {
    const BattleAction& action = RequireAction("NoticeTask::IsPhase1Done");
    return action.actor == nullptr || IsMotionFree(action.actor);
}

void NoticeTask::UpdatePhase2() {
    timer += eng::Time::deltaTime();
}

bool NoticeTask::IsPhase2Done() {
    timer += eng::Time::deltaTime();
    return timer > kWaitSeconds;
}

void NoticeTask::BeginPhase3() {
    BattleAction& action = RequireAction("NoticeTask::BeginPhase3");
    BattleUnit* actor = action.actor;
    if (UnitMotionController* motion = NoticeMotionOf(actor)) {
        // An actor with an action in the priority queue gets motion 0, one without gets motion 1.
        const bool queued = BattleManager::Instance().GetActionQueue().IsUnitInPriorityQueue(actor);
        actor->SetMotion(queued ? 0 : 1);
        // A foe's animator has no turn-back state: turning it back would leave that motion in force for good
        // and the close waiting on it; a foe steps back, whose end stands it.
        if (actor->IsPartyUnit()) {
            motion->SetTurned(false);
            motion->SetStanceA(false);
        }
    }
    // The show time counts from here, so the time gathered in the phase 2 wait must be dropped.
    timer = 0.0f;
    const std::string key = ResolveKey();
    if (MenuWindowHost::HasInstance())
        MenuWindowHost::Instance()->ShowMessage(key);
    // One line per notice, as for an action's caption: what the battle told the player reads in the log.
    const std::string shown =
        MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : std::string();
    Log::Instance().Write(LogLevel::General, fmt::format("Battle: the notice {} \"{}\" shows", key, shown));
    SetPanel(true);
    const MasterRecord* command = action.GetFirstCommand();
    // The time system hears of this command only when the actor lacks the condition; a battle
    // system of another type fails the cast and is passed over.
    if (actor != nullptr && command != nullptr && command->GetInt(kNoticeIdColumn) == kStateCommand &&
        !BattleUtility::UnitHasConditionMatching(actor, kStateKeptCondition))
        if (auto* system = dynamic_cast<BattleTimeSystem*>(BattleManager::Instance().GetBattleSystem()))
            system->OnUnitStateChanged(*actor);
}

void NoticeTask::UpdatePhase3() {
    timer += eng::Time::deltaTime();
}

bool NoticeTask::IsPhase3Done() {
    if (timer <= kShowSeconds)
        return false;
    // The timer stays past the limit, so while the actor's motion is still ending, each further
    // check hides the panel again.
    SetPanel(false);
    const BattleAction& action = RequireAction("NoticeTask::IsPhase3Done");
    return action.actor == nullptr || IsMotionFree(action.actor);
}

}  // namespace game
