/*
 * Puts the battle's script commands into the event command table under fixed names and carries out
 * those that steer foes, timers, conditions and party departures in scripted fights. The commands
 * carried out here do one step and answer 0 at once, so progress between runs is kept outside
 * them: in the foes' numbered script values, the script locals and the timer slots. Locals and
 * slots are shared by number, so two commands running side by side must not use one number for
 * different things. Reactions go through QueueScriptedAction into the action queue, whose normal
 * actions some commands hold back and others let through again. Where a command cannot go on
 * without a foe, status or view, it throws an error naming the command and the id or slot.
 */
#include "game/battle/script/BattleScriptCommands.h"

#include <algorithm>
#include <any>
#include <memory>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour16.h"
#include "game/battle/units/ConditionBehaviour602.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/RandomUtil.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/MemberRollRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/PartyScriptHelper.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

// The foes' ids and the commands the single-shot reactions use.
constexpr std::int32_t kFollowUpFoe = 296;
constexpr std::int32_t kFollowUpValue = 9;
// Queued in this order, and the order is part of the reaction.
constexpr std::array<std::int32_t, 3> kFollowUpCommands{1056, 733, 1155};
constexpr std::int32_t kSweepFoe = 281;
constexpr std::int32_t kSweepValue = 7;
constexpr std::int32_t kSweepSelfCommand = 1163;
constexpr std::int32_t kSweepPartyCommand = 140;
constexpr std::int32_t kCounterFoe = 267;
// The same index as kSweepValue with the opposite sense: there 0 lets the sweep run, here 0 means
// there is nothing to answer.
constexpr std::int32_t kCounterValue = 7;
constexpr std::int32_t kCounterBehaviour = 678;
constexpr std::int32_t kCounterCommand = 330;
// The collapse condition that keeps a foe from counting as down, and the behaviour that halts the timers.
constexpr std::int32_t kCollapseCondition = 602;
constexpr std::int32_t kTimerPauseBehaviour = 506;

// Turns a missing status into an error that names the command and the slot, so callers can use the
// reference without a test of their own. Use GetParameters directly where a foe without a status
// should just be passed over.
BattleUnitStatus& RequireStatus(const BattleUnit& unit, const char* operation) {
    BattleUnitStatus* status = unit.GetParameters();
    if (status == nullptr)
        throw eng::NullReferenceException(fmt::format(
            "BattleScriptCommands::{}: the foe on slot {} has no status", operation, unit.GetSlotIndex()));
    return *status;
}

}  // namespace

// Only hands the filling function to EventCommands; the table itself is filled when
// RegisterCommands is called with it.
void BattleScriptCommands::Register() {
    EventCommands::AddFamily(&BattleScriptCommands::RegisterCommands);
}

// The string is the name a command is registered under and does not follow the function: renaming
// a handler must leave its string alone, or the name is gone from the table.
void BattleScriptCommands::RegisterCommands(EventCommands::CommandTable& table) {
    EventCommands::Register(table, "RunFollowUpTrigger", &RunFollowUpTrigger);
    EventCommands::Register(table, "RunSweepAttack", &RunSweepAttack);
    EventCommands::Register(table, "RunCounterOnRecordedIds", &RunCounterOnRecordedIds);
    EventCommands::Register(table, "RunTwinBodyStep", &RunTwinBodyStep);
    EventCommands::Register(table, "RunRevivalPairA", &RunRevivalPairA);
    EventCommands::Register(table, "RunRevivalPairB", &RunRevivalPairB);
    EventCommands::Register(table, "UpdateGuardedFlags", &UpdateGuardedFlags);
    EventCommands::Register(table, "LinkTriadFlags", &LinkTriadFlags);
    EventCommands::Register(table, "RunSurvivalTimer", &RunSurvivalTimer);
    EventCommands::Register(table, "TrackHighestActiveSlot", &TrackHighestActiveSlot);
    EventCommands::Register(table, "StartLocalClock", &StartLocalClock);
    EventCommands::Register(table, "RunPatternClock", &RunPatternClock);
    EventCommands::Register(table, "ApplyCondition625ToEnemies", &ApplyCondition625ToEnemies);
    EventCommands::Register(table, "RemoveCondition625AtLocalSlot", &RemoveCondition625AtLocalSlot);
    // A second name for the same handler; both names share locals 1 and 2 and behave alike.
    EventCommands::Register(table, "RemoveCondition625AtLocalSlotB", &RemoveCondition625AtLocalSlot);
    EventCommands::Register(table, "PassCondition625OnSignal", &PassCondition625OnSignal);
    EventCommands::Register(table, "CopyScriptValuesToSlot", &CopyScriptValuesToSlot);
    EventCommands::Register(table, "QueuePatternActions", &QueuePatternActions);
    EventCommands::Register(table, "HandleDownedEnemyPhase", &HandleDownedEnemyPhase);
    EventCommands::Register(table, "SetPartyAltIdleFlag", &SetPartyAltIdleFlag);
    EventCommands::Register(table, "AddCondition670ToParty", &AddCondition670ToParty);
    EventCommands::Register(table, "RunTwoStageBossSequence", &RunTwoStageBossSequence);
    EventCommands::Register(table, "RunGuardAndStunSequence", &RunGuardAndStunSequence);
    EventCommands::Register(table, "RunHoldAndReleaseSequence", &RunHoldAndReleaseSequence);
    EventCommands::Register(table, "SaveEnemyPairPositions", &SaveEnemyPairPositions);
    EventCommands::Register(table, "RunEnemyPairRecovery", &RunEnemyPairRecovery);
    EventCommands::Register(table, "NotifyOnEnemyState23", &NotifyOnEnemyState23);
    EventCommands::Register(table, "ReadGuardianState", &ReadGuardianState);
    EventCommands::Register(table, "RunTimedGuardRelease", &RunTimedGuardRelease);
    EventCommands::Register(table, "SyncGuardCondition602", &SyncGuardCondition602);
    EventCommands::Register(table, "CheckPartyAllOut", &CheckPartyAllOut);
    EventCommands::Register(table, "CheckPartyCondition3", &CheckPartyCondition3);
    EventCommands::Register(table, "CheckPartyCondition665Or666", &CheckPartyCondition665Or666);
    EventCommands::Register(table, "ScanActionHistoryForItemFlag", &ScanActionHistoryForItemFlag);
    EventCommands::Register(table, "StoreEnemyHp", &StoreEnemyHp);
    EventCommands::Register(table, "RestoreEnemyHp", &RestoreEnemyHp);
    EventCommands::Register(table, "ResetEnemyGauges", &ResetEnemyGauges);
    EventCommands::Register(table, "ClearBattleActions", &ClearBattleActions);
    EventCommands::Register(table, "ClearHoldInputFlag", &ClearHoldInputFlag);
    EventCommands::Register(table, "SetHoldInputFlag", &SetHoldInputFlag);
    EventCommands::Register(table, "DepartLearningMembers", &DepartLearningMembers);
    EventCommands::Register(table, "RemoveNextCondition3Member", &RemoveNextCondition3Member);
    EventCommands::Register(table, "RollMemberTwelveAppearance", &RollMemberTwelveAppearance);
    EventCommands::Register(table, "DismissMembers17And18", &DismissMembers17And18);
    EventCommands::Register(table, "DismissMember04", &DismissMember04);
    // The battle sprites, render order, unit animations, party effects and stage moves.
    EventCommands::Register(table, "SetSpriteOrientationsParty0Enemy0", &SetSpriteOrientationsParty0Enemy0);
    EventCommands::Register(table, "SetSpriteOrientationsParty1Enemy1", &SetSpriteOrientationsParty1Enemy1);
    EventCommands::Register(table, "SetSpriteOrientationsParty0Enemy1", &SetSpriteOrientationsParty0Enemy1);
    EventCommands::Register(table, "TintStageSpriteRed", &TintStageSpriteRed);
    EventCommands::Register(table, "ClearStageSpriteTint", &ClearStageSpriteTint);
    EventCommands::Register(table, "SetRenderOrder05_02_01", &SetRenderOrder05_02_01);
    EventCommands::Register(table, "SetRenderOrder15_01_05_06", &SetRenderOrder15_01_05_06);
    EventCommands::Register(table, "SetRenderOrder01", &SetRenderOrder01);
    EventCommands::Register(table, "SetRenderOrder09_01_02", &SetRenderOrder09_01_02);
    EventCommands::Register(table, "SetRenderOrder09", &SetRenderOrder09);
    EventCommands::Register(table, "OrderPartyRenderByPosition", &OrderPartyRenderByPosition);
    EventCommands::Register(table, "ResetPartyRenderOrder", &ResetPartyRenderOrder);
    EventCommands::Register(table, "ShowPartyViewsSoon", &ShowPartyViewsSoon);
    EventCommands::Register(table, "MoveMember02SpriteForward", &MoveMember02SpriteForward);
    EventCommands::Register(table, "ShowFirstMemberView", &ShowFirstMemberView);
    EventCommands::Register(table, "PlayMember06Animation", &PlayMember06Animation);
    EventCommands::Register(table, "PlayMember33AnimationAndResetQueue", &PlayMember33AnimationAndResetQueue);
    EventCommands::Register(table, "PlayMember33AnimationSequence", &PlayMember33AnimationSequence);
    EventCommands::Register(table, "PlayMember02TimedAnimations", &PlayMember02TimedAnimations);
    EventCommands::Register(table, "PlayFirstEnemyTimedAnimations", &PlayFirstEnemyTimedAnimations);
    EventCommands::Register(table, "SinkFirstEnemyAndHide", &SinkFirstEnemyAndHide);
    EventCommands::Register(table, "SetRenderOrder33_16", &SetRenderOrder33_16);
    EventCommands::Register(table, "MoveMember33SpriteForward", &MoveMember33SpriteForward);
    EventCommands::Register(table, "PlayPartyEffect2900", &PlayPartyEffect2900);
    EventCommands::Register(table, "PlayPartyEffect2902", &PlayPartyEffect2902);
    EventCommands::Register(table, "PlayPartyEffect2907", &PlayPartyEffect2907);
    EventCommands::Register(table, "PlayPartyEffect2908", &PlayPartyEffect2908);
    EventCommands::Register(table, "PlayPartyEffect2910", &PlayPartyEffect2910);
    EventCommands::Register(table, "PlayPartyEffect2911", &PlayPartyEffect2911);
    EventCommands::Register(table, "PlayPartyEffect2913", &PlayPartyEffect2913);
    EventCommands::Register(table, "PlayPartyEffect2909WithAnimation", &PlayPartyEffect2909WithAnimation);
    EventCommands::Register(table, "PlayNextListedMemberEffect2912", &PlayNextListedMemberEffect2912);
    EventCommands::Register(table, "AlternateFirstEnemyAnimation", &AlternateFirstEnemyAnimation);
    EventCommands::Register(table, "StartFirstEnemyToggleWithAnimation", &StartFirstEnemyToggleWithAnimation);
    EventCommands::Register(table, "StartFirstEnemyToggle", &StartFirstEnemyToggle);
    EventCommands::Register(table, "StopFirstEnemyToggle", &StopFirstEnemyToggle);
    EventCommands::Register(table, "PlayFirstEnemyAnimationTwice", &PlayFirstEnemyAnimationTwice);
    EventCommands::Register(table, "TestFirstEnemyScriptValue7", &TestFirstEnemyScriptValue7);
    EventCommands::Register(table, "RaiseFirstEnemy", &RaiseFirstEnemy);
    EventCommands::Register(table, "MoveStageTo150Over15s", &MoveStageTo150Over15s);
    EventCommands::Register(table, "MoveStageTo0Over21s", &MoveStageTo0Over21s);
    EventCommands::Register(table, "MoveStageToMinus250Over21s", &MoveStageToMinus250Over21s);
    // Members entering and leaving, battle HP and conditions, and the line-up.
    EventCommands::Register(table, "SpawnBattleMember01", &SpawnBattleMember01);
    EventCommands::Register(table, "SpawnBattleMember09", &SpawnBattleMember09);
    EventCommands::Register(table, "SpawnBattleMember06", &SpawnBattleMember06);
    EventCommands::Register(table, "SpawnBattleMember34", &SpawnBattleMember34);
    EventCommands::Register(table, "SpawnBattleMember33", &SpawnBattleMember33);
    EventCommands::Register(table, "AddMember12ToBattleFormation", &AddMember12ToBattleFormation);
    EventCommands::Register(table, "RemoveListedMembersFromBattle", &RemoveListedMembersFromBattle);
    EventCommands::Register(table, "RecoverAllEnemiesHp", &RecoverAllEnemiesHp);
    EventCommands::Register(table, "CurePartyConditionList", &CurePartyConditionList);
    EventCommands::Register(table, "ReapplyRememberedCondition5", &ReapplyRememberedCondition5);
    EventCommands::Register(table, "RemoveCondition5FromMember01", &RemoveCondition5FromMember01);
    EventCommands::Register(table, "ApplyCondition5ToMember01", &ApplyCondition5ToMember01);
    EventCommands::Register(table, "RemoveCondition56FromMember01", &RemoveCondition56FromMember01);
    EventCommands::Register(table, "ApplyCondition56ToMember01", &ApplyCondition56ToMember01);
    EventCommands::Register(table, "SavePartyBattleState", &SavePartyBattleState);
    EventCommands::Register(table, "RestorePartyBattleState", &RestorePartyBattleState);
    EventCommands::Register(table, "ReplaceDisabledMembers", &ReplaceDisabledMembers);
    EventCommands::Register(table, "FadePartyIn", &FadePartyIn);
    EventCommands::Register(table, "FadePartyOut", &FadePartyOut);
    EventCommands::Register(table, "ChangeEnemyFormation513", &ChangeEnemyFormation513);
    EventCommands::Register(table, "ChangeEnemyFormation514", &ChangeEnemyFormation514);
    EventCommands::Register(table, "ChangeEnemyFormation515Hidden", &ChangeEnemyFormation515Hidden);
    EventCommands::Register(table, "CurePartyConditions404And664", &CurePartyConditions404And664);
    EventCommands::Register(table, "NotifyHostWhenEnemiesDown", &NotifyHostWhenEnemiesDown);
    // The battle hooks, the battle flow and story checks, the camera shake and the music cue.
    EventCommands::Register(table, "ShowBattleMenuNotice", &ShowBattleMenuNotice);
    EventCommands::Register(table, "HideBattleMenuNotice", &HideBattleMenuNotice);
    EventCommands::Register(table, "HideBattleMenuSubPanels", &HideBattleMenuSubPanels);
    EventCommands::Register(table, "WaitBattleHostReady", &WaitBattleHostReady);
    EventCommands::Register(table, "FadeInPartyAndWait", &FadeInPartyAndWait);
    EventCommands::Register(table, "ClearPartyActionsAndChangeFormation",
                            &ClearPartyActionsAndChangeFormation);
    EventCommands::Register(table, "SendValue355ToSlot8", &SendValue355ToSlot8);
    EventCommands::Register(table, "CheckCountdownFlag", &CheckCountdownFlag);
    EventCommands::Register(table, "StartCountdownEvent", &StartCountdownEvent);
    EventCommands::Register(table, "StartFixedBattleEvent", &StartFixedBattleEvent);
    EventCommands::Register(table, "StartFormationEvent", &StartFormationEvent);
    EventCommands::Register(table, "AddMemberThirtyThree", &AddMemberThirtyThree);
    EventCommands::Register(table, "RemoveMemberThirtyThree", &RemoveMemberThirtyThree);
    EventCommands::Register(table, "SetVariable8AndQueueEvent", &SetVariable8AndQueueEvent);
    EventCommands::Register(table, "RollMember04ChanceFlag", &RollMember04ChanceFlag);
    EventCommands::Register(table, "PlayEffect2084OnMember04", &PlayEffect2084OnMember04);
    EventCommands::Register(table, "CountItem213Battles", &CountItem213Battles);
    EventCommands::Register(table, "RemoveEnemyCondition76WhenTwoDown", &RemoveEnemyCondition76WhenTwoDown);
    EventCommands::Register(table, "ShowMessageByLocal2", &ShowMessageByLocal2);
    EventCommands::Register(table, "SaveGaugesOfMembers02And05", &SaveGaugesOfMembers02And05);
    EventCommands::Register(table, "RestoreGaugesOfMembers02And05", &RestoreGaugesOfMembers02And05);
    EventCommands::Register(table, "ResetFirstEnemyGauge", &ResetFirstEnemyGauge);
    EventCommands::Register(table, "RemoveCountdownWhenUnitsDown", &RemoveCountdownWhenUnitsDown);
    EventCommands::Register(table, "StartCameraShake", &StartCameraShake);
    EventCommands::Register(table, "StopCameraShake", &StopCameraShake);
    EventCommands::Register(table, "PlayMusicCue68", &PlayMusicCue68);
}

