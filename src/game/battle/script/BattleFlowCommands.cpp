// The battle flow and story checks a story battle's script calls (the pending follow-up, the member 4
// chance, the item 213 counter, the foes' condition 76, the messages by local 2, the kept gauges, the
// countdown's removal), and the camera shake and music cue commands.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleSlotObject.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/MemberRollRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/ShakeController.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/PartyRules.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

// Shared integers (script variable kind 8) the flow commands keep.
constexpr std::int32_t kCounterOffValue = -1001;
// Shared integer 2 switches the item counter off while it holds kCounterOffValue.
constexpr std::int32_t kCounterOffIndex = 2;
// Shared integer 8 picks the formation in PartyClearFormationId: 0 gives 522, any other value 523.
constexpr std::int32_t kFormationChoiceIndex = 8;
// The formation change after the party's actions are cleared, and what a unit under condition 420 plays.
constexpr std::int32_t kChosenFormation = 523;
constexpr std::int32_t kDefaultFormation = 522;
constexpr std::int32_t kFormationChangeEffectCondition = 420;
constexpr std::int32_t kFormationChangeEffect = 1189;
constexpr std::int32_t kItemCounterIndex = 9;
// The item counter turns the carried item on its 256th count.
constexpr std::int32_t kCountedItem = 213;
constexpr std::int32_t kTurnedItem = 214;
constexpr std::int32_t kTurningCount = 255;
constexpr std::int32_t kChanceMember = 4;
constexpr std::int32_t kChanceItem = 1;
// Formation kinds in which RollMember04ChanceFlag makes no roll.
constexpr std::int32_t kNoChanceKinds[] = {2, 4, 5};
constexpr std::int32_t kMember04Effect = 2084;
constexpr std::int32_t kDownBehaviour = 5;
constexpr std::int32_t kRemovedCondition = 76;
constexpr std::int32_t kConditionSelector = 9;
// The position in this array picks the local that keeps the gauge: member 2 uses local 4 and
// member 5 uses local 5. Reordering it changes which local belongs to whom, for saving and
// restoring alike.
constexpr std::array<std::int32_t, 2> kKeptGaugeMembers{2, 5};
constexpr std::int32_t kFirstGaugeLocal = 4;
constexpr std::int32_t kShakePattern = 0;
constexpr float kShakeInterval = 0.0f;

std::int32_t SharedInt(std::int32_t index) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VInt, index);
}

void SetSharedInt(std::int32_t index, std::int32_t value) {
    ScriptVariables::Instance().Set(ScriptVariableKind::VInt, index, value);
}

// Exactly 1 counts as on; any other stored value is off.
bool FlagOn(std::int32_t index) {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VFlagA0, index) == 1;
}

// The battle formation entry the party unit keeps (the spawner's party slot entries); null when none.
const FormationEntry* KeptFormationEntryOf(const BattleUnit& unit) {
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    const OwnedCharacter* character = unit.GetCharacter();
    return spawner == nullptr || character == nullptr ? nullptr
                                                      : spawner->GetPartySlots().FindSlotOf(*character);
}

// Whether the history entry's action is member's (by its kept formation entry) and used item 1.
bool IsChanceAction(const ActionHistoryEntry& entry, std::int32_t memberId) {
    // An entry may lack an action or an actor, and foes' actions stand in the same history, so
    // these are ruled out before the formation entry is looked up.
    const BattleAction* action = entry.action.get();
    if (action == nullptr || action->actor == nullptr || !action->actor->IsPartyUnit())
        return false;
    const FormationEntry* kept = KeptFormationEntryOf(*action->actor);
    if (kept == nullptr || kept->GetCharacterId() != memberId)
        return false;
    // The first used item alone decides: a list starting with item 1 matches, while one with item
    // 1 in second place does not. A missing list, an empty one or a null first item is no match.
    return action->usedItems != nullptr && !action->usedItems->empty() &&
           action->usedItems->front() != nullptr && action->usedItems->front()->GetId() == kChanceItem;
}