// --- shared routines ------------------------------------------------------------------------------------

std::int32_t BattleScriptCommands::CharacterNumberOf(const BattleUnit* unit) {
    // The character number tells which character it is, while InstanceIdOf gives the id of the
    // owned character object. The two are not interchangeable. A null unit and a unit without a
    // character both give 0.
    const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
    return character == nullptr ? 0 : character->GetCharacterId();
}

// The id wanted by routines that work on one owned character, such as ApplyEnemyTableToMember. It
// is 0 when there is no character, as foes may have none.
std::int32_t BattleScriptCommands::InstanceIdOf(const BattleUnit* unit) {
    const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
    return character == nullptr ? 0 : character->GetId();
}

void BattleScriptCommands::QueueScriptedAction(std::int32_t commandId, BattleUnit* actor, BattleUnit* target,
                                               std::int32_t kind, std::int32_t targetType) {
    // Looked up first: an action holding no command would only fail later, inside the queue.
    const AbilityRecord* command =
        MasterData::HasInstance() ? MasterData::Instance()->Get<AbilityRecord>(commandId) : nullptr;
    // Also reached when the master data does not exist yet, since the lookup then answers null.
    // Throwing here leaves the queue untouched, but actions queued earlier by the same command
    // stay in it.
    if (command == nullptr)
        throw ScriptException(
            fmt::format("The battle command {} has no record; no action is queued", commandId));
    const BattleAction::CommandList commands{command};
    const BattleAction::UnitList targets{target};
    auto action =
        std::make_shared<BattleAction>(actor, targets, nullptr, &commands, kind, targetType, 0, 0, 1, false);
    // Enqueue receives the shared pointer by move, so the action must not be used through the
    // local name after this.
    BattleManager::Instance().GetActionQueue().Enqueue(std::move(action));
}

void BattleScriptCommands::SetEnemyScriptValue(BattleUnit& unit, std::int32_t index, std::int32_t value) {
    SetStatusScriptValue(RequireStatus(unit, "SetEnemyScriptValue"), index, value);
}

const std::array<std::int32_t, 15>& BattleScriptCommands::SetStatusScriptValue(BattleUnitStatus& status,
                                                                               std::int32_t index,
                                                                               std::int32_t value) {
    // The setter is called only for a real change, so writing the value already there has no
    // effect. The whole array is returned, which lets a caller read the other values without a
    // second lookup.
    if (status.GetScriptValue(index) != value)
        status.SetScriptValue(index, value);
    return status.GetScriptValues();
}

// Writes the same value to every foe of the roster. A foe without a status throws, and foes before
// it in the roster have then been written already.
void BattleScriptCommands::SetAllEnemyScriptValues(std::int32_t index, std::int32_t value) {
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr)
            SetEnemyScriptValue(*unit, index, value);
}

std::int32_t BattleScriptCommands::GetEnemyScriptValue(const BattleUnit& unit, std::int32_t index) {
    return RequireStatus(unit, "GetEnemyScriptValue").GetScriptValue(index);
}

void BattleScriptCommands::ClearUnitFade(BattleUnitView& view) {
    // Body and shadow are each optional. Both lose their tint, but only the body has its fade
    // level put to 0.
    const eng::Color clear(1.0f, 1.0f, 1.0f, 0.0f);
    if (view.body) {
        view.body->SetColor(BattleSpriteRenderer::kTintColorProperty, clear);
        view.body->SetFloat(BattleSpriteRenderer::kFadeLevelProperty, 0.0f);
    }
    if (view.shadow)
        view.shadow->SetColor(BattleSpriteRenderer::kTintColorProperty, clear);
}

void BattleScriptCommands::AddBattleLogLine(std::string_view text) {
    BattleManager::Instance().AddLogLine(fmt::format("{}{}", kLogPrefix, text));
}

// --- the two script timers ------------------------------------------------------------------------------

void BattleScriptCommands::ResetTimerSlot(std::int32_t index) {
    // An index outside the slots is ignored rather than thrown, as AdvanceTimerSlot answers false
    // for it; a wrong index therefore shows up as a timer that never runs out.
    if (IsTimerSlot(index))
        EventCommands::State().TimerSlots[static_cast<std::size_t>(index)] = 0.0f;
}

// Adds one frame to the slot and tells whether the limit is reached. It must be called once per
// frame while the timer is to run: a caller that skips the call pauses the timer, and two calls in
// one frame make it run twice as fast.
bool BattleScriptCommands::AdvanceTimerSlot(float seconds, std::int32_t index) {
    if (!IsTimerSlot(index))
        return false;
    // The battle's speed factor is the one the battle speed setting gave at the battle's start.
    const float step = eng::Time::deltaTime() * BattleManager::Instance().GetSpeedFactor();
    // In the wait mode the timer stands still while a command menu is busy, as the battle's time does.
    if (ConfigManager::Instance().GetBattleTimeMode() == 0 && BattleLoopSeams::MenuIsBusy())
        return false;
    float& timer = EventCommands::State().TimerSlots[static_cast<std::size_t>(index)];
    timer += step;
    Log::Instance().Write(LogLevel::General, fmt::format("Script timer {}: {:.3f} s", index, timer));
    // A frame of 0.02 s at a speed factor of 1.5 adds 0.03, so 20 s of timer take about 13.3 s of
    // play. The slot is not cleared on reaching the limit: it keeps answering true until
    // ResetTimerSlot is called.
    return timer >= seconds;
}

// --- the foes' learning table ---------------------------------------------------------------------------

std::vector<std::int32_t> BattleScriptCommands::GetEnemyRecordIds() {
    // One id per foe in roster order, with repeats kept and 0 for a foe that has no record.
    std::vector<std::int32_t> ids;
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr)
            ids.push_back(EnemyIdOf(*unit));
    return ids;
}

void BattleScriptCommands::SetEnemyIdListOverride(std::vector<std::int32_t> ids) {
    EventCommands::State().EnemyIdListOverride = std::move(ids);
}

std::vector<std::int32_t> BattleScriptCommands::GetEnemyIdListOverride() {
    // The pointer form of any_cast gives null instead of throwing when nothing is stored or the
    // stored type is another one, and both cases become an empty list.
    const auto* ids = std::any_cast<std::vector<std::int32_t>>(&EventCommands::State().EnemyIdListOverride);
    return ids == nullptr ? std::vector<std::int32_t>{} : *ids;
}

// Teaches one member the abilities listed for the foes' ids. A stored override list takes the
// place of the foes now in battle; an empty one counts as none. The argument is the instance id,
// not the character number.
void BattleScriptCommands::ApplyEnemyTableToMember(std::int32_t instanceId) {
    std::any& stored = EventCommands::State().EnemyIdListOverride;
    const std::vector<std::int32_t> override = GetEnemyIdListOverride();
    const std::vector<std::int32_t> ids = override.empty() ? GetEnemyRecordIds() : override;
    const auto& table = EventCommands::EnemyIdTable();
    for (std::int32_t id : ids) {
        // An id that is not in the table teaches nothing and is no error.
        const auto it = table.find(id);
        if (it != table.end())
            CharacterLearning::MasterAbility(instanceId, it->second);
    }
    // The override serves a single call. When several members learn in one command, the first uses
    // the override and the later ones the foes in battle.
    if (stored.has_value())
        stored.reset();
}

// --- commands -------------------------------------------------------------------------------------------

std::int32_t BattleScriptCommands::RunFollowUpTrigger(ScriptContext& /*context*/) {
    for (BattleUnit* foe : BattleManager::Instance().GetEnemyUnits()) {
        if (foe == nullptr || EnemyIdOf(*foe) != kFollowUpFoe)
            continue;
        // The value is the request: 1 queues the three commands on the foe itself, and the reset
        // to 0 after them stops the next run from queueing them again. If queueing throws, the
        // request stays raised.
        if (GetEnemyScriptValue(*foe, kFollowUpValue) != 1)
            continue;
        for (std::int32_t command : kFollowUpCommands)
            QueueScriptedAction(command, foe, foe, kOrdinaryAction, kDerivedTargetType);
        SetEnemyScriptValue(*foe, kFollowUpValue, 0);
    }
    return 0;
}

std::int32_t BattleScriptCommands::RunSweepAttack(ScriptContext& /*context*/) {
    BattleManager& battle = BattleManager::Instance();
    BattleUnit* sweeper = nullptr;
    // With several matching foes the last one in the roster sweeps. Value 7 is only read here, not
    // changed.
    for (BattleUnit* foe : battle.GetEnemyUnits())
        if (foe != nullptr && EnemyIdOf(*foe) == kSweepFoe && GetEnemyScriptValue(*foe, kSweepValue) == 0)
            sweeper = foe;
    if (sweeper == nullptr)
        return 0;
    // The foe's own command goes in first, then one separate action per party member still able to
    // act, in party order. If all of them are disabled, only the first is queued.
    QueueScriptedAction(kSweepSelfCommand, sweeper, sweeper, kOrdinaryAction, kDerivedTargetType);
    for (BattleUnit* member : battle.GetPartyUnits()) {
        const BattleUnitStatus* status = member == nullptr ? nullptr : member->GetParameters();
        if (status != nullptr && !ConditionRules::IsDisabled(*status))
            QueueScriptedAction(kSweepPartyCommand, sweeper, member, kOrdinaryAction, kDerivedTargetType);
    }
    return 0;
}

std::int32_t BattleScriptCommands::RunCounterOnRecordedIds(ScriptContext& /*context*/) {
    BattleUnit* foe = nullptr;
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && EnemyIdOf(*unit) == kCounterFoe)
            foe = unit;
    if (foe == nullptr)
        return 0;
    BattleUnitStatus& status = RequireStatus(*foe, "RunCounterOnRecordedIds");
    if (status.GetScriptValue(kCounterValue) == 0)
        return 0;
    // Looks for the foe's behaviour of condition 678, which has recorded ids. Without that
    // behaviour no counter is queued, yet the request value is still cleared below.
    const auto& behaviours = foe->GetConditionBehaviours();
    const auto it = std::find_if(behaviours.begin(), behaviours.end(), [](const auto& behaviour) {
        return behaviour != nullptr && behaviour->GetConditionId() == kCounterBehaviour;
    });
    if (it != behaviours.end()) {
        IdBehaviourBase& behaviour = **it;
        const auto& recorded = behaviour.GetEvents();
        const CharacterParameter::IdTable table = status.GetStatusAffinities();
        // A match needs an id that has the value 1 in the affinity table and is also among the
        // recorded ids. With the table {4: 1, 6: 0} a recorded 4 counts and a recorded 6 does not.
        const bool marked = std::any_of(table.begin(), table.end(), [&recorded](const auto& entry) {
            return entry.second == 1 &&
                   std::find(recorded.begin(), recorded.end(), entry.first) != recorded.end();
        });
        if (behaviour.GetResetMark() && marked)
            QueueScriptedAction(kCounterCommand, foe, foe, kOrdinaryAction, kDerivedTargetType);
        // Cleared whether or not the counter was queued, so ids from this round cannot set off the
        // next one. The request value goes to 0 for the same reason.
        behaviour.ClearEvents();
    }
    SetStatusScriptValue(status, kCounterValue, 0);
    return 0;
}

// --- what the story fights' commands share --------------------------------------------------------------

std::int32_t BattleScriptCommands::EnemyIdOf(const BattleUnit& unit) {
    // The foe's id is read from column 0 of its unit record. A unit without a record gives 0,
    // which none of the foe ids used here equals.
    const MasterRecord* record = unit.GetUnitRecord();
    return record == nullptr ? 0 : record->GetInt(0);
}

// First in roster order. FindLastEnemy differs only when several foes share the id, and then picks
// another foe, so do not swap one for the other.
BattleUnit* BattleScriptCommands::FindFirstEnemy(std::int32_t enemyId) {
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && EnemyIdOf(*unit) == enemyId)
            return unit;
    return nullptr;
}

BattleUnit* BattleScriptCommands::FindLastEnemy(std::int32_t enemyId) {
    BattleUnit* found = nullptr;
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && EnemyIdOf(*unit) == enemyId)
            found = unit;
    return found;
}

namespace {

// Takes the result of either search, so a caller may look a foe up early and demand it only on the
// path that needs it, as SyncGuardCondition602 does.
BattleUnit& RequireFound(BattleUnit* unit, std::int32_t enemyId, const char* operation) {
    if (unit == nullptr)
        throw eng::NullReferenceException(
            fmt::format("BattleScriptCommands::{}: no foe {} in the battle", operation, enemyId));
    return *unit;
}

}  // namespace

BattleUnit& BattleScriptCommands::RequireFirstEnemy(std::int32_t enemyId, const char* operation) {
    return RequireFound(FindFirstEnemy(enemyId), enemyId, operation);
}

BattleUnit& BattleScriptCommands::RequireLastEnemy(std::int32_t enemyId, const char* operation) {
    return RequireFound(FindLastEnemy(enemyId), enemyId, operation);
}

BattleUnitStatus& BattleScriptCommands::RequireEnemyStatus(const BattleUnit& unit, const char* operation) {
    return RequireStatus(unit, operation);
}

// Asks the behaviour objects on the unit. A condition just added to the status list is not seen
// here until a behaviour exists for it; HoldsCondition reads the list itself and sees it at once.
bool BattleScriptCommands::HasBehaviour(const BattleUnit& unit, std::int32_t conditionId) {
    const auto& behaviours = unit.GetConditionBehaviours();
    return std::any_of(behaviours.begin(), behaviours.end(), [conditionId](const auto& behaviour) {
        return behaviour != nullptr && behaviour->GetConditionId() == conditionId;
    });
}

bool BattleScriptCommands::AnyPartyUnitHasBehaviour(std::int32_t conditionId) {
    const auto party = BattleManager::Instance().GetPartyUnits();
    return std::any_of(party.begin(), party.end(), [conditionId](const BattleUnit* unit) {
        return unit != nullptr && HasBehaviour(*unit, conditionId);
    });
}

// Reads the condition list on the status. A unit without a status holds nothing, so this is a
// plain false and not an error.
bool BattleScriptCommands::HoldsCondition(const BattleUnit& unit, std::int32_t conditionId) {
    const BattleUnitStatus* status = unit.GetParameters();
    return status != nullptr && BattleUtility::HasCondition(status->Conditions(), conditionId);
}

// Down means HP at 0 or below, or MP at 0 or below for a unit that falls at zero MP. A foe with
// condition 602 is not down even at 0 HP, so the scripts leave it to its collapse.
bool BattleScriptCommands::IsDownForScript(const BattleUnit& unit) {
    const BattleUnitStatus* status = unit.GetParameters();
    if (status == nullptr || HoldsCondition(unit, kCollapseCondition))
        return false;
    return status->GetCurrentHp() <= 0 || (status->GetCurrentMp() <= 0 && status->FallsAtZeroMp());
}

std::int32_t BattleScriptCommands::ActorStateOf(const BattleUnit& unit) {
    return BattleUtility::GetActorStateKey(unit);
}

std::int32_t BattleScriptCommands::GetLocal(std::int32_t index) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VLocal, index);
}

void BattleScriptCommands::SetLocal(std::int32_t index, std::int32_t value) {
    ScriptVariables::Instance().Set(ScriptVariableKind::VLocal, index, value);
}

// The fraction is dropped, so 12.9 gives 12, because script locals hold whole numbers. Clocks
// built on this compare whole seconds and can be off by up to one; a stored 0 is read as a clock
// that has not started.
std::int32_t BattleScriptCommands::WholeSecondsNow() {
    return static_cast<std::int32_t>(eng::Time::time());
}

// --- the twin bodies, the timed revivals, the linked flags and the pattern clock ------------------------

namespace {

constexpr std::int32_t kTwinBodyA = 287;
constexpr std::int32_t kTwinBodyB = 329;
constexpr std::int32_t kTwinLinkCondition = 673;
constexpr std::int32_t kDefeatBehaviour = 5;
constexpr std::int32_t kFallenActorState = 23;

// Null both when the unit has no view object and when that object is not a game object or lacks
// the component. Callers that only touch up the looks skip a null; RequireView turns it into an
// error.
BattleUnitView* ViewOfUnit(const BattleUnit& unit) {
    auto* object = dynamic_cast<eng::GameObject*>(unit.GetView().get());
    return object == nullptr ? nullptr : object->GetComponent<BattleUnitView>();
}

BattleUnitView& RequireView(const BattleUnit& unit, const char* operation) {
    BattleUnitView* view = ViewOfUnit(unit);
    if (view == nullptr)
        throw eng::NullReferenceException(fmt::format(
            "BattleScriptCommands::{}: the foe on slot {} has no view", operation, unit.GetSlotIndex()));
    return *view;
}

// The position is a copy, so it has to be written back. Only the depth changes; x and y stay where
// the battle put the foe.
void SetLocalDepth(BattleUnitView& view, float z) {
    eng::Transform* transform = view.gameObject()->transform();
    eng::Vector3 position = transform->localPosition();
    position.z = z;
    transform->set_localPosition(position);
}

// The body that takes over: its link condition leaves, its sprites show no fade and no tint, and it takes
// the other body's value 3.
void TakeOverBody(BattleUnit& taker, const BattleUnit& giver) {
    BattleUnitStatus& status = RequireStatus(taker, "RunTwinBodyStep");
    BattleUtility::RemoveConditionFromList(&status.Conditions(), kTwinLinkCondition);
    if (BattleUnitView* view = ViewOfUnit(taker)) {
        const eng::Color clear(1.0f, 1.0f, 1.0f, 0.0f);
        // A view may lack either sprite, so each is tested before it is touched. The two
        // properties set after the loop belong to the body alone.
        for (BattleSpriteRenderer* renderer : {view->body.get(), view->shadow.get()}) {
            if (renderer == nullptr)
                continue;
            renderer->SetColor(BattleSpriteRenderer::kTintColorProperty, clear);
            renderer->SetFloat(BattleSpriteRenderer::kFadeLevelProperty, 1.0f);
        }
        if (view->body) {
            view->body->SetColor(BattleSpriteRenderer::kBodyColorProperty, clear);
            view->body->SetFloat(BattleSpriteRenderer::kBlendSwitchProperty, 1.0f);
        }
    }
    BattleScriptCommands::SetEnemyScriptValue(taker, 3, BattleScriptCommands::GetEnemyScriptValue(giver, 3));
}

}  // namespace

std::int32_t BattleScriptCommands::RunTwinBodyStep(ScriptContext& /*context*/) {
    constexpr const char* kName = "RunTwinBodyStep";
    BattleManager& battle = BattleManager::Instance();
    BattleActionQueue& queue = battle.GetActionQueue();
    BattleUnit* bodyB = FindFirstEnemy(kTwinBodyB);
    // This part deals with the second body's end before the normal step. It stops the battle,
    // queues the closing commands once and then waits, run after run, for the body to be disabled.
    if (bodyB != nullptr) {
        if (IsDownForScript(*bodyB)) {
            battle.GetScriptBridge().SetBattleRunning(false);
            // Value 5 records that the closing commands are queued. Without it every run would
            // queue 1164, 1165 and 1162 again while the body is down.
            if (GetEnemyScriptValue(*bodyB, 5) == 0) {
                BattleUnit& bodyA = RequireFirstEnemy(kTwinBodyA, kName);
                // The queue's hold: it takes no normal action until released.
                queue.SetNormalQueueEnabled(false);
                QueueScriptedAction(1164, bodyB, bodyB, kPriorityAction, kDerivedTargetType);
                QueueScriptedAction(1165, bodyB, bodyB, kPriorityAction, kDerivedTargetType);
                QueueScriptedAction(1162, bodyB, bodyB, kPriorityAction, 2);
                SetEnemyScriptValue(*bodyB, 5, 1);
                if (HoldsCondition(bodyA, kCollapseCondition))
                    battle.GetConditionManager().RemoveCondition(bodyA, kCollapseCondition);
            }
            queue.SetNormalQueueEnabled(false);
        }
        // Once the body counts as disabled the normal queue is let go again, which ends the hold
        // set above. The hold flag is dropped only when the actor has also reached state 23, and
        // no swap is looked at any more.
        if (ConditionRules::IsDisabled(RequireStatus(*bodyB, kName))) {
            queue.SetNormalQueueEnabled(true);
            if (ActorStateOf(*bodyB) == kFallenActorState)
                queue.SetHoldFlag(false);
            return 0;
        }
    }

    // The loop only finds out what has to happen: 1 means body B asked for the swap, 2 means body
    // A did. It is acted on after the loop, when both bodies are known to be there.
    std::int32_t swap = 0;
    bool bFree = false;
    for (BattleUnit* unit : battle.GetEnemyUnits()) {
        if (unit == nullptr)
            continue;
        const std::int32_t id = EnemyIdOf(*unit);
        if (id == kTwinBodyB) {
            // The body without the link condition's behaviour is the free one. Only the free
            // body's value 9 counts as a request to swap, and reading the request clears it.
            if (!HasBehaviour(*unit, kTwinLinkCondition)) {
                bFree = true;
                if (GetEnemyScriptValue(*unit, 9) == 1) {
                    swap = 1;
                    SetEnemyScriptValue(*unit, 9, 0);
                }
                // Drawing order among siblings follows their position, so the free body is moved
                // to the end of its parent's children.
                if (auto* object = dynamic_cast<eng::GameObject*>(unit->GetView().get()))
                    object->transform()->SetAsLastSibling();
            }
            if (IsDownForScript(*unit))
                return 0;
        } else if (id == kTwinBodyA) {
            BattleUnitStatus& status = RequireStatus(*unit, kName);
            // Body A is not allowed to stay defeated. While it is at 0 HP without the collapse
            // condition, the battle stands still and the command ends here in each run.
            if (status.GetCurrentHp() <= 0 && !HoldsCondition(*unit, kCollapseCondition)) {
                // The refill waits for actor state 23, so the fall is finished first. Then HP, the
                // active flag, the defeat condition and the slot's script are restored together,
                // and local 2 is raised to tell the next run to start the battle again.
                if (ActorStateOf(*unit) == kFallenActorState) {
                    status.SetCurrentHp(status.GetMaxHp());
                    if (auto* enemy = dynamic_cast<EnemyBattleUnit*>(unit))
                        enemy->active = true;
                    BattleUtility::RemoveUnitCondition(unit, kDefeatBehaviour);
                    if (EventManager::HasInstance())
                        EventManager::Instance()->StartSlotScript(unit->GetSlotIndex());
                    SetLocal(2, 1);
                }
                battle.GetScriptBridge().SetBattleRunning(false);
                return 0;
            }
            // The run after the refill: body A has HP again, so the battle starts to run and local
            // 2 goes back to 0, which makes this happen once per refill.
            if (GetLocal(2) == 1) {
                SetLocal(2, 0);
                battle.GetScriptBridge().SetBattleRunning(true);
            }
            if (!HasBehaviour(*unit, kTwinLinkCondition) && GetEnemyScriptValue(*unit, 9) == 1) {
                swap = 2;
                SetEnemyScriptValue(*unit, 9, 0);
            }
        }
    }

    BattleUnit& bodyA = RequireFirstEnemy(kTwinBodyA, kName);
    BattleUnit& twinB = RequireFirstEnemy(kTwinBodyB, kName);
    // The free body is drawn in front of the linked one.
    SetLocalDepth(RequireView(twinB, kName), bFree ? 0.0f : 1.0f);
    SetLocalDepth(RequireView(bodyA, kName), bFree ? 1.0f : 0.0f);
    // The body that asked is the actor and the other its target: B uses 1108 on A, or A uses 1107
    // on B. The target is the one that takes over and loses its link condition.
    if (swap == 1) {
        QueueScriptedAction(1108, &twinB, &bodyA, kOrdinaryAction, kDerivedTargetType);
        TakeOverBody(bodyA, twinB);
    } else if (swap == 2) {
        QueueScriptedAction(1107, &bodyA, &twinB, kOrdinaryAction, kDerivedTargetType);
        TakeOverBody(twinB, bodyA);
    }
    return 0;
}