// The record of item 214, the item 213 turns into; a ScriptException naming it when the item table lacks it.
const ContentRecord& RequireTurnedItem() {
    // Absent master data is treated like a missing record, so both end in the exception below.
    const ContentRecord* turned =
        MasterData::HasInstance() ? MasterData::Instance()->Get<ContentRecord>(kTurnedItem) : nullptr;
    if (turned == nullptr)
        throw ScriptException(
            fmt::format("CountItem213Battles: the item table has no record {}; item {} stays", kTurnedItem,
                        kCountedItem));
    return *turned;
}

// The first equipment place of the character holding item 213; none when it carries none.
std::optional<std::int32_t> CountedItemPlace(const OwnedCharacter& character) {
    // Stops at the first match in the equipment's own order, so a character holding two of the
    // item has one place handled per call.
    for (const auto& [place, item] : character.Equipment())
        if (item != nullptr && item->GetId() == kCountedItem)
            return place;
    return std::nullopt;
}

}  // namespace

// --- the battle flow and story checks --------------------------------------------------------------------

void BattleScriptCommands::ClearPartyActionsForFormationChange() {
    BattleManager& battle = BattleManager::Instance();
    // The cast gives null when the battle runs on another kind of battle system. The waiting
    // actions are then skipped, but the action queue is still cleared.
    auto* timeSystem = dynamic_cast<BattleTimeSystem*>(battle.GetBattleSystem());
    for (BattleUnit* unit : battle.GetPartyUnits()) {
        if (unit == nullptr)
            continue;
        if (timeSystem != nullptr)
            timeSystem->CancelWaitingAction(*unit);
        // An action can be waiting in the time system or already stand in the action queue, so
        // both are cleared for the unit.
        battle.GetActionQueue().CancelActionsOf(unit, false);
        // The host is asked for only when a unit has the condition, so a party without it gets
        // through this step with no host.
        if (BattleUtility::UnitHasConditionMatching(unit, kFormationChangeEffectCondition))
            RequireBattleHost("ClearPartyActionsAndChangeFormation")
                .PlayEffectOnParty({BattleScriptCommands::CharacterNumberOf(unit)}, kFormationChangeEffect);
    }
}

std::int32_t BattleScriptCommands::PartyClearFormationId() {
    return SharedInt(kFormationChoiceIndex) != 0 ? kChosenFormation : kDefaultFormation;
}

// The actions go first, so the formation changes with the party's old orders already cancelled.
// The variable is read after the clearing, and the result of ChangeEnemyFormation is passed on as
// this command's own.
std::int32_t BattleScriptCommands::ClearPartyActionsAndChangeFormation(ScriptContext& context) {
    ClearPartyActionsForFormationChange();
    return ChangeEnemyFormation(context, PartyClearFormationId(), false);
}

std::int32_t BattleScriptCommands::FadeInPartyAndWait(ScriptContext& /*context*/) {
    // Fetched before the fade, so a missing host stops the command before the party views are
    // touched.
    BattleScriptBridge& host = RequireBattleHost("FadeInPartyAndWait");
    FadePartyViews(true, 0.0f, 0);
    // Answers 1 while the host is not settled and 0 once it is. Calling the command again also
    // asks for the fade again.
    return host.IsSettled() ? 0 : 1;
}

std::int32_t BattleScriptCommands::SendValue355ToSlot8(ScriptContext& /*context*/) {
    // Having a host is not enough: the slot may be unbound, and the exception then names the slot
    // instead of a null object being used.
    BattleSlotObject* object = RequireBattleHost("SendValue355ToSlot8").GetSlotObject(kSlotObjectSlot);
    if (object == nullptr)
        throw eng::NullReferenceException(fmt::format(
            "SendValue355ToSlot8: nothing is bound to the battle's script slot {}", kSlotObjectSlot));
    object->RunCommand(kSlotObjectValue, false);
    return 0;
}

std::int32_t BattleScriptCommands::SetVariable8AndQueueEvent(ScriptContext& /*context*/) {
    // From here on PartyClearFormationId answers 523 instead of 522, until shared integer 8 is set
    // back to 0. It is set before the event is queued, so the event finds the choice already made.
    SetSharedInt(kFormationChoiceIndex, 1);
    ReplacePendingEvent(kQueuedFlowEvent);
    return 0;
}