namespace {

// One boss and the two foes that come back while it stands: their ids, and the seconds each stays
// down before it is revived. Each foe has its own clock.
struct RevivalPair {
    std::int32_t boss;
    std::int32_t first;
    std::int32_t second;
    float firstSeconds;
    float secondSeconds;
};

// One foe of a revival pair on its timer slot and local: answers false when the command must end here.
bool StepRevival(BattleUnit& foe, std::int32_t timer, float seconds, std::int32_t local, bool last) {
    // Standing again, or never having fallen, puts the local to 0. This is also what leads out of
    // state 2 after a revival, so the next fall is timed afresh.
    if (!BattleScriptCommands::HasBehaviour(foe, kDefeatBehaviour)) {
        BattleScriptCommands::SetLocal(local, 0);
        return true;
    }
    // The local is a small state: 0 not yet timed, 1 counting, 2 revived and waiting for the
    // defeat behaviour to go. The fall is noticed in one run and the counting starts with the
    // next.
    const std::int32_t state = BattleScriptCommands::GetLocal(local);
    if (state == 0) {
        BattleScriptCommands::ResetTimerSlot(timer);
        BattleScriptCommands::SetLocal(local, 1);
        return true;
    }
    if (state != 1)
        return !last;
    if (!BattleScriptCommands::AdvanceTimerSlot(seconds, timer))
        return !last;
    if (BattleUnitView* view = ViewOfUnit(foe))
        BattleScriptCommands::ClearUnitFade(*view);
    // The defeat condition leaves before the HP is filled to the maximum. Value 9 is then set to 1
    // on the foe as the mark of its return, and state 2 keeps the revival from being done twice
    // while the behaviour is still there.
    BattleManager::Instance().GetScriptBridge().RemoveEnemyCondition(foe.GetSlotIndex(), kDefeatBehaviour);
    BattleUnitStatus& status = BattleScriptCommands::RequireEnemyStatus(foe, "RunRevivalPair");
    status.SetCurrentHp(status.GetMaxHp());
    BattleScriptCommands::SetEnemyScriptValue(foe, 9, 1);
    BattleScriptCommands::ResetTimerSlot(timer);
    BattleScriptCommands::SetLocal(local, 2);
    return true;
}

std::int32_t RunRevivalPair(const RevivalPair& pair, const char* operation) {
    BattleUnit& boss = BattleScriptCommands::RequireFirstEnemy(pair.boss, operation);
    // A defeated boss ends all revivals. A party unit with behaviour 506 only pauses them: neither
    // slot is advanced in that run, and both go on from the time they had.
    if (BattleScriptCommands::HasBehaviour(boss, kDefeatBehaviour))
        return 0;
    if (BattleScriptCommands::AnyPartyUnitHasBehaviour(kTimerPauseBehaviour))
        return 0;
    BattleUnit& first = BattleScriptCommands::RequireFirstEnemy(pair.first, operation);
    // The first foe uses timer slot 0 with local 1, the second slot 1 with local 2. Both pairs use
    // these same numbers, and RunTimedGuardRelease also uses slot 0, so such commands would
    // disturb each other if run in the same fight.
    StepRevival(first, 0, pair.firstSeconds, 1, false);
    BattleUnit& second = BattleScriptCommands::RequireFirstEnemy(pair.second, operation);
    StepRevival(second, 1, pair.secondSeconds, 2, true);
    return 0;
}

}  // namespace

std::int32_t BattleScriptCommands::RunRevivalPairA(ScriptContext& /*context*/) {
    // Foe 320 returns 20 s and foe 321 40 s after its own fall, as long as foe 268 is not
    // defeated. The seconds are stretched or shortened by the battle's speed factor.
    return RunRevivalPair({268, 320, 321, 20.0f, 40.0f}, "RunRevivalPairA");
}

std::int32_t BattleScriptCommands::RunRevivalPairB(ScriptContext& /*context*/) {
    return RunRevivalPair({269, 322, 323, 40.0f, 60.0f}, "RunRevivalPairB");
}

// Collects the foes 116 as guards and the foes 210 as watchers, then writes the guards' state into
// the watchers' script values. Watchers without a status are left out instead of throwing.
std::int32_t BattleScriptCommands::UpdateGuardedFlags(ScriptContext& /*context*/) {
    BattleManager& battle = BattleManager::Instance();
    std::vector<BattleUnit*> guards;
    std::vector<BattleUnitStatus*> watchers;
    for (BattleUnit* unit : battle.GetEnemyUnits()) {
        if (unit == nullptr)
            continue;
        if (EnemyIdOf(*unit) == 116)
            guards.push_back(unit);
        else if (EnemyIdOf(*unit) == 210 && unit->GetParameters() != nullptr)
            watchers.push_back(unit->GetParameters());
    }
    const bool anyUp = std::any_of(guards.begin(), guards.end(), [](const BattleUnit* unit) {
        return !HasBehaviour(*unit, kDefeatBehaviour);
    });
    // In formation kind 5 the guard's slot index is itself the index of the script value: a guard
    // on slot 2 with row value 1 puts 1 into value 2 of each watcher.
    if (battle.GetFormationKind() == 5)
        for (BattleUnitStatus* watcher : watchers)
            for (const BattleUnit* guard : guards)
                SetStatusScriptValue(*watcher, guard->GetSlotIndex(), guard->rowValue);
    // Value 14, the last of the fifteen, is 1 when no guard is standing. That is also the answer
    // when there are no guards at all.
    for (BattleUnitStatus* watcher : watchers)
        SetStatusScriptValue(*watcher, 14, anyUp ? 0 : 1);
    return 0;
}

std::int32_t BattleScriptCommands::LinkTriadFlags(ScriptContext& /*context*/) {
    // Passes flags between three foes. The leader 276 must be there, or this throws; 326 and 327
    // may be missing and then simply have no part.
    BattleUnit& leader = RequireLastEnemy(276, "LinkTriadFlags");
    BattleUnitStatus& status = RequireStatus(leader, "LinkTriadFlags");
    BattleUnit* follower = FindLastEnemy(327);
    bool fallen = false;
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        fallen =
            fallen || (unit != nullptr && EnemyIdOf(*unit) == 326 && HasBehaviour(*unit, kDefeatBehaviour));
    // Value 8 of the leader is handed on as value 9 of foe 327, while a defeated 326 raises value
    // 9 of the leader. Nothing here lowers them again.
    if (status.GetScriptValue(8) == 1 && follower != nullptr)
        SetEnemyScriptValue(*follower, 9, 1);
    if (fallen && status.GetScriptValue(9) != 1)
        SetStatusScriptValue(status, 9, 1);
    return 0;
}

std::int32_t BattleScriptCommands::RunSurvivalTimer(ScriptContext& /*context*/) {
    constexpr std::array<std::int32_t, 4> kGuards{295, 353, 354, 355};
    constexpr std::int32_t kLimitSeconds = 80;
    const auto foes = BattleManager::Instance().GetEnemyUnits();
    // A guard counts as standing while it has no defeat behaviour. Guards that are not in the
    // battle count as fallen, so with none of the four present the timer may start.
    const bool anyUp = std::any_of(foes.begin(), foes.end(), [&kGuards](const BattleUnit* unit) {
        return unit != nullptr &&
               std::find(kGuards.begin(), kGuards.end(), EnemyIdOf(*unit)) != kGuards.end() &&
               !HasBehaviour(*unit, kDefeatBehaviour);
    });
    // Any guard standing throws the start time away, so the 80 seconds have to pass without a
    // break while all of them are down.
    if (anyUp) {
        SetLocal(1, 0);
        return 0;
    }
    BattleUnit& keeper = RequireLastEnemy(292, "RunSurvivalTimer");
    if (GetEnemyScriptValue(keeper, 9) == 1)
        return 0;
    // 0 in local 1 means not started. The first run with all guards down only notes the time.
    if (GetLocal(1) == 0) {
        AddBattleLogLine("the survival timer starts");
        SetLocal(1, WholeSecondsNow());
        return 0;
    }
    // The limit has to be exceeded: started at second 100, value 9 is raised at second 181 and not
    // at 180. The speed factor has no part in this clock, unlike in RunPatternClock.
    if (WholeSecondsNow() - GetLocal(1) <= kLimitSeconds)
        return 0;
    AddBattleLogLine("the survival timer is up");
    SetEnemyScriptValue(keeper, 9, 1);
    return 0;
}

std::int32_t BattleScriptCommands::TrackHighestActiveSlot(ScriptContext& /*context*/) {
    Log::Instance().Write(LogLevel::General, "TrackHighestActiveSlot");
    // Local 0 chooses the half of the work. While it is 0, local 5 follows the highest slot whose
    // foe can act; once it is set, that slot is judged and handed over.
    if (GetLocal(0) == 0) {
        std::int32_t highest = -1;
        for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
            if (unit != nullptr && !BattleUtility::IsUnableToAct(unit->GetParameters(), nullptr))
                highest = std::max(highest, unit->GetSlotIndex());
        // With no foe able to act, local 5 keeps the slot found by an earlier run.
        if (highest >= 0)
            SetLocal(5, highest);
        return 0;
    }
    const std::int32_t slot = GetLocal(5);
    // Only slots 5, 6 and 8 are handed to local 3, and only then do locals 0 and 5 go back to 0.
    // Any other slot leaves everything as it is, and the next run judges the same value again.
    if (slot == 5 || slot == 6 || slot == 8) {
        SetLocal(3, slot);
        SetLocal(0, 0);
        SetLocal(5, 0);
    }
    return 0;
}

// Keeps the first start time: later runs see a value other than 0 and change nothing. Local 1 has
// to be put back to 0 before the clock can be started anew.
std::int32_t BattleScriptCommands::StartLocalClock(ScriptContext& /*context*/) {
    if (GetLocal(1) == 0)
        SetLocal(1, WholeSecondsNow());
    return 0;
}

std::int32_t BattleScriptCommands::RunPatternClock(ScriptContext& /*context*/) {
    constexpr float kLimitSeconds = 70.0f;
    constexpr std::int32_t kLastPattern = 10;
    // Local 4 says the last pattern has been given out. From then on local 3 is 0 in every run, so
    // pattern 10 is offered once.
    if (GetLocal(4) == 1) {
        SetLocal(3, 0);
        return 0;
    }
    if (GetLocal(0) == 0)
        return 0;
    // Local 1 is the start time that StartLocalClock writes. The present speed factor is applied
    // to the whole time passed, so at a factor of 2 the 70 seconds are reached 35 real seconds
    // after the start.
    const float elapsed =
        static_cast<float>(WholeSecondsNow() - GetLocal(1)) * BattleManager::Instance().GetSpeedFactor();
    if (elapsed >= kLimitSeconds) {
        SetLocal(3, kLastPattern);
        SetLocal(4, 1);
    } else {
        SetLocal(3, PickNextPattern());
    }
    return 0;
}

// Picks at random among the patterns 1, 2, 4, 7 and 8 without repeating the last one, which local
// 5 remembers.
std::int32_t BattleScriptCommands::PickNextPattern() {
    std::vector<std::int32_t> candidates{1, 2, 4, 7, 8};
    // A 0 in local 5 stands for no earlier pick and is treated as 1, so the first pick is one of
    // 2, 4, 7 and 8. After a 7 the choice is among 1, 2, 4 and 8.
    const std::int32_t previous = GetLocal(5) == 0 ? 1 : GetLocal(5);
    std::erase(candidates, previous);
    const std::int32_t pick =
        candidates[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(candidates.size())))];
    SetLocal(5, pick);
    return pick;
}

// --- the hand-off of condition 625 and the party-wide commands ------------------------------------------

namespace {

constexpr std::int32_t kHandOffCondition = 625;

}  // namespace

std::int32_t BattleScriptCommands::ApplyCondition625ToEnemies(ScriptContext& /*context*/) {
    BattleManager& battle = BattleManager::Instance();
    for (BattleUnit* unit : battle.GetEnemyUnits()) {
        // A foe that already shows the behaviour is passed over entirely, so its value 14 is not
        // written either.
        if (unit == nullptr || HasBehaviour(*unit, kHandOffCondition))
            continue;
        BattleUnitStatus& status = RequireStatus(*unit, "ApplyCondition625ToEnemies");
        status.SetScriptValue(14, 1);
        // Appended once: the behaviour list picks the condition up later, and a second copy would outlive
        // the hand-off's removal of the first.
        BattleUtility::AddConditionToList(&status.Conditions(), kHandOffCondition);
    }
    // Holds back normal actions from here on. QueuePatternActions lets them through again once it
    // has queued its own.
    battle.GetActionQueue().SetNormalQueueEnabled(false);
    return 0;
}

// Takes the condition from the foe on the slot named in local 2, the slot PassCondition625OnSignal
// writes there. Both locals are cleared at the end even if no foe was on that slot, which closes
// the hand-off.
std::int32_t BattleScriptCommands::RemoveCondition625AtLocalSlot(ScriptContext& /*context*/) {
    const ConditionRecord* record = BattleUtility::FindConditionByKey(kHandOffCondition);
    const std::int32_t slot = GetLocal(2);
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits()) {
        if (unit == nullptr || unit->GetSlotIndex() != slot || unit->GetParameters() == nullptr)
            continue;
        auto& conditions = unit->GetParameters()->Conditions();
        const auto it = std::find(conditions.begin(), conditions.end(), record);
        // A null record is never searched out and erased, so a condition that is not in the master
        // data leaves the list unchanged. One copy is removed per run.
        if (record != nullptr && it != conditions.end())
            conditions.erase(it);
    }
    SetLocal(1, 0);
    SetLocal(2, 0);
    return 0;
}

// Starts moving the condition from one foe to another. The foe that has the behaviour is noted by
// its slot in local 2; the foe whose value 9 is 1 gets the condition, and local 1 tells the script
// that it did. RemoveCondition625AtLocalSlot then takes it from the noted slot.
std::int32_t BattleScriptCommands::PassCondition625OnSignal(ScriptContext& /*context*/) {
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits()) {
        if (unit == nullptr)
            continue;
        if (HasBehaviour(*unit, kHandOffCondition)) {
            SetLocal(2, unit->GetSlotIndex());
            continue;
        }
        BattleUnitStatus& status = RequireStatus(*unit, "PassCondition625OnSignal");
        if (status.GetScriptValue(9) != 1)
            continue;
        SetStatusScriptValue(status, 9, 0);
        BattleUtility::AddConditionToList(&status.Conditions(), kHandOffCondition);
        SetLocal(1, 1);
    }
    return 0;
}

std::int32_t BattleScriptCommands::CopyScriptValuesToSlot(ScriptContext& /*context*/) {
    constexpr const char* kName = "CopyScriptValuesToSlot";
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits()) {
        if (unit == nullptr || HasBehaviour(*unit, kHandOffCondition))
            continue;
        BattleUnitStatus& status = RequireStatus(*unit, kName);
        const std::int32_t slot = status.GetScriptValue(9);
        // Value 9 of the free foe names the slot to copy to. Because 0 means no request, a foe on
        // slot 0 cannot be the target.
        if (slot == 0)
            continue;
        // The three locals tell the script who sent, who receives and which value 8 came along.
        // Value 8 has to be read before it is cleared below.
        SetLocal(1, unit->GetSlotIndex());
        SetLocal(2, slot);
        SetLocal(3, status.GetScriptValue(8));
        BattleUnit* target = nullptr;
        for (BattleUnit* other : BattleManager::Instance().GetEnemyUnits())
            if (other != nullptr && other->GetSlotIndex() == slot)
                target = other;
        if (target == nullptr)
            throw eng::NullReferenceException(
                fmt::format("BattleScriptCommands::{}: no foe on slot {}", kName, slot));
        BattleUnitStatus& targetStatus = RequireStatus(*target, kName);
        // Cleared before the copy, so the receiver gets 0 for values 8 and 9 and does not take the
        // request for one of its own.
        SetStatusScriptValue(status, 8, 0);
        SetStatusScriptValue(status, 9, 0);
        // Only values 0 to 10 travel; 11 to 14 stay with each foe. That keeps the phase in value
        // 11 and the mark in value 14 out of the hand-over.
        for (std::int32_t index = 0; index <= 10; ++index)
            targetStatus.SetScriptValue(index, status.GetScriptValue(index));
    }
    return 0;
}

std::int32_t BattleScriptCommands::QueuePatternActions(ScriptContext& /*context*/) {
    constexpr const char* kName = "QueuePatternActions";
    BattleUnit* actor = nullptr;
    // The last foe without the hand-off condition's behaviour acts. If every foe has it there is
    // nobody to act, which is an error here.
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && !HasBehaviour(*unit, kHandOffCondition))
            actor = unit;
    if (actor == nullptr)
        throw eng::NullReferenceException(
            fmt::format("BattleScriptCommands::{}: every foe holds condition {}", kName, kHandOffCondition));
    BattleUnitStatus& status = RequireStatus(*actor, kName);
    std::vector<std::int32_t> commands;
    // Some numbers share a set, and the commands go in as listed: pattern 7 queues 1116 and then
    // 1117. Numbers outside 1 to 7, such as the 8 and 10 RunPatternClock can write, all give 1115.
    switch (GetLocal(3)) {
        case 1:
        case 6:
            commands = {1118};
            break;
        case 2:
        case 7:
            commands = {1116, 1117};
            break;
        case 3:
            commands = {1122};
            break;
        case 4:
            commands = {1121};
            break;
        case 5:
            commands = {1119, 1120};
            break;
        default:
            commands = {1115};
            break;
    }
    for (std::int32_t command : commands)
        QueueScriptedAction(command, actor, actor, kOrdinaryAction, kDerivedTargetType);
    // Released only after the pattern's commands are in the queue. This is the counterpart of the
    // hold in ApplyCondition625ToEnemies.
    BattleManager::Instance().GetActionQueue().SetNormalQueueEnabled(true);
    status.SetScriptValue(8, 0);
    return 0;
}

std::int32_t BattleScriptCommands::HandleDownedEnemyPhase(ScriptContext& /*context*/) {
    constexpr const char* kName = "HandleDownedEnemyPhase";
    BattleManager& battle = BattleManager::Instance();
    // Looks for the first free foe with no HP left and moves its end on by one phase per run. Foes
    // with the hand-off condition's behaviour are not looked at, even at 0 HP.
    for (BattleUnit* unit : battle.GetEnemyUnits()) {
        if (unit == nullptr || HasBehaviour(*unit, kHandOffCondition))
            continue;
        BattleUnitStatus& status = RequireStatus(*unit, kName);
        if (status.GetCurrentHp() > 0)
            continue;
        if (unit->GetMotionControl() == nullptr || !unit->GetMotionControl()->HasActorState())
            throw eng::NullReferenceException(fmt::format(
                "BattleScriptCommands::{}: the foe on slot {} has no actor", kName, unit->GetSlotIndex()));
        // Value 11 is the phase: 0 nothing done, 1 the two closing commands queued, 2 the final
        // one queued. In phase 2 nothing more happens here.
        const std::int32_t phase = status.GetScriptValue(11);
        if (phase == 0) {
            battle.GetActionQueue().SetNormalQueueEnabled(false);
            QueueScriptedAction(1123, unit, unit, kPriorityAction, kDerivedTargetType);
            QueueScriptedAction(1124, unit, unit, kPriorityAction, kDerivedTargetType);
            // Written to all foes and not just this one, so another foe that falls later goes on
            // from the same phase instead of starting the sequence again.
            SetAllEnemyScriptValues(11, 1);
            return 0;
        }
        // The final command waits until the actor has reached state 23; until then each run passes
        // without effect.
        if (phase == 1 && ActorStateOf(*unit) == kFallenActorState) {
            QueueScriptedAction(735, unit, unit, kPriorityAction, kDerivedTargetType);
            SetAllEnemyScriptValues(11, 2);
            return 0;
        }
    }
    return 0;
}

namespace {

UnitMotionController& RequireMotion(const BattleUnit& unit, const char* operation) {
    // Besides a missing controller, one of another type also counts as missing, since the cast
    // gives null for both.
    auto* motion = dynamic_cast<UnitMotionController*>(unit.GetMotionControl());
    if (motion == nullptr)
        throw eng::NullReferenceException(
            fmt::format("BattleScriptCommands::{}: the unit on slot {} has no "
                        "motion controller",
                        operation, unit.GetSlotIndex()));
    return *motion;
}

}  // namespace

std::int32_t BattleScriptCommands::SetPartyAltIdleFlag(ScriptContext& /*context*/) {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        if (unit == nullptr)
            continue;
        UnitMotionController& motion = RequireMotion(*unit, "SetPartyAltIdleFlag");
        // A unit whose motion is locked keeps its stance; the command does not come back to it
        // after the lock goes.
        if (motion.GetLockCount() == 0)
            motion.SetStanceD(true);
    }
    return 0;
}

std::int32_t BattleScriptCommands::AddCondition670ToParty(ScriptContext& /*context*/) {
    const ConditionRecord* record = BattleUtility::FindConditionByKey(670);
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetParameters() != nullptr)
            unit->GetParameters()->Conditions().push_back(record);
    return 0;
}

// --- the two-stage boss and the guard group ---------------------------------------------------------------

namespace {

constexpr std::int32_t kStageBoss = 282;
constexpr std::int32_t kStagePartner = 128;

// Whether every party unit's motion controller passes the test (an empty party passes).
template <typename Test>
bool AllPartyMotions(const char* operation, Test test) {
    // Stops at the first unit that fails the test, so controllers of later units are not asked
    // for. A unit without a controller throws instead of failing the test.
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && !test(RequireMotion(*unit, operation)))
            return false;
    return true;
}

// The unit's actor plays the state directly: neither the motion nor the special motion code changes.
void PlayActorState(const BattleUnit& unit, std::int32_t state, const char* operation) {
    ActorStateMachineBase* actor = RequireMotion(unit, operation).GetActorStateMachine();
    if (actor == nullptr)
        throw eng::NullReferenceException(fmt::format(
            "BattleScriptCommands::{}: the unit on slot {} has no actor", operation, unit.GetSlotIndex()));
    actor->RequestState(state);
}

}  // namespace