// The two tables are read side by side, so MemberTableB needs an entry for each index of
// MemberTableA. A pair is open when its A flag is on and its B flag is not: A 1 with B 0 is open,
// A 1 with B 1 is not.
bool BattleScriptCommands::AnyFlagPairOpen() {
    const EventCommandData& data = EventCommands::Data();
    for (std::size_t i = 0; i < data.MemberTableA.size(); ++i)
        if (FlagOn(data.MemberTableA[i]) && !FlagOn(data.MemberTableB[i]))
            return true;
    return false;
}

std::int32_t BattleScriptCommands::RollMember04ChanceFlag(ScriptContext& /*context*/) {
    // The result is cleared first, so each early return below leaves a "no" and not the answer of
    // an earlier call.
    SetLocal(3, 0);
    // Without a provider the chance is not skipped; only a provider that says so ends the command
    // here.
    const auto* rules = ServiceHub::Instance().GetProviderAs<MemberRollRuleProvider>(HubSlot::SceneProviderB);
    if (rules != nullptr && rules->SkipsMemberChance())
        return 0;
    // The member is looked for before its id is resolved, because the resolving call throws. A
    // party without member 4 thus ends quietly.
    if (!AnyFlagPairOpen() || !CharacterScriptHelper::FindInstanceId(kChanceMember).has_value())
        return 0;
    const std::int32_t memberId = EventCommands::ResolveIdOrThrow(kChanceMember);
    std::vector<std::int32_t> placed;
    CharacterScriptHelper::CollectPartyIds(placed, 0);
    // The member must be placed together with at least one other character; placed alone, it gets
    // no roll.
    if (placed.size() <= 1 || std::find(placed.begin(), placed.end(), memberId) == placed.end())
        return 0;
    const std::int32_t kind = BattleManager::Instance().GetFormationKind();
    if (std::find(std::begin(kNoChanceKinds), std::end(kNoChanceKinds), kind) != std::end(kNoChanceKinds))
        return 0;
    // The shared pointer keeps the entry list alive during the search.
    const std::shared_ptr<ActionHistory::EntryList> history = ActionHistory::Entries();
    if (history == nullptr)
        return 0;
    const auto found = std::find_if(history->begin(), history->end(), [memberId](const auto& entry) {
        return IsChanceAction(entry, memberId);
    });
    // One matching action is enough, and further ones do not raise the chance. The random number
    // is drawn only after a match, so the other paths do not use up a roll.
    if (found != history->end() && RandomUtil::Range(100) < kMember04Chance)
        SetLocal(3, 1);
    return 0;
}

std::int32_t BattleScriptCommands::PlayEffect2084OnMember04(ScriptContext& /*context*/) {
    BattleManager& battle = BattleManager::Instance();
    // When no party unit has number 4, nothing plays and no host is needed.
    for (BattleUnit* unit : battle.GetPartyUnits())
        if (BattleScriptCommands::CharacterNumberOf(unit) == kChanceMember)
            RequireBattleHost("PlayEffect2084OnMember04").PlayEffectOnParty({kChanceMember}, kMember04Effect);
    return 0;
}

// The count is shared by the party and goes up once for each unit carrying item 213, not once per
// call. With the count at 254 and two carriers, the first raises it to 255 and the second then has
// its item turned.
std::int32_t BattleScriptCommands::CountItem213Battles(ScriptContext& /*context*/) {
    if (SharedInt(kCounterOffIndex) == kCounterOffValue)
        return 0;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
        const std::optional<std::int32_t> place =
            character == nullptr ? std::nullopt : CountedItemPlace(*character);
        if (!place)
            continue;
        // Read anew for each unit, since a carrier handled earlier in this loop may have raised
        // the count or set it back to 0.
        const std::int32_t count = SharedInt(kItemCounterIndex);
        // The test is for equality: counts 0 to 254 go up by one, and a carrier that finds 255
        // goes on to the exchange.
        if (count != kTurningCount) {
            SetSharedInt(kItemCounterIndex, count + 1);
            continue;
        }
        // The record is required before anything changes, so a failing carrier keeps its item and count.
        const ContentRecord& turned = RequireTurnedItem();
        // The 214 joins the item list and is equipped in the place; the 213 it replaces goes back to the list
        // (the equip takes its holder mark away).
        PartyRules::AddItemById(kTurnedItem, 1);
        CharacterEquipment::EquipItem(*character, *place, &turned, false, false);
        SetSharedInt(kItemCounterIndex, 0);
        // Tells the script that an item was turned. Local 1 is left untouched when none was, so a
        // script that tests it must set it beforehand.
        SetLocal(1, -1);
    }
    return 0;
}