std::int32_t BattleScriptCommands::RunTwoStageBossSequence(ScriptContext& /*context*/) {
    constexpr const char* kName = "RunTwoStageBossSequence";
    BattleManager& battle = BattleManager::Instance();
    BattleUnit* boss = FindLastEnemy(kStageBoss);
    BattleUnit* partner = FindLastEnemy(kStagePartner);
    if (boss == nullptr)
        return 0;
    BattleUnitStatus& status = RequireStatus(*boss, kName);
    // Value 7 is the stage and is read afresh at each use, because the blocks below change it and
    // one run may pass through more than one of them. The blocks write 1, 2, 4 and 6; they wait
    // for 3 and 5 to appear there.
    const auto stage = [&status] { return status.GetScriptValue(7); };
    if (stage() == 0) {
        BattleUtility::AddConditionToList(&status.Conditions(), 669);
        SetStatusScriptValue(status, 7, 1);
    }
    // At 0 HP conditions 17 and 602 are taken off the boss first, since 602 would keep it in its
    // collapse. As long as condition 662 is held, the stage stays at 1 and only local 2 is raised.
    if (status.GetCurrentHp() <= 0 && stage() == 1) {
        for (std::int32_t condition : {17, static_cast<int>(kCollapseCondition)})
            if (HoldsCondition(*boss, condition))
                BattleUtility::RemoveUnitCondition(boss, condition);
        if (!HoldsCondition(*boss, 662)) {
            BattleUtility::AddConditionToList(&status.Conditions(), kHandOffCondition);
            // Stage 2 waits until no party unit has pose value 2 or 4. If one has, the stage stays
            // 1 and the next run tries again.
            if (AllPartyMotions(kName, [](const UnitMotionController& motion) {
                    return motion.poseValue != 2 && motion.poseValue != 4;
                }))
                SetStatusScriptValue(status, 7, 2);
        }
        SetLocal(2, 1);
    }
    BattleActionQueue& queue = battle.GetActionQueue();
    if (stage() == 2 && !queue.IsBusy()) {
        const auto party = battle.GetPartyUnits();
        // The first party unit is the target of both commands.
        BattleUnit* target = party.empty() ? nullptr : party.front();
        QueueScriptedAction(1188, boss, target, kPriorityAction, kDerivedTargetType);
        QueueScriptedAction(1206, boss, target, kPriorityAction, kDerivedTargetType);
    }
    if (stage() == 3 && !queue.IsBusy()) {
        for (BattleUnit* unit : battle.GetPartyUnits())
            if (unit != nullptr)
                PlayActorState(*unit, 80, kName);
        SetStatusScriptValue(status, 7, 4);
    }
    // Value 10 makes sure the three commands are queued once, as the stage stays at 4 after that.
    // They wait until no party unit has a motion override left.
    if (stage() == 4 && status.GetScriptValue(10) == 0 &&
        AllPartyMotions(kName,
                        [](const UnitMotionController& motion) { return motion.GetMotionOverride() == 0; })) {
        for (std::int32_t command : {1189, 1210, 1206})
            QueueScriptedAction(command, boss, boss, kPriorityAction, kDerivedTargetType);
        SetStatusScriptValue(status, 10, 1);
    }
    if (stage() == 5 && AllPartyMotions(kName, [](const UnitMotionController& motion) {
            return motion.GetSpecialMotion() == 0;
        })) {
        for (BattleUnit* unit : battle.GetPartyUnits())
            if (unit != nullptr)
                PlayActorState(*unit, 81, kName);
        // The partner is demanded only at this point, so a battle without foe 128 runs through the
        // earlier stages without an error.
        PlayActorState(RequireFound(partner, kStagePartner, kName), 81, kName);
        // The battlefield is mirrored.
        if (auto* root = dynamic_cast<eng::GameObject*>(battle.sceneObject.get())) {
            eng::Vector3 scale = root->transform()->localScale();
            // Set to -1 rather than multiplied, so the result does not depend on the earlier sign.
            // The y and z scale are kept.
            scale.x = -1.0f;
            root->transform()->set_localScale(scale);
        }
        // Stage 6 matches none of the blocks, so this part runs once. That matters for the facing
        // swap below, which a second pass would undo.
        SetStatusScriptValue(status, 7, 6);
        battle.SetFormationKind(2);
        for (BattleUnit* unit : battle.GetAllUnits()) {
            BattleUnitView* view = unit == nullptr ? nullptr : ViewOfUnit(*unit);
            BattleSpriteRenderer* body = view == nullptr ? nullptr : view->body.get();
            // Swaps 0 and 1 to fit the mirrored field; any other facing mode is left alone.
            if (body != nullptr && (body->facingMode == 0 || body->facingMode == 1))
                body->facingMode = 1 - body->facingMode;
        }
        BattleUtility::RemoveUnitCondition(boss, 669);
        SetLocal(2, 0);
    }
    return 0;
}

namespace {

// Every foe's status in roster order; a foe without one is a NullReferenceException naming its slot.
std::vector<BattleUnitStatus*> RequireEnemyStatuses(const std::vector<BattleUnit*>& foes,
                                                    const char* operation) {
    std::vector<BattleUnitStatus*> statuses;
    for (BattleUnit* unit : foes)
        if (unit != nullptr)
            statuses.push_back(&RequireStatus(*unit, operation));
    return statuses;
}

// The first foe whose parameters are the status; null when none.
BattleUnit* FirstUnitOf(const std::vector<BattleUnit*>& foes, const BattleUnitStatus* status) {
    // Compares addresses, so the status must be the very object the foe returns and not a copy.
    for (BattleUnit* unit : foes)
        if (unit != nullptr && unit->GetParameters() == status)
            return unit;
    return nullptr;
}

}  // namespace

void BattleScriptCommands::ApplyGuardGroupRules(const std::vector<BattleUnitStatus*>& statuses) {
    // Without a foe there is no group: the largest value 3 of nobody is not asked for.
    if (statuses.empty())
        return;
    // Two helpers over the whole group: one asks whether any status passes a test on a numbered
    // value, the other writes one value to all of them.
    const auto any = [&statuses](std::int32_t index, auto test) {
        return std::any_of(statuses.begin(), statuses.end(), [&](const BattleUnitStatus* status) {
            return test(status->GetScriptValue(index));
        });
    };
    const auto setAll = [&statuses](std::int32_t index, std::int32_t value) {
        for (BattleUnitStatus* status : statuses)
            SetStatusScriptValue(*status, index, value);
    };
    const auto isZero = [](std::int32_t value) { return value == 0; };
    // Value 3 is the count the group shares and value 5 the flag that it went over 3. Counts {4,
    // 2, 2} with all flags at 0 set every flag to 1 and leave the counts as they are.
    if (any(3, [](std::int32_t value) { return value > 3; })) {
        const bool allZero =
            std::all_of(statuses.begin(), statuses.end(),
                        [](const BattleUnitStatus* status) { return status->GetScriptValue(5) == 0; });
        if (allZero) {
            // With the group over the limit, a flag back at 0 on one foe is the sign to start
            // again: flags {1, 0, 1} clear both the flags and the counts of all. If every flag is
            // still set, nothing changes.
            setAll(5, 1);
        } else if (any(5, isZero)) {
            setAll(5, 0);
            setAll(3, 0);
        }
        return;
    }
    // No levelling while a flag is still 1.
    if (any(5, [](std::int32_t value) { return value == 1; }))
        return;
    std::int32_t largest = statuses.front()->GetScriptValue(3);
    for (const BattleUnitStatus* status : statuses)
        largest = std::max(largest, status->GetScriptValue(3));
    // Below the limit the whole group takes the highest count: {1, 3, 0} becomes {3, 3, 3}. A rise
    // on one foe thus counts for all of them in the same run.
    setAll(3, largest);
}

void BattleScriptCommands::ShowTimedAliasMessage(const std::string& aliasKey) {
    // The alias is turned into the real message key first; the window is asked for that key.
    const std::string key = MessageTable::Instance()->GetAlias(aliasKey);
    MessageWindowPresenter::Instance().Show(key, 1, 1, true, 0, true, 4, 0.0f);
    // Logged as every message the window shows is.
    MessageWindowPresenter::Instance().LogShown();
    // The window closes after 1.5 s through the event manager's timer. Without an event manager no
    // closing is scheduled and the message stays for someone else to close.
    if (EventManager::HasInstance())
        EventManager::Instance()->AddTimer(1.5, [] { MessageWindowPresenter::Instance().Close(); });
}

std::int32_t BattleScriptCommands::RunGuardAndStunSequence(ScriptContext& /*context*/) {
    constexpr const char* kName = "RunGuardAndStunSequence";
    constexpr std::int32_t kStunnedFoe = 289;
    constexpr float kStunSeconds = 30.0f;
    BattleManager& battle = BattleManager::Instance();
    const auto foes = battle.GetEnemyUnits();
    const std::vector<BattleUnitStatus*> statuses = RequireEnemyStatuses(foes, kName);
    // The group rules run first and in every run, even when there is no foe 289 or its sequence is
    // already over.
    ApplyGuardGroupRules(statuses);

    BattleUnit* last = FindLastEnemy(kStunnedFoe);
    BattleUnitStatus* stunned = last == nullptr ? nullptr : last->GetParameters();
    // Value 10 is set to 1 at the end of the recovery, so the stun happens at most once as long as
    // that value stays.
    if (stunned == nullptr || stunned->GetScriptValue(10) == 1)
        return 0;
    BattleUnit* unit = FirstUnitOf(foes, stunned);
    // A reference to the live list: it has to be read before condition 625 is added below, or that
    // condition itself would count as one other than 413.
    const auto& conditions = stunned->Conditions();
    const bool holdsOther = std::any_of(
        conditions.begin(), conditions.end(),
        [](const ConditionRecord* record) { return record != nullptr && record->GetConditionId() != 413; });
    // The stun needs value 2 at 4 or more, a condition other than 413, and no party unit with pose
    // value 2. Value 2 goes back to 0 with the stun.
    if (stunned->GetScriptValue(2) >= 4 && holdsOther &&
        AllPartyMotions(kName, [](const UnitMotionController& motion) { return motion.poseValue != 2; })) {
        QueueScriptedAction(696, unit, unit, kOrdinaryAction, kDerivedTargetType);
        ShowTimedAliasMessage(kStunAlias);
        // The lock and the busy count are raised here and lowered once each in the recovery below.
        // Any new way out of the stun has to lower both, or the foe stays locked and busy.
        RequireMotion(*unit, kName).PushLock(true);
        unit->ChangeBusyCount(true);
        BattleUtility::CancelUnitActions(*unit, 0);
        BattleUtility::AddConditionByKey(stunned, kHandOffCondition, false);
        SetStatusScriptValue(*stunned, 2, 0);
    }
    if (!BattleUtility::HasCondition(stunned->Conditions(), kHandOffCondition))
        return 0;
    // The first run with condition 625 notes the start in local 1, and the recovery clears it.
    if (GetLocal(1) == 0)
        SetLocal(1, WholeSecondsNow());
    // The factor is read now: a change of the speed setting changes the wait at once.
    if (static_cast<float>(WholeSecondsNow() - GetLocal(1)) * battle.GetSpeedFactor() < kStunSeconds)
        return 0;
    // Local 2 is 1 while the time is up but the foe has not recovered yet. The wait goes on until
    // no foe has pose value 2, so the recovery does not cut into one.
    SetLocal(2, 1);
    for (BattleUnit* foe : foes)
        if (foe != nullptr && RequireMotion(*foe, kName).poseValue == 2)
            return 0;
    // The recovery undoes the stun: condition, clock, lock and busy count go back, HP is filled to
    // the maximum and value 10 shuts the sequence off.
    BattleUtility::RemoveConditionFromList(&stunned->Conditions(), kHandOffCondition);
    SetLocal(1, 0);
    ShowTimedAliasMessage(kRecoveryAlias);
    RequireMotion(*unit, kName).PushLock(false);
    unit->ChangeBusyCount(false);
    stunned->SetCurrentHp(stunned->GetMaxHp());
    SetStatusScriptValue(*stunned, 10, 1);
    SetLocal(2, 0);
    return 0;
}

// --- the holds and releases -----------------------------------------------------------------------------

bool BattleScriptCommands::IsHoldReady(const BattleUnit& unit) {
    // Tells whether condition 16 has lasted long enough, in battle time and not in real time: 1.5
    // s at a speed factor of 2 count as 3 and pass the limit of 2, which itself is not enough.
    // Without the behaviour the answer is no.
    const auto& behaviours = unit.GetConditionBehaviours();
    const auto it = std::find_if(behaviours.begin(), behaviours.end(), [](const auto& behaviour) {
        return behaviour != nullptr && behaviour->GetConditionId() == 16;
    });
    const auto* timed =
        it == behaviours.end() ? nullptr : dynamic_cast<const ConditionBehaviour16*>(it->get());
    return timed != nullptr && timed->GetElapsedSeconds() * BattleManager::Instance().GetSpeedFactor() > 2.0f;
}

std::int32_t BattleScriptCommands::RunHoldAndReleaseSequence(ScriptContext& /*context*/) {
    constexpr const char* kName = "RunHoldAndReleaseSequence";
    constexpr float kReleaseSeconds = 30.0f;
    BattleManager& battle = BattleManager::Instance();
    const auto foes = battle.GetEnemyUnits();
    const std::vector<BattleUnitStatus*> statuses = RequireEnemyStatuses(foes, kName);
    const auto enemyOf = [&foes](const BattleUnitStatus* status) { return FirstUnitOf(foes, status); };

    const auto party = battle.GetPartyUnits();
    // Null units count as having behaviour 627, so only real members can stop this branch; a party
    // without any member takes it too.
    if (std::all_of(party.begin(), party.end(),
                    [](const BattleUnit* unit) { return unit == nullptr || HasBehaviour(*unit, 627); })) {
        // With the whole party under 627 value 7 is 1 on all foes, and the foes not holding anyone
        // lose their waiting actions. Foes with a hold, whose value 3 is not 0, keep theirs.
        for (BattleUnitStatus* status : statuses)
            SetStatusScriptValue(*status, 7, 1);
        for (BattleUnitStatus* status : statuses)
            if (status->GetScriptValue(3) == 0)
                if (BattleUnit* unit = enemyOf(status))
                    BattleUtility::CancelUnitActions(*unit, 0);
    } else {
        // Only foes without a hold go back to 0. A holder keeps its 1, which it was given together
        // with the hold.
        for (BattleUnitStatus* status : statuses)
            if (status->GetScriptValue(3) == 0)
                SetStatusScriptValue(*status, 7, 0);
    }

    BattleUnit* ready = nullptr;
    // The first member in party order that has condition 16 and has had it long enough; only one
    // member is taken per run.
    for (BattleUnit* unit : party)
        if (ready == nullptr && unit != nullptr && HoldsCondition(*unit, 16) && IsHoldReady(*unit))
            ready = unit;
    if (ready != nullptr && ready->GetCharacter() != nullptr) {
        const std::int32_t id = ready->GetCharacter()->GetId();
        std::vector<BattleUnitStatus*> free;
        bool held = false;
        for (BattleUnitStatus* status : statuses) {
            // Value 3 holds the instance id of the member a foe has taken, 0 for none. A member
            // already held by some foe must not be taken by a second one.
            held = held || status->GetScriptValue(3) == id;
            if (status->GetScriptValue(3) == 0 && !ConditionRules::IsDisabled(*status))
                free.push_back(status);
        }
        if (!free.empty() && !held) {
            BattleUnit* holder =
                enemyOf(free[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(free.size())))]);
            BattleUtility::CancelUnitActions(*holder, 0);
            QueueScriptedAction(337, holder, ready, kOrdinaryAction, kDerivedTargetType);
            SetEnemyScriptValue(*holder, 3, id);
            SetEnemyScriptValue(*holder, 7, 1);
        }
    }

    for (BattleUnitStatus* status : statuses) {
        if (status->GetScriptValue(3) == 0)
            continue;
        BattleUnit* holder = enemyOf(status);
        // A holder that becomes disabled lets go early. Value 2 makes this a single priority
        // action, and clearing value 4 makes the clock below start again in this same run.
        if (status->IsDisabled() && status->GetScriptValue(2) == 0) {
            SetStatusScriptValue(*status, 4, 0);
            SetStatusScriptValue(*status, 2, 1);
            QueueScriptedAction(356, holder, holder, kPriorityAction, kDerivedTargetType);
        }
        // Value 4 is the second at which the hold began, 0 for not started. A foe that took a
        // member just above gets its start time in the same run.
        const std::int32_t started = status->GetScriptValue(4);
        if (started == 0) {
            SetStatusScriptValue(*status, 4, WholeSecondsNow());
        } else if (static_cast<float>(WholeSecondsNow() - started) * battle.GetSpeedFactor() >=
                   kReleaseSeconds) {
            // The release is queued after 30 s of battle time, which at a speed factor of 1.5 is
            // 20 real seconds. With the clock at 0 the next run starts a new wait if value 3 is
            // still set.
            SetStatusScriptValue(*status, 4, 0);
            QueueScriptedAction(356, holder, holder, kOrdinaryAction, kDerivedTargetType);
        }
    }
    return 0;
}

// --- the enemy pairs ------------------------------------------------------------------------------------

namespace {

constexpr std::int32_t kPairFoe = 360;
constexpr std::int32_t kGuardianA = 258;
constexpr std::int32_t kGuardianB = 310;

eng::Transform& RequireViewTransform(const BattleUnit& unit, const char* operation) {
    return *RequireView(unit, operation).gameObject()->transform();
}

}  // namespace

// Asks whether the unit holds at least one of the conditions that ConditionRules excludes from
// disabling. It reads the status list, so it does not wait for a behaviour.
bool BattleScriptCommands::HoldsExceptionCondition(const BattleUnit& unit) {
    const BattleUnitStatus* status = unit.GetParameters();
    return status != nullptr &&
           BattleUtility::HasAnyConditionOf(status->Conditions(), ConditionRules::GetExcludedFromDisable());
}

std::int32_t BattleScriptCommands::SaveEnemyPairPositions(ScriptContext& /*context*/) {
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits()) {
        if (unit == nullptr || EnemyIdOf(*unit) != kPairFoe)
            continue;
        const eng::Vector3 position = RequireViewTransform(*unit, "SaveEnemyPairPositions").localPosition();
        // The foe on slot 1 uses locals 4 and 5, any other foe 360 uses 6 and 7, and
        // RunEnemyPairRecovery reads them back by the same rule. Locals are whole numbers, so an x
        // of 12.7 comes back as 12.
        const bool first = unit->GetSlotIndex() == 1;
        SetLocal(first ? 4 : 6, static_cast<std::int32_t>(position.x));
        SetLocal(first ? 5 : 7, static_cast<std::int32_t>(position.y));
    }
    return 0;
}

std::int32_t BattleScriptCommands::RunEnemyPairRecovery(ScriptContext& /*context*/) {
    constexpr const char* kName = "RunEnemyPairRecovery";
    BattleManager& battle = BattleManager::Instance();
    BattleScriptBridge& host = battle.GetScriptBridge();
    const auto foes = battle.GetEnemyUnits();
    // Local 2 is 0 until the recovery is under way. It is set to 1 first and taken back if a foe
    // 360 is neither defeated nor under behaviour 659; both foes have to be ready before anything
    // starts.
    if (GetLocal(2) == 0) {
        SetLocal(2, 1);
        for (BattleUnit* unit : foes) {
            if (unit == nullptr || EnemyIdOf(*unit) != kPairFoe || HasBehaviour(*unit, kDefeatBehaviour))
                continue;
            if (!HasBehaviour(*unit, 659)) {
                SetLocal(2, 0);
                return 0;
            }
        }
        // The start time is noted, and the host gets the defeat signal for slots 1 and 3. Later
        // runs find local 2 at 1 and skip this, so the signal goes out once.
        SetLocal(3, WholeSecondsNow());
        host.SignalEnemySlot(1, kDefeatBehaviour);
        host.SignalEnemySlot(3, kDefeatBehaviour);
    }
    // Compares whole seconds, so the pause is at most about one second and shorter when the start
    // fell late within its second.
    if (WholeSecondsNow() - GetLocal(3) < 1)
        return 0;
    for (BattleUnit* unit : foes) {
        if (unit == nullptr || EnemyIdOf(*unit) != kPairFoe)
            continue;
        // The view the host shows for the slot is asked for separately from the unit's own view.
        // Its body is made active first; the fade, scale and position are then put right on the
        // unit's view.
        auto* shown = dynamic_cast<eng::GameObject*>(host.GetEnemyView(unit->GetSlotIndex()));
        BattleUnitView* hostView = shown == nullptr ? nullptr : shown->GetComponent<BattleUnitView>();
        if (hostView == nullptr || !hostView->body)
            throw eng::NullReferenceException(fmt::format(
                "BattleScriptCommands::{}: the foe on slot {} has no view", kName, unit->GetSlotIndex()));
        hostView->body->gameObject()->SetActive(true);
        BattleUnitView& view = RequireView(*unit, kName);
        ClearUnitFade(view);
        eng::Transform& transform = *view.gameObject()->transform();
        transform.set_localScale({1.0f, 1.0f, 1.0f});
        const bool first = unit->GetSlotIndex() == 1;
        // Brings the foe back to the place SaveEnemyPairPositions stored, which must therefore
        // have run before. The depth is kept, as it was not stored.
        transform.set_localPosition({static_cast<float>(GetLocal(first ? 4 : 6)),
                                     static_cast<float>(GetLocal(first ? 5 : 7)),
                                     transform.localPosition().z});
    }
    // Condition 68 leaves both slots before the defeat condition does. Clearing local 2 afterwards
    // makes the whole recovery ready for another round.
    for (const auto& [slot, condition] :
         {std::pair{1, 68}, {3, 68}, {1, kDefeatBehaviour}, {3, kDefeatBehaviour}})
        host.RemoveEnemyCondition(slot, condition);
    SetLocal(2, 0);
    return 0;
}

std::int32_t BattleScriptCommands::NotifyOnEnemyState23(ScriptContext& /*context*/) {
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits()) {
        // State 23 is the actor state the other commands wait for after a fall. One such foe is
        // enough to stop the running slot scripts and raise local 1.
        if (unit == nullptr || ActorStateOf(*unit) != kFallenActorState)
            continue;
        if (EventManager::HasInstance())
            EventManager::Instance()->StopSlotScriptsIfRunning();
        SetLocal(1, 1);
    }
    return 0;
}

std::int32_t BattleScriptCommands::ReadGuardianState(ScriptContext& /*context*/) {
    BattleUnit& guardian = RequireFirstEnemy(kGuardianB, "ReadGuardianState");
    const BattleUnitStatus& status = RequireStatus(guardian, "ReadGuardianState");
    // The second test comes later and wins: a guardian with behaviour 625 and value 1 at 2 or more
    // gives 1, not 2. If neither holds, local 2 is not touched.
    if (HasBehaviour(guardian, kHandOffCondition))
        SetLocal(2, 2);
    if (status.GetScriptValue(1) >= 2)
        SetLocal(2, 1);
    return 0;
}

std::int32_t BattleScriptCommands::RunTimedGuardRelease(ScriptContext& /*context*/) {
    constexpr const char* kName = "RunTimedGuardRelease";
    // Local 3 says whether the clock is armed. The first run only clears slot 0, so time left
    // there by another use does not count.
    if (GetLocal(3) == 0) {
        ResetTimerSlot(0);
        SetLocal(3, 1);
        return 0;
    }
    // The order of the two tests matters: with behaviour 506 in the party the timer is not
    // advanced at all, so the pause costs no time.
    if (AnyPartyUnitHasBehaviour(kTimerPauseBehaviour) || !AdvanceTimerSlot(20.0f, 0))
        return 0;
    BattleUnit& first = RequireFirstEnemy(kGuardianA, kName);
    const auto& behaviours = first.GetConditionBehaviours();
    const auto it = std::find_if(behaviours.begin(), behaviours.end(), [](const auto& behaviour) {
        return behaviour != nullptr && behaviour->GetConditionId() == kCollapseCondition;
    });
    const auto* collapse =
        it == behaviours.end() ? nullptr : dynamic_cast<const ConditionBehaviour602*>(it->get());
    // If the first guardian is out of action the release is put off. The slot is not reset, so its
    // time stays over 20 s and the release follows in the first run in which the guardian is fit
    // again.
    if (HoldsExceptionCondition(first) || RequireStatus(first, kName).GetCurrentHp() < 1)
        return 0;
    if (collapse != nullptr && collapse->IsCollapsed())
        return 0;
    // Value 1 of the second guardian goes to 0, which takes it under the limit of 2 that
    // ReadGuardianState tests. Local 2 tells the script of the release, and local 3 at 0 has the
    // next run arm the clock again.
    SetEnemyScriptValue(RequireFirstEnemy(kGuardianB, kName), 1, 0);
    ResetTimerSlot(0);
    SetLocal(2, 3);
    SetLocal(3, 0);
    return 0;
}

std::int32_t BattleScriptCommands::SyncGuardCondition602(ScriptContext& /*context*/) {
    constexpr const char* kName = "SyncGuardCondition602";
    BattleManager& battle = BattleManager::Instance();
    BattleUnit* first = FindFirstEnemy(kGuardianA);
    BattleUnit* second = FindFirstEnemy(kGuardianB);
    // When one guardian holds an excluded condition but not 602, the other must not stay collapsed
    // and loses its 602. The first guardian is tested first, and if it qualifies the second is not
    // tested in that run.
    if (first != nullptr && HoldsExceptionCondition(*first) && !HoldsCondition(*first, kCollapseCondition)) {
        BattleUnit& guard = RequireFound(second, kGuardianB, kName);
        if (HoldsCondition(guard, kCollapseCondition))
            battle.GetConditionManager().RemoveCondition(guard, kCollapseCondition);
        // Only in this direction is there more to do: a second guardian with behaviour 625 also
        // gets the defeat signal.
        if (HasBehaviour(guard, kHandOffCondition))
            battle.GetScriptBridge().SignalEnemySlot(guard.GetSlotIndex(), kDefeatBehaviour);
        return 0;
    }
    // From here on the second guardian is required, while the first is demanded only if there is
    // something to take from it.
    BattleUnit& guard = RequireFound(second, kGuardianB, kName);
    if (!HoldsExceptionCondition(guard) || HoldsCondition(guard, kCollapseCondition))
        return 0;
    BattleUnit& keeper = RequireFound(first, kGuardianA, kName);
    if (HoldsCondition(keeper, kCollapseCondition))
        battle.GetConditionManager().RemoveCondition(keeper, kCollapseCondition);
    return 0;
}