std::int32_t BattleScriptCommands::RemoveEnemyCondition76WhenTwoDown(ScriptContext& /*context*/) {
    // Local 3 marks the removal as done, so it happens once until the script clears the local.
    if (GetLocal(3) == 1)
        return 0;
    BattleManager& battle = BattleManager::Instance();
    const auto foes = battle.GetEnemyUnits();
    const auto down = std::count_if(foes.begin(), foes.end(), [](const BattleUnit* unit) {
        return unit != nullptr && HasBehaviour(*unit, kDownBehaviour);
    });
    // Exactly two foes must be down. With one or three the mark stays unset, so a later call can
    // still act.
    if (down != 2)
        return 0;
    RequireBattleHost("RemoveEnemyCondition76WhenTwoDown")
        .RemoveEnemyCondition(kConditionSelector, kRemovedCondition);
    // Set after the removal, so a call that fails for want of a host leaves the step open.
    SetLocal(3, 1);
    return 0;
}

std::int32_t BattleScriptCommands::ShowMessageByLocal2(ScriptContext& /*context*/) {
    const auto& keys = EventCommands::Data().TextKeysB;
    // Local 2 is the position of the next message. With three keys the values 0, 1 and 2 show one
    // each; the third call leaves 3, and a further call throws unless the script resets the local.
    const std::int32_t index = GetLocal(2);
    if (index < 0 || index >= static_cast<std::int32_t>(keys.size()))
        throw eng::IndexOutOfRangeException(
            fmt::format("ShowMessageByLocal2: local 2 is {}, outside the {} message keys (0 to {})", index,
                        keys.size(), keys.size() - 1));
    MessageWindowPresenter::Instance().Show(keys[static_cast<std::size_t>(index)], 1, 1, true, 1, false, 4,
                                            0.0f);
    // Logged as every message the window shows is.
    MessageWindowPresenter::Instance().LogShown();
    // Moved on only after the message is shown, so a failing call leaves the same message next in
    // line.
    SetLocal(2, index + 1);
    return 0;
}

// Locals hold whole numbers, so the fraction of a gauge is dropped: 37.8 is kept as 37. The local
// of a member who is not among the party units keeps its old value.
std::int32_t BattleScriptCommands::SaveGaugesOfMembers02And05(ScriptContext& /*context*/) {
    BattleManager& battle = BattleManager::Instance();
    for (BattleUnit* unit : battle.GetPartyUnits()) {
        const std::int32_t number = BattleScriptCommands::CharacterNumberOf(unit);
        for (std::size_t i = 0; i < kKeptGaugeMembers.size(); ++i)
            if (number == kKeptGaugeMembers[i])
                SetLocal(kFirstGaugeLocal + static_cast<std::int32_t>(i),
                         static_cast<std::int32_t>(
                             RequireBattleHost("SaveGaugesOfMembers02And05").GetPartyMemberGauge(number)));
    }
    return 0;
}

// The counterpart of SaveGaugesOfMembers02And05, reading the same locals. It cannot tell whether a
// gauge was saved, so the save must run first and locals 4 and 5 must stay unwritten in between. A
// gauge saved from 37.8 comes back as 37.0.
std::int32_t BattleScriptCommands::RestoreGaugesOfMembers02And05(ScriptContext& /*context*/) {
    BattleManager& battle = BattleManager::Instance();
    for (BattleUnit* unit : battle.GetPartyUnits()) {
        const std::int32_t number = BattleScriptCommands::CharacterNumberOf(unit);
        for (std::size_t i = 0; i < kKeptGaugeMembers.size(); ++i)
            if (number == kKeptGaugeMembers[i])
                RequireBattleHost("RestoreGaugesOfMembers02And05")
                    .SetPartyMemberGauge(number, static_cast<float>(GetLocal(kFirstGaugeLocal +
                                                                             static_cast<std::int32_t>(i))));
    }
    return 0;
}

std::int32_t BattleScriptCommands::ResetFirstEnemyGauge(ScriptContext& /*context*/) {
    BattleManager& battle = BattleManager::Instance();
    auto* timeSystem = dynamic_cast<BattleTimeSystem*>(battle.GetBattleSystem());
    const auto foes = battle.GetEnemyUnits();
    // Does nothing under a battle system without gauges of this kind, with no foes, or when the
    // first place is empty; it does not go on to the next foe.
    if (timeSystem != nullptr && !foes.empty() && foes.front() != nullptr)
        timeSystem->SetGauge(*foes.front(), 0.0f);
    return 0;
}

std::int32_t BattleScriptCommands::RemoveCountdownWhenUnitsDown(ScriptContext& /*context*/) {
    BattleManager& battle = BattleManager::Instance();
    // Holds the parameters of the party and the foes together, so one unit still able to act on
    // either side keeps the countdown. An empty unit place goes in as null and is left to
    // ConditionRules to judge.
    ConditionRules::HolderList holders;
    for (BattleUnit* unit : battle.GetAllUnits())
        holders.push_back(unit == nullptr ? nullptr : unit->GetParameters());
    if (!ConditionRules::AreAllDisabled(holders))
        return 0;
    const BattleObjectSpawner* spawner = battle.GetSpawner();
    const MasterRecord* formation = spawner == nullptr ? nullptr : spawner->GetFormationRecord();
    const auto& listed = EventCommands::Data().IdTableH;
    // Formations whose first integer field is listed in IdTableH keep their countdown even then.
    // Without a formation record there is nothing to compare, and the timer is cleared.
    if (formation != nullptr && std::find(listed.begin(), listed.end(), formation->GetInt(0)) != listed.end())
        return 0;
    TimerManager::Instance().ClearMainTimer();
    return 0;
}

// --- the camera shake and the music cue ------------------------------------------------------------------

void BattleScriptCommands::SetCamera04Offset(float x, float y) {
    eng::Transform& camera = *CameraManager::Instance()->GetCamera04()->transform();
    // Sets the position rather than adding to it, so offsets do not pile up. Depth is kept: an
    // offset of 0.2 and -0.1 at z -10 gives (0.2, -0.1, -10).
    camera.set_localPosition(eng::Vector3{x, y, camera.localPosition().z});
}

std::int32_t BattleScriptCommands::StartCameraShake(ScriptContext& /*context*/) {
    ShakeController& shake = *ShakeController::Instance();
    // The receiver is in place before the start, so the shake has the camera to move from its
    // first step.
    shake.SetReceiver(&SetCamera04Offset);
    shake.Start(kShakePattern, kShakeInterval);
    return 0;
}

std::int32_t BattleScriptCommands::StopCameraShake(ScriptContext& /*context*/) {
    ShakeController& shake = *ShakeController::Instance();
    // Set here as well, so stopping works on this camera even if the controller last served
    // another receiver.
    shake.SetReceiver(&SetCamera04Offset);
    shake.Stop();
    return 0;
}

std::int32_t BattleScriptCommands::PlayMusicCue68(ScriptContext& /*context*/) {
    // The two timer callbacks are made once and reused by every cue.
    static const std::function<void()> fadeChannel = [] {
        SoundManager::Instance()->StopMusicChannel(kCueChannel, kCueFadeSeconds);
    };
    // Neither callback captures anything; the sound manager is looked up when the timer fires, not
    // when the cue is queued.
    static const std::function<void()> startMusic = [] {
        SoundManager::Instance()->PlayMusic(kCueMusic, kCueChannel, 0.0f, 0.0f, 0.0f);
    };
    // Asked for before the timers are added, so loading can begin ahead of the delayed start.
    SoundManager::Instance()->PreloadMusic(kCueMusic);
    EventManager& events = *EventManager::Instance();
    events.AddTimer(kCueFadeDelay, fadeChannel);
    // Both delays count from this call, not one after the other, so the two constants alone decide
    // how the fade and the new music overlap. The command returns at once without waiting for
    // either.
    events.AddTimer(kCueMusicDelay, startMusic);
    return 0;
}

}  // namespace game