// --- the battle state probes and switches ---------------------------------------------------------------

std::int32_t BattleScriptCommands::CheckPartyAllOut(ScriptContext& /*context*/) {
    ConditionRules::HolderList holders;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr)
            holders.push_back(unit->GetParameters());
    // Local 0 becomes -1 only when the rules find the whole party out of action. Nothing here sets
    // it back.
    if (ConditionRules::AreAllOutOfAction(holders))
        SetLocal(0, -1);
    return 0;
}

std::int32_t BattleScriptCommands::CheckPartyCondition3(ScriptContext& /*context*/) {
    if (AnyPartyUnitHasBehaviour(3))
        SetLocal(1, 1);
    return 0;
}

std::int32_t BattleScriptCommands::CheckPartyCondition665Or666(ScriptContext& /*context*/) {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr)
            SetLocal(2, HasBehaviour(*unit, 665) ? 1 : HasBehaviour(*unit, 666) ? 2 : 0);
    return 0;
}

std::int32_t BattleScriptCommands::ScanActionHistoryForItemFlag(ScriptContext& /*context*/) {
    const std::shared_ptr<ActionHistory::EntryList> history = ActionHistory::Entries();
    const std::int32_t count = history == nullptr ? 0 : static_cast<std::int32_t>(history->size());
    // Local 2 is the index up to which the history has been read, so each run looks only at
    // entries added since. With local 2 at 3 and five entries it reads 3 and 4 and then stores 5.
    const std::int32_t start = GetLocal(2);
    if (start == count)
        return 0;
    for (std::int32_t index = std::max(start, 0); index < count; ++index) {
        const BattleAction* action = (*history)[static_cast<std::size_t>(index)].action.get();
        // Only actions by a party unit that used an item count, and of the items only the first is
        // looked at.
        if (action == nullptr || action->actor == nullptr || !action->actor->IsPartyUnit() ||
            action->usedItems == nullptr || action->usedItems->empty())
            continue;
        const OwnedItem* item = action->usedItems->front().get();
        // The item's master record (item.csv), the used item's own table row.
        const ItemRecord* record = item == nullptr ? nullptr : item->GetKindOneDetail();
        if (record != nullptr && record->GetInt(7) == 1) {
            // Found: local 1 is raised and the search ends. Local 2 stays as it was, so a further
            // run begins at the same place and meets the same entry.
            SetLocal(1, 1);
            return 0;
        }
    }
    // A start past the history's end scans nothing and keeps the start.
    SetLocal(2, start > count ? start : count);
    return 0;
}

std::int32_t BattleScriptCommands::StoreEnemyHp(ScriptContext& /*context*/) {
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr)
            ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 3,
                                            RequireStatus(*unit, "StoreEnemyHp").GetCurrentHp());
    return 0;
}

std::int32_t BattleScriptCommands::RestoreEnemyHp(ScriptContext& /*context*/) {
    // One value is kept: every foe takes the HP of the final foe stored (the scripts rely on it).
    const std::int32_t hp = ScriptVariables::Instance().Get(ScriptVariableKind::VInt, 3);
    // 0 is taken for nothing stored. It also keeps this command from bringing foes to 0 HP.
    if (hp == 0)
        return 0;
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr)
            RequireStatus(*unit, "RestoreEnemyHp").SetCurrentHp(hp);
    return 0;
}

std::int32_t BattleScriptCommands::ResetEnemyGauges(ScriptContext& /*context*/) {
    BattleManager& battle = BattleManager::Instance();
    // Gauges exist only in the time-based battle system; with any other system the cast gives null
    // and there is nothing to reset.
    auto* timeSystem = dynamic_cast<BattleTimeSystem*>(battle.GetBattleSystem());
    if (timeSystem == nullptr)
        return 0;
    for (BattleUnit* unit : battle.GetEnemyUnits())
        if (unit != nullptr)
            timeSystem->SetGauge(*unit, 0.0f);
    return 0;
}

std::int32_t BattleScriptCommands::ClearBattleActions(ScriptContext& /*context*/) {
    BattleActionQueue& queue = BattleManager::Instance().GetActionQueue();
    // The foes' actions leave first: the party's removal puts the queue back to idle, whose next step would
    // otherwise take a foe's waiting action as the current one.
    queue.RemoveEnemyActions();
    queue.RemoveAllPartyActions();
    return 0;
}

std::int32_t BattleScriptCommands::ClearHoldInputFlag(ScriptContext& /*context*/) {
    BattleManager::Instance().SetHoldSkipAllowed(false);
    return 0;
}

std::int32_t BattleScriptCommands::SetHoldInputFlag(ScriptContext& /*context*/) {
    BattleManager::Instance().SetHoldSkipAllowed(true);
    return 0;
}

// --- the party departures and the learning --------------------------------------------------------------

namespace {

constexpr std::int32_t kLearningBehaviour = 614;
constexpr std::int32_t kRemovableBehaviour = 3;
constexpr std::int32_t kResetMember = 12;
constexpr std::int32_t kDismissedMember = 4;
constexpr std::array<std::int32_t, 2> kPairedMembers{17, 18};
// Either one of these behaviours is enough for DismissMembers17And18 to send the member home.
constexpr std::array<std::int32_t, 2> kPairedBehaviours{kDefeatBehaviour, 608};
constexpr std::array<std::int32_t, 3> kNoRollFormationKinds{2, 4, 5};

OwnedCharacter* CharacterOf(const BattleUnit* unit) {
    return unit == nullptr ? nullptr : unit->GetCharacter();
}

// The battle formation entry (the spawner's party slot entries) that holds the character; null when none.
FormationEntry* BattleFormationEntryOf(const OwnedCharacter& character) {
    // Null also when there is no spawner, so a caller cannot tell that from a character without an
    // entry.
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    return spawner == nullptr ? nullptr : spawner->GetPartySlots().FindSlotOf(character);
}

}  // namespace

std::int32_t BattleScriptCommands::DepartLearningMembers(ScriptContext& /*context*/) {
    BattleManager& battle = BattleManager::Instance();
    for (BattleUnit* unit : battle.GetPartyUnits()) {
        OwnedCharacter* character = CharacterOf(unit);
        if (character == nullptr || !HasBehaviour(*unit, kLearningBehaviour))
            continue;
        const std::int32_t number = character->GetCharacterId();
        const std::int32_t instanceId = character->GetId();
        // The learning comes first, while the member is still in the party and the foes' ids can
        // be read. Only then are its equipment, its row and its place dealt with.
        ApplyEnemyTableToMember(instanceId);
        for (std::int32_t slot : {1, 2}) {
            const auto item = character->Equipment().find(slot);
            if (item != character->Equipment().end() && item->second != nullptr)
                CharacterEquipment::EquipById(instanceId, slot, item->second, false, false);
        }
        FormationEntry* entry = BattleFormationEntryOf(*character);
        if (entry == nullptr)
            throw eng::NullReferenceException(fmt::format(
                "BattleScriptCommands::DepartLearningMembers: member {} has no battle formation entry",
                number));
        // The row is read from the entry and remembered before the member leaves and before the
        // entry is emptied at the end, since both steps give up its place.
        EventCommands::SetRememberedRow(number, entry->GetPlacement());
        CharacterScriptHelper::LeaveParty(number);
        // Character 12's equipment, once for every departing member (the command's own step).
        PartyScriptHelper::TakeMemberRecords(kResetMember);
        SetLocal(0, -1);
        // A unit the roster no longer knows is an error. It comes after the member has left the
        // party, so what was done up to here stays done.
        if (!battle.GetRoster().RemovePartyUnit(*unit))
            throw ScriptException(fmt::format(
                "DepartLearningMembers: member {} is no longer among the battle's party units", number));
        entry->SetCharacterId(0);
    }
    // Put in place even when no member had the learning behaviour, so the script decides whether
    // to run this command at all.
    ReplacePendingEvent(kDepartureEvent);
    return 0;
}

std::int32_t BattleScriptCommands::RemoveNextCondition3Member(ScriptContext& /*context*/) {
    // Handles one member per run. Local 2 holds the number of the last one removed and passes it
    // over, as its unit may still be among the battle's units; local 1 counts the removals. With
    // members 4 and 7 affected, the first run takes 4 and the second 7.
    const std::int32_t skipped = GetLocal(2);
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        const OwnedCharacter* character = CharacterOf(unit);
        if (character == nullptr || character->GetCharacterId() == skipped ||
            !HasBehaviour(*unit, kRemovableBehaviour))
            continue;
        std::vector<std::int32_t> places;
        CharacterScriptHelper::CollectPartyIds(places, character->GetId());
        // A character may be found at more than one place, so each one collected for its instance
        // id is cleared.
        for (std::int32_t place : places)
            PartyFacade::Instance().ClearActiveEntry(place);
        SetLocal(1, GetLocal(1) + 1);
        SetLocal(2, character->GetCharacterId());
        return 0;
    }
    return 0;
}

std::int32_t BattleScriptCommands::RollMemberTwelveAppearance(ScriptContext& /*context*/) {
    std::any& stored = EventCommands::State().EnemyIdListOverride;
    // A list left by an earlier roll goes first, so that a run ending early does not leave old foe
    // ids for ApplyEnemyTableToMember.
    if (stored.has_value())
        stored.reset();
    const UserDataManager& userData = UserDataManager::Instance();
    std::shared_ptr<OwnedCharacter> member;
    for (const auto& character : userData.GetCharacters(true))
        if (character != nullptr && character->GetCharacterId() == kResetMember) {
            member = character;
            break;
        }
    if (member == nullptr)
        return 0;
    const auto* rules = ServiceHub::Instance().GetProviderAs<MemberRollRuleProvider>(HubSlot::SceneProviderB);
    if (rules == nullptr || !rules->AllowsMemberRoll())
        return 0;
    std::vector<std::int32_t> places;
    CharacterScriptHelper::CollectPartyIds(places, member->GetId());
    // Already in the party: local 2 becomes 1 and there is no roll. The other early exits leave
    // local 2 unchanged, so 1 and 2 are the only answers given here.
    if (!places.empty()) {
        SetLocal(2, 1);
        return 0;
    }
    const std::int32_t kind = BattleManager::Instance().GetFormationKind();
    if (std::find(kNoRollFormationKinds.begin(), kNoRollFormationKinds.end(), kind) !=
        kNoRollFormationKinds.end())
        return 0;
    if (member->IsActive())
        return 0;
    const auto entries = userData.GetPartyEntries();
    // An entry with character number 0 is a free place. Without one the member could not join, so
    // the roll is not made.
    if (std::none_of(entries.begin(), entries.end(),
                     [](const auto& entry) { return entry != nullptr && entry->GetCharacterId() == 0; }))
        return 0;
    // The draw comes last, after all the conditions that cost nothing, and wins when it lies below
    // the chance out of 100.
    if (RandomUtil::Range(100) >= kMemberTwelveChance)
        return 0;
    BattleManager::Instance().GetScriptBridge().SetScriptFlag(false);
    // The foes of this battle are kept now, so that the member can learn from them later even if
    // other foes are in battle by then. Local 2 at 2 tells the script that the roll was won.
    SetEnemyIdListOverride(GetEnemyRecordIds());
    SetLocal(2, 2);
    return 0;
}

std::int32_t BattleScriptCommands::DismissMembers17And18(ScriptContext& /*context*/) {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        OwnedCharacter* character = CharacterOf(unit);
        // A member sent home already stays among the battle's units: leaving again would forget the row
        // it left from and ask the item list for equipment it has taken already.
        if (character == nullptr || !character->IsActive())
            continue;
        const std::int32_t number = character->GetCharacterId();
        if (std::find(kPairedMembers.begin(), kPairedMembers.end(), number) == kPairedMembers.end())
            continue;
        if (std::none_of(kPairedBehaviours.begin(), kPairedBehaviours.end(),
                         [unit](std::int32_t behaviour) { return HasBehaviour(*unit, behaviour); }))
            continue;
        EventCommands::LeaveMember(number, true);
        // Marks the member as gone, which is what the test at the top of the loop looks for when
        // the command runs again.
        character->SetActive(false);
    }
    return 0;
}

std::int32_t BattleScriptCommands::DismissMember04(ScriptContext& /*context*/) {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        OwnedCharacter* character = CharacterOf(unit);
        if (character == nullptr || character->GetCharacterId() != kDismissedMember)
            continue;
        // Unlike DismissMembers17And18 this needs no behaviour and does not ask whether the member
        // is still active.
        EventCommands::LeaveMember(kDismissedMember, false);
        character->SetActive(false);
    }
    // Replaced in any case, also when member 4 is not among the battle's units.
    ReplacePendingEvent(kDismissalEvent);
    return 0;
}

}  // namespace game
